/*
 * Reads a whole document through an XmlStreamReader in four steps: move to the first element, ask
 * the reader to keep the tree, read to the end, then take its document. Each read or parse makes a
 * new stream and clears m_document first, and problem() reports from that stream.
 */
#include "XmlFileReader.h"

#include "app/AppError.h"

bool XmlFileReader::read(const QString &fileName)
{
    m_stream = std::make_unique<XmlStreamReader>();
    m_document = nullptr;
    return m_stream->open(fileName) && readTree();
}

bool XmlFileReader::parse(const QByteArray &bytes, const QString &source)
{
    m_stream = std::make_unique<XmlStreamReader>();
    m_document = nullptr;
    return m_stream->open(bytes, source) && readTree();
}

bool XmlFileReader::readTree()
{
    if (!m_stream->nextElement())
        return false;
    m_stream->keepTree();
    if (!m_stream->readToEnd())
        return false;
    // m_document is set only after readToEnd succeeds, so root() gives a null view after any
    // failure.
    m_document = m_stream->document();
    return true;
}

XmlElement XmlFileReader::root(XmlElement::Names names) const
{
    return XmlElement(m_document ? xmlDocGetRootElement(m_document) : nullptr, names);
}

void XmlFileReader::readOrThrow(const QString &fileName)
{
    throwIfFailed(read(fileName), fileName);
}

void XmlFileReader::parseOrThrow(const QByteArray &bytes, const QString &source)
{
    throwIfFailed(parse(bytes, source), source);
}

void XmlFileReader::throwIfFailed(bool read, const QString &source) const
{
    if (read)
        return;
    // Unreadable carries its own full reason, and Doctype gets a fixed text. Malformed and Invalid
    // fall through to the general message with the line.
    switch (problem().kind) {
    case XmlProblem::Kind::Unreadable: throw AppError(problem().reason);
    case XmlProblem::Kind::Doctype:
        throw AppError(QStringLiteral("Файл %1 содержит объявление DTD; такие файлы не читаются").arg(source));
    case XmlProblem::Kind::Malformed:
    case XmlProblem::Kind::Invalid: break;
    }
    throw AppError(QStringLiteral("Файл %1 не является правильным XML-документом: %2 (строка %3)")
                       .arg(source, problem().reason)
                       .arg(problem().line));
}
