/*
 * Tells an offered reference file's kind from its bytes. After an optional byte order mark and
 * whitespace, a leading '<' means XML, which is judged by its root element. Otherwise a
 * tab-separated data line means the professions table, and anything else is refused with an
 * AppError naming the accepted files.
 */
#include "ReferenceFileKind.h"

#include "RuleFileReader.h"

#include "xml/XmlFileReader.h"

#include "app/AppError.h"

#include <QList>

namespace {
const char utf8ByteOrderMark[] = "\xEF\xBB\xBF";

[[noreturn]] void refuseUnknown(const QString &source)
{
    throw AppError(QStringLiteral("Файл %1 не является справочником программы. Выберите схему данных "
                                  "(perech-vemt.xsd), файл правил (perech-vemt-additional.xml) или "
                                  "таблицу профессий (professions.tsv).")
                       .arg(source));
}

bool startsAsXml(const QByteArray &content)
{
    QByteArray text = content;
    if (text.startsWith(utf8ByteOrderMark))
        text.remove(0, qsizetype(sizeof utf8ByteOrderMark) - 1);
    return text.trimmed().startsWith('<');
}
}

ReferenceFileKind::Kind ReferenceFileKind::detect(const QByteArray &content, const QString &source)
{
    if (startsAsXml(content))
        return detectXml(content, source);
    if (hasTabSeparatedLine(content))
        return ProfessionsTable;
    refuseUnknown(source);
}

ReferenceFileKind::Kind ReferenceFileKind::detectXml(const QByteArray &content, const QString &source)
{
    XmlFileReader reader;
    reader.parseOrThrow(content, source);
    const XmlElement root = reader.root(XmlElement::Names::Local);
    // The schema check comes first, so an XML Schema root is never taken for a rule file.
    if (root.isNamed("schema"))
        return Schema;
    if (RuleFileReader::holdsAnySection(root))
        return RuleFile;
    refuseUnknown(source);
}

// Comment lines of the professions table may hold anything, tabs included; only a data line
// tells that the file is one.
bool ReferenceFileKind::hasTabSeparatedLine(const QByteArray &content)
{
    const QList<QByteArray> lines = content.split('\n');
    return std::any_of(lines.begin(), lines.end(), [](const QByteArray &line) {
        // Lines are trimmed first, so an indented '#' line still counts as a comment.
        const QByteArray text = line.trimmed();
        return !text.startsWith('#') && text.contains('\t');
    });
}
