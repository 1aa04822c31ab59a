#include "XmlFileReader.h"

#include "XmlElement.h"
#include "XmlErrorCatcher.h"

#include "app/Cp1251.h"

#include <QFile>
#include <QFileInfo>

#include <libxml/parser.h>

namespace {
// The elements before target, in document order, that share its name and its line.
int sameTagsBefore(const xmlNode *root, const xmlNode *target)
{
    const long line = xmlGetLineNo(target);
    int count = 0;
    for (const xmlNode *node = root; node && node != target;) {
        if (node->type == XML_ELEMENT_NODE && xmlGetLineNo(node) == line && xmlStrEqual(node->name, target->name))
            ++count;
        if (node->children) {
            node = node->children;
            continue;
        }
        while (node && !node->next)
            node = node->parent;
        node = node ? node->next : nullptr;
    }
    return count;
}

// Without XML_PARSE_NOENT (entities stay references), XML_PARSE_DTDLOAD and XML_PARSE_HUGE; the tree
// is only read, so small texts may be stored compactly.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_COMPACT;
}

bool XmlFileReader::read(const QString &fileName)
{
    m_doc.reset();
    m_bytes.clear();
    m_problem = {};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Не удается открыть файл %1: %2").arg(fileName, file.errorString()));
    if (file.size() > kMaxFileSize)
        return fail(QStringLiteral("Файл слишком велик (%1 МБ, допускается не более %2 МБ).")
                        .arg(file.size() / (1024 * 1024))
                        .arg(kMaxFileSize / (1024 * 1024)));
    m_bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("Ошибка чтения файла %1: %2").arg(fileName, file.errorString()));
    if (m_bytes.isEmpty())
        return fail(QStringLiteral("Файл пуст."));

    XmlErrorCatcher catcher;
    const QByteArray url = QFileInfo(fileName).absoluteFilePath().toUtf8();
    m_doc.reset(xmlReadMemory(m_bytes.constData(), static_cast<int>(m_bytes.size()), url.constData(), nullptr,
                              kParseOptions));
    if (catcher.first())
        return fail(catcher.first()->reason, catcher.first()->line, catcher.first()->column);
    if (!m_doc)
        return fail(QStringLiteral("Файл не является документом XML."));
    if (m_doc->intSubset || m_doc->extSubset) {
        const int line = m_doc->intSubset ? static_cast<int>(xmlGetLineNo(reinterpret_cast<xmlNode *>(m_doc->intSubset))) : 0;
        return fail(QStringLiteral("Файл содержит объявление типа документа (DOCTYPE), которое в этом формате не допускается."),
                    line > 0 ? line : 0);
    }
    return true;
}

bool XmlFileReader::fail(const QString &reason, int line, int column)
{
    m_doc.reset();
    m_problem = XmlProblem{reason, line, column};
    return false;
}

QString XmlFileReader::decodedLine(int line) const
{
    qsizetype start = 0;
    for (int i = 1; i < line && start >= 0; ++i) {
        start = m_bytes.indexOf('\n', start);
        if (start >= 0)
            ++start;
    }
    if (start < 0)
        return {};
    const qsizetype end = m_bytes.indexOf('\n', start);
    const QByteArray bytes = m_bytes.mid(start, end < 0 ? -1 : end - start);
    const bool windows1251 = m_doc && m_doc->encoding
        && QByteArray(reinterpret_cast<const char *>(m_doc->encoding)).compare("windows-1251", Qt::CaseInsensitive) == 0;
    return windows1251 ? Cp1251::decode(bytes) : QString::fromUtf8(bytes);
}

int XmlFileReader::columnOf(const xmlNode *element) const
{
    if (!element || !m_doc)
        return 0;
    const int line = static_cast<int>(xmlGetLineNo(element));
    if (line <= 0)
        return 0;
    const QString tag = QLatin1Char('<') + XmlElement(element).tagName();
    const QString text = decodedLine(line);
    // Several elements of one name can share a line: find this one's start tag among them.
    int occurrence = sameTagsBefore(xmlDocGetRootElement(m_doc.get()), element);
    qsizetype at = -1;
    do {
        at = text.indexOf(tag, at + 1);
        while (at >= 0 && at + tag.size() < text.size() && text.at(at + tag.size()).isLetterOrNumber())
            at = text.indexOf(tag, at + 1);
    } while (at >= 0 && occurrence-- > 0);
    return at < 0 ? 0 : static_cast<int>(at) + 1;
}
