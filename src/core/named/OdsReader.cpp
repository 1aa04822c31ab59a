/*
 * Streams the content.xml entry of an OpenDocument spreadsheet archive. open checks the archive
 * and walks all of the content once to gather the sheet names. readSheet reopens the content on
 * each call, advances to the requested table, then expands one table-row at a time, turns its
 * cells into strings and hands each repeated copy to the sink with its 1-based row number. Limits
 * on rows, columns and total cells bound the work that large repeat counts in a small file can
 * cause.
 */
#include "OdsReader.h"

#include "SheetValues.h"

#include "xml/XmlStreamReader.h"

#include <algorithm>

namespace {
constexpr auto kLocal = XmlElement::Names::Local;
const QString kContent = QStringLiteral("content.xml");
// The largest sheet a spreadsheet program makes.
constexpr int kMaxColumns = 16384;
constexpr int kMaxRows = 1048576;
// Repeated rows and cells let a small file stand for a huge sheet; more cells than this (far more
// than any named list has) refuse the sheet rather than keep the program busy for minutes.
constexpr qint64 kMaxCells = 20'000'000;

// A missing, non-numeric, zero or negative count reads as 1, because toInt gives 0 when it fails.
int repeats(const XmlElement &element, const char *attribute)
{
    return std::max(1, element.attributeOr(attribute, QStringLiteral("1")).toInt());
}

// A paragraph's text with the spaces, tabs and line breaks the format writes as elements of their
// own (a run of blanks is one blank and <text:s text:c="n"/>).
void appendText(const xmlNode *node, QString &text)
{
    for (const xmlNode *child = node->children; child; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            text += QString::fromUtf8(reinterpret_cast<const char *>(child->content));
            continue;
        }
        if (child->type != XML_ELEMENT_NODE)
            continue;
        const XmlElement element(child, kLocal);
        // The count is clamped to 1..1000, so a missing or bad c gives one space and a huge one
        // cannot swell the text. Annotations are skipped, and any other element (a span, say) is
        // walked for its text.
        if (element.isNamed("s"))
            text += QString(std::clamp(element.attributeOr("c", QStringLiteral("1")).toInt(), 1, 1000), QLatin1Char(' '));
        else if (element.isNamed("tab"))
            text += QLatin1Char('\t');
        else if (element.isNamed("line-break"))
            text += QLatin1Char('\n');
        else if (!element.isNamed("annotation"))
            appendText(child, text);
    }
}

// Typed cells take their value from the attribute rather than from the displayed paragraphs, so
// the display format does not matter. A date-value that isoDate rejects is kept as written. Other
// cells join their paragraphs with line breaks.
QString cellText(const XmlElement &cell)
{
    const QString type = cell.attributeOr("value-type");
    if (type == QStringLiteral("date"))
        return SheetValues::isoDate(cell.attributeOr("date-value")).value_or(cell.attributeOr("date-value"));
    if (type == QStringLiteral("float") || type == QStringLiteral("percentage") || type == QStringLiteral("currency"))
        return SheetValues::number(cell.attributeOr("value"));
    QStringList paragraphs;
    for (const XmlElement &paragraph : cell.children("p")) {
        QString text;
        appendText(paragraph.node(), text);
        paragraphs << text;
    }
    return paragraphs.join(QLatin1Char('\n'));
}

QStringList rowCells(const XmlElement &row)
{
    QStringList cells;
    for (const XmlElement &cell : row.children()) {
        if (!cell.isNamed("table-cell") && !cell.isNamed("covered-table-cell"))
            continue;
        const QString text = cellText(cell);
        // The repeat is cut to the columns still free, so cells never exceeds kMaxColumns. For
        // example, with 16380 cells already, a repeat of 10 adds only 4.
        const int count = std::min(repeats(cell, "number-columns-repeated"), kMaxColumns - static_cast<int>(cells.size()));
        if (text.isEmpty()) {
            // Empty cells are still counted so that later non-empty cells keep their column
            // positions.
            cells.resize(cells.size() + count); // trailing empties are dropped below
        } else {
            for (int copy = 0; copy < count; ++copy)
                cells << text;
        }
    }
    // A row of nothing but empty cells ends up empty; readSheet skips it, but it still advances
    // the row number.
    while (!cells.isEmpty() && cells.last().isEmpty())
        cells.removeLast();
    return cells;
}
}

QString OdsReader::problemOf(const XmlStreamReader &reader) const
{
    return QStringLiteral("Файл %1 повреждён: %2 (%3): %4").arg(m_fileName, kContent, reader.problem().place(), reader.problem().reason);
}

QString OdsReader::open(const QString &fileName)
{
    m_fileName = fileName;
    if (const QString problem = m_zip.open(fileName); !problem.isEmpty())
        return QStringLiteral("Файл %1 не является таблицей OpenDocument (ODS): %2").arg(fileName, problem);
    if (!m_zip.contains(kContent))
        return QStringLiteral("Файл %1 не является таблицей OpenDocument (ODS): в нём нет содержимого.").arg(fileName);
    XmlStreamReader content;
    // With index -1, openContent never returns true, so it walks every table. A false result is an
    // error only when the stream reports a failure.
    if (!openContent(content, -1) && content.failed())
        return problemOf(content);
    if (m_sheetNames.isEmpty())
        return QStringLiteral("В таблице %1 нет ни одного листа.").arg(fileName);
    return {};
}

bool OdsReader::openContent(XmlStreamReader &content, int index)
{
    std::unique_ptr<QIODevice> device = m_zip.entry(kContent);
    if (!device || !content.open(std::move(device), kContent))
        return false;
    // Each pass rebuilds the list from the start, so afterwards it holds the names up to the table
    // where the pass stopped.
    m_sheetNames.clear();
    bool more = content.nextElement();
    while (more) {
        const XmlElement element = content.element(kLocal);
        if (!element.isNamed("table")) {
            more = content.nextElement();
            continue;
        }
        m_sheetNames << element.attributeOr("name");
        // Having index + 1 names means the table just met is the requested one. The reader is left
        // at its start tag for readSheet.
        if (m_sheetNames.size() == index + 1)
            return true;
        more = content.nextElementAfterThis();
    }
    return false;
}

QString OdsReader::readSheet(int index, const SheetRowSink &sink)
{
    XmlStreamReader content;
    if (!openContent(content, index))
        return content.failed() ? problemOf(content) : QStringLiteral("В таблице %1 нет листа номер %2.").arg(m_fileName).arg(index + 1);
    // Rows lie deeper than the table's start tag; an element at or above that depth ends the
    // sheet.
    const int tableDepth = content.depth();
    int rowNumber = 0;
    qint64 cellsLeft = kMaxCells;
    bool more = content.nextElement();
    while (more && content.depth() > tableDepth && rowNumber < kMaxRows) {
        if (!content.element(kLocal).isNamed("table-row")) {
            more = content.nextElement();
            continue;
        }
        const XmlElement rowElement = content.expand(kLocal);
        // Repeats are cut to the rows left under kMaxRows, and row numbers also count empty rows.
        // For example, a row repeated 3 times at rowNumber 4 is handed over as rows 5, 6 and 7.
        const int count = std::min(repeats(rowElement, "number-rows-repeated"), kMaxRows - rowNumber);
        const QStringList cells = rowCells(rowElement);
        for (int copy = 0; copy < count && !cells.isEmpty(); ++copy) {
            // The budget is spent per copy. A 30-cell row repeated 1,000,000 times is refused
            // after 666,666 copies have gone to the sink.
            cellsLeft -= cells.size();
            if (cellsLeft < 0)
                return QStringLiteral("Лист «%1» файла %2 слишком велик: в нём более %3 ячеек.")
                    .arg(m_sheetNames.value(index), m_fileName)
                    .arg(kMaxCells);
            // A false answer from the sink ends the reading with no problem reported.
            if (!sink(SheetRow{rowNumber + copy + 1, cells}))
                return {};
        }
        rowNumber += count;
        more = content.nextElementAfterThis();
    }
    return content.failed() ? problemOf(content) : QString();
}
