/*
 * Turns an xlsx workbook into rows of cell texts. open keeps the file name, opens the zip and
 * reads two parts: the workbook part gives sheet names, their entry paths and the 1904 date flag,
 * and the styles part gives which cell format indexes show dates. readSheet needs a successful
 * open first. Each call re-reads the shared strings and then streams the sheet's rows to the sink,
 * with cellText turning each cell into text. Failures come back as message texts rather than
 * exceptions; a parse problem names the entry and the reader's place in it.
 */
#include "XlsxReader.h"

#include "SheetValues.h"

#include "xml/XmlStreamReader.h"

#include <QHash>

namespace {
constexpr auto kLocal = XmlElement::Names::Local;
// The widest sheet a spreadsheet program makes (column XFD).
constexpr int kMaxColumns = 16384;
const QString kWorkbook = QStringLiteral("xl/workbook.xml");

// Built-in number formats that show a date.
bool isBuiltInDateFormat(int id)
{
    // Only reached for ids the styles part does not define in a numFmt element, because readStyles
    // looks up the custom codes first.
    return (id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58);
}

// A format code shows a date when, outside quoted texts, escapes and brackets, it has a day or a
// year in it ("m" alone may be minutes).
bool isDateFormatCode(const QString &code)
{
    bool quoted = false;
    bool bracketed = false;
    for (qsizetype at = 0; at < code.size(); ++at) {
        // Lower-casing lets "D" and "Y" count too: "DD.MM.YYYY" gives true at its first character,
        // while "[h]:mm" and "\"day\" 0" give false.
        const QChar ch = code.at(at).toLower();
        if (ch == QLatin1Char('"'))
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (ch == QLatin1Char('\\'))
            ++at;
        else if (ch == QLatin1Char('['))
            bracketed = true;
        else if (ch == QLatin1Char(']'))
            bracketed = false;
        else if (!bracketed && (ch == QLatin1Char('d') || ch == QLatin1Char('y')))
            return true;
    }
    return false;
}

// "BC12" → 54 (0-based column); -1 when the reference has no letters.
int columnOf(const QString &reference)
{
    int column = 0;
    qsizetype at = 0;
    // Letters accumulate in base 26 with A as 1, and the digits stop the loop: "BC12" gives 2*26+3
    // = 55, returned as 54. The bound on column stops the sum once it passes the widest sheet, so
    // a long run of letters cannot overflow and yields a column that readSheet drops.
    for (; at < reference.size() && reference.at(at).isLetter() && column <= kMaxColumns; ++at)
        column = column * 26 + (reference.at(at).toUpper().unicode() - 'A' + 1);
    return at == 0 ? -1 : column - 1;
}

// The text of a string item: its own text, or the texts of its runs (phonetic hints left out).
QString stringItemText(const XmlElement &item)
{
    // Rich text splits an item into r runs, each with its own t, and their texts are joined in
    // order.
    if (const XmlElement text = item.child("t"); !text.isNull())
        return text.text();
    QString joined;
    for (const XmlElement &run : item.children("r"))
        joined += run.childTextOr("t");
    return joined;
}

QString entryPath(const QString &target)
{
    // A leading slash points from the package root; any other target is taken under xl/, so
    // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    return QStringLiteral("xl/") + target;
}
}

QString XlsxReader::problemOf(const XmlStreamReader &reader, const QString &entry) const
{
    return QStringLiteral("Файл %1 повреждён: %2 (%3): %4")
        .arg(m_fileName, entry, reader.problem().place(), reader.problem().reason);
}

bool XlsxReader::openEntry(XmlStreamReader &reader, const QString &entry) const
{
    std::unique_ptr<QIODevice> device = m_zip.entry(entry);
    // A missing entry still goes through reader.open, so callers need no separate branch for it:
    // the reader's own problem is reported through problemOf.
    return device ? reader.open(std::move(device), entry) : reader.open(QByteArray(), entry);
}

QString XlsxReader::open(const QString &fileName)
{
    // Kept first, because every later message names the file.
    m_fileName = fileName;
    if (const QString problem = m_zip.open(fileName); !problem.isEmpty())
        return QStringLiteral("Файл %1 не является книгой Excel (XLSX): %2").arg(fileName, problem);
    // A zip archive without the workbook part is some other kind of archive.
    if (!m_zip.contains(kWorkbook))
        return QStringLiteral("Файл %1 не является книгой Excel (XLSX): в нём нет списка листов.").arg(fileName);
    if (QString problem = readWorkbook(); !problem.isEmpty())
        return problem;
    // A workbook without a styles part still opens, with no cell taken for a date.
    return readStyles();
}

QString XlsxReader::readWorkbook()
{
    // Maps each relationship Id to its Target, so that the sheet entries below can be resolved.
    QHash<QString, QString> targets;
    const QString relsEntry = QStringLiteral("xl/_rels/workbook.xml.rels");
    XmlStreamReader rels;
    if (openEntry(rels, relsEntry)) {
        while (rels.nextElement())
            if (const XmlElement element = rels.element(kLocal); element.isNamed("Relationship"))
                targets.insert(element.attributeOr("Id"), element.attributeOr("Target"));
    }
    // Checked after the loop so that a parse error midway is reported instead of being taken for
    // the end of the part.
    if (rels.failed())
        return problemOf(rels, relsEntry);
    XmlStreamReader workbook;
    if (openEntry(workbook, kWorkbook)) {
        while (workbook.nextElement()) {
            const XmlElement element = workbook.element(kLocal);
            if (element.isNamed("workbookPr")) {
                const QString from1904 = element.attributeOr("date1904");
                // Only "1" and "true" select the 1904 date system; an absent or other value keeps
                // the default.
                m_from1904 = from1904 == QStringLiteral("1") || from1904 == QStringLiteral("true");
            } else if (element.isNamed("sheet")) {
                m_sheetNames << element.attributeOr("name");
                // Names and entries grow together, so one sheet index addresses both lists.
                m_sheetEntries << entryPath(targets.value(element.attributeOr("id")));
            }
        }
    }
    if (workbook.failed())
        return problemOf(workbook, kWorkbook);
    if (m_sheetNames.isEmpty())
        return QStringLiteral("В книге %1 нет ни одного листа.").arg(m_fileName);
    return {};
}

QString XlsxReader::readStyles()
{
    const QString entry = QStringLiteral("xl/styles.xml");
    if (!m_zip.contains(entry))
        return {};
    QHash<int, bool> customDates;
    XmlStreamReader styles;
    if (!openEntry(styles, entry))
        return problemOf(styles, entry);
    while (styles.nextElement()) {
        const XmlElement element = styles.element(kLocal);
        if (element.isNamed("numFmt")) {
            // numFmt elements come before cellXfs in the styles part, so the custom codes are
            // known when the cell formats are read.
            customDates.insert(element.attributeOr("numFmtId").toInt(), isDateFormatCode(element.attributeOr("formatCode")));
        } else if (element.isNamed("cellXfs")) {
            // Only the xf elements of cellXfs are taken, as one expanded subtree, so a vector
            // position equals a cell's s index. A custom code overrides the built-in table: id 14
            // redefined as "0.00" is no date.
            for (const XmlElement &format : styles.expand(kLocal).children("xf")) {
                const int id = format.attributeOr("numFmtId").toInt();
                m_dateStyles.push_back(customDates.value(id, isBuiltInDateFormat(id)));
            }
        }
    }
    return styles.failed() ? problemOf(styles, entry) : QString();
}

QString XlsxReader::readSharedStrings()
{
    const QString entry = QStringLiteral("xl/sharedStrings.xml");
    // Cleared so that a second readSheet call does not append to the first call's strings.
    m_sharedStrings.clear();
    if (!m_zip.contains(entry))
        return {};
    XmlStreamReader strings;
    if (!openEntry(strings, entry))
        return problemOf(strings, entry);
    bool more = strings.nextElement();
    while (more) {
        if (strings.element(kLocal).isNamed("si")) {
            // Each si is expanded whole and then passed over, so its t and r children are not met
            // again as separate elements. A string's index is its position among the si items,
            // which s cells refer to.
            m_sharedStrings << stringItemText(strings.expand(kLocal));
            more = strings.nextElementAfterThis();
        } else {
            more = strings.nextElement();
        }
    }
    return strings.failed() ? problemOf(strings, entry) : QString();
}

QString XlsxReader::cellText(const XmlElement &cell) const
{
    // A cell without a type is a number.
    const QString type = cell.attributeOr("t", QStringLiteral("n"));
    if (type == QStringLiteral("inlineStr"))
        return stringItemText(cell.child("is"));
    const QString value = cell.childTextOr("v");
    if (type == QStringLiteral("s")) {
        bool ok = false;
        const int index = value.toInt(&ok);
        // A non-numeric or out-of-range index gives an empty text.
        return ok && index >= 0 && index < m_sharedStrings.size() ? m_sharedStrings.at(index) : QString();
    }
    if (type == QStringLiteral("d"))
        return SheetValues::isoDate(value).value_or(value);
    // Booleans, errors, formula strings and empty number cells are shown as stored.
    if (type != QStringLiteral("n") || value.isEmpty())
        return value;
    // A missing or non-numeric style gives 0, the first cell format.
    const size_t style = static_cast<size_t>(cell.attributeOr("s").toInt());
    // Bounds-checked because a cell may name a format the styles part does not list, and the
    // vector is empty when there is no styles part.
    if (style < m_dateStyles.size() && m_dateStyles[style])
        return SheetValues::serialDate(value, m_from1904).value_or(value);
    return SheetValues::number(value);
}

QString XlsxReader::readSheet(int index, const SheetRowSink &sink)
{
    // Read before the sheet, because its s cells index into these strings.
    if (QString problem = readSharedStrings(); !problem.isEmpty())
        return problem;
    // An out-of-range index gives an empty entry name, which contains rejects, so a bad index is
    // reported as a missing sheet.
    const QString entry = m_sheetEntries.value(index);
    if (!m_zip.contains(entry))
        return QStringLiteral("Файл %1 повреждён: в нём нет листа «%2».").arg(m_fileName, m_sheetNames.value(index));
    XmlStreamReader sheet;
    if (!openEntry(sheet, entry))
        return problemOf(sheet, entry);
    int rowNumber = 0;
    bool more = sheet.nextElement();
    while (more) {
        if (!sheet.element(kLocal).isNamed("row")) {
            more = sheet.nextElement();
            continue;
        }
        const XmlElement rowElement = sheet.expand(kLocal);
        SheetRow row;
        // Without an r attribute the row is one past the previous row. Out of order, r=5 followed
        // by r=3 gives 5 and then 6.
        row.number = rowElement.attributeOr("r", QString::number(rowNumber + 1)).toInt();
        if (row.number <= rowNumber) // rows out of order or numbered wrongly: they are taken in file order
            row.number = rowNumber + 1;
        rowNumber = row.number;
        for (const XmlElement &cell : rowElement.children("c")) {
            // A reference without letters puts the cell in the next free column.
            int column = columnOf(cell.attributeOr("r"));
            if (column < 0)
                column = static_cast<int>(row.cells.size());
            if (column >= kMaxColumns)
                continue;
            // Gaps are filled with empty texts, so cells[k] is always column k: a row with only A1
            // "a" and C1 "c" becomes "a", "", "c".
            while (row.cells.size() <= column)
                row.cells << QString();
            row.cells[column] = cellText(cell);
        }
        // Empty rows are not handed over. A sink that answers false ends the reading with no
        // problem.
        if (!row.isEmpty() && !sink(std::move(row)))
            return {};
        // Passes over the row's cells, which were already read from the expanded row.
        more = sheet.nextElementAfterThis();
    }
    return sheet.failed() ? problemOf(sheet, entry) : QString();
}
