#pragma once

#include "XmlElement.h"
#include "XmlProblem.h"
#include "XmlStreamReader.h"

#include <QByteArray>
#include <QString>

#include <memory>

// Reads a whole small XML file (a data file of the program, a file's kind) into a libxml2 tree,
// through XmlStreamReader and so with its safety and its size bound.
class XmlFileReader
{
public:
    static constexpr qint64 kMaxFileSize = XmlStreamReader::kMaxFileSize;

    // False with problem() filled when the input cannot be read or is not well-formed XML.
    bool read(const QString &fileName);
    // source names the bytes in messages.
    bool parse(const QByteArray &bytes, const QString &source);
    // The same for the program's own data files, which must be readable: a problem throws AppError
    // naming the file.
    void readOrThrow(const QString &fileName);
    void parseOrThrow(const QByteArray &bytes, const QString &source);

    // The root element; names compared as the view is made (see XmlElement).
    XmlElement root(XmlElement::Names names = XmlElement::Names::Qualified) const;
    xmlDoc *document() const { return m_document; }
    const XmlProblem &problem() const { return m_stream->problem(); }

private:
    bool readTree();
    void throwIfFailed(bool read, const QString &source) const;

    std::unique_ptr<XmlStreamReader> m_stream = std::make_unique<XmlStreamReader>();
    xmlDoc *m_document = nullptr;
};
