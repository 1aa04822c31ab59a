/*
 * Streams a Document to the buffered writer in document order. writeHead puts out the head with
 * the @page rule and the style sheet. Each block then becomes either a <p> with its runs or a
 * table with a colgroup, an optional thead and a tbody, and the closing tags end the page. Only
 * what differs from the sheet's defaults is written on each element. All document text passes
 * through escaped(), which reads a QString and yields UTF-8 bytes.
 */
#include "HtmlWriter.h"

#include "BufferedDeviceWriter.h"
#include "ReportColumns.h"

using namespace ReportDocument;

namespace {
constexpr double defaultFontSize = 9; // points, as the page's body

// The sheet is the same for every document; the @page rule is written apart by writeHead because
// its size depends on the orientation.
const char *const styleSheet = R"(body { font-family: "DejaVu Sans", sans-serif; font-size: 9pt; margin: 0; }
p { margin: 0; }
table { border-collapse: collapse; width: 100%; table-layout: fixed; }
td { padding: 2.5px; vertical-align: top; overflow-wrap: break-word; }
table.ruled td { border: 0.5pt solid #000; }
thead { display: table-header-group; }
tr { break-inside: avoid; page-break-inside: avoid; }
.center { text-align: center; }
.right { text-align: right; }
.break { break-before: page; page-break-before: always; }
)";

// Keeps up to four significant digits: 2.5 gives "2.5pt" and 12 gives "12pt".
QByteArray points(double value)
{
    return QByteArray::number(value, 'g', 4) + "pt";
}

// The class and style attributes of a paragraph or a cell: what differs from the page's defaults.
QByteArray attributes(const Paragraph &paragraph, const QByteArray &otherClass = {})
{
    // otherClass starts the class list. Example: a centred paragraph of 12 points with 6 points
    // after gives class="center" and style="font-size: 12pt; margin-bottom: 6pt;". A left-aligned
    // 9-point paragraph with no space after gives the empty text.
    QByteArray classes = otherClass;
    const auto addClass = [&classes](const char *name) {
        if (!classes.isEmpty())
            classes += ' ';
        classes += name;
    };
    if (paragraph.align == Align::Center)
        addClass("center");
    else if (paragraph.align == Align::Right)
        addClass("right");
    if (paragraph.pageBreakBefore)
        addClass("break");
    QByteArray style;
    // The comparison is exact, so only a size of exactly 9 is left to the body rule.
    if (paragraph.fontSize != defaultFontSize)
        style += "font-size: " + points(paragraph.fontSize) + ';';
    if (paragraph.spaceAfter > 0)
        style += QByteArray(style.isEmpty() ? "" : " ") + "margin-bottom: " + points(paragraph.spaceAfter) + ';';
    QByteArray out;
    if (!classes.isEmpty())
        out += " class=\"" + classes + '"';
    if (!style.isEmpty())
        out += " style=\"" + style + '"';
    return out;
}

void writeRuns(BufferedDeviceWriter &out, const Paragraph &paragraph)
{
    for (const Run &run : paragraph.runs) {
        if (run.bold)
            out << "<b>";
        if (run.italic)
            out << "<i>";
        // Escaping comes before the line-break replacement, so the inserted <br> stays markup
        // while a typed "<" stays text.
        out << HtmlWriter::escaped(run.text).replace('\n', "<br>");
        if (run.italic)
            out << "</i>";
        if (run.bold)
            out << "</b>";
    }
}

void writeRow(BufferedDeviceWriter &out, const std::vector<Cell> &row)
{
    out << "<tr>";
    for (const Cell &cell : row) {
        out << "<td";
        if (cell.colspan > 1)
            out << " colspan=\"" << QByteArray::number(cell.colspan) << '"';
        out << attributes(cell.content) << '>';
        writeRuns(out, cell.content);
        out << "</td>";
    }
    out << "</tr>\n";
}

void writeTable(BufferedDeviceWriter &out, const Table &table)
{
    // A table with no columns produces no output at all, not even its space after.
    if (ReportColumns::count(table) == 0)
        return;
    QByteArray style = "margin-bottom: " + points(table.spaceAfter) + ';';
    if (table.pageBreakBefore)
        style += " break-before: page; page-break-before: always;";
    out << "<table" << (table.borders ? " class=\"ruled\"" : "") << " style=\"" << style << "\">\n<colgroup>";
    // The widths are asked for on a total of 100, so they come out as percentages of the page
    // width, written with two decimals.
    for (double width : ReportColumns::widths(table, 100))
        out << "<col style=\"width: " << QByteArray::number(width, 'f', 2) << "%\">";
    out << "</colgroup>\n";
    // A negative headerRows counts as none, and a count past the rows counts as all. Example:
    // headerRows 3 on a two-row table puts both rows in thead and leaves tbody empty.
    const size_t headerRows = std::min(table.rows.size(), static_cast<size_t>(std::max(table.headerRows, 0)));
    if (headerRows > 0) {
        out << "<thead>\n";
        for (size_t r = 0; r < headerRows; ++r)
            writeRow(out, table.rows[r]);
        out << "</thead>\n";
    }
    out << "<tbody>\n";
    for (size_t r = headerRows; r < table.rows.size(); ++r)
        writeRow(out, table.rows[r]);
    out << "</tbody>\n</table>\n";
}

void writeHead(BufferedDeviceWriter &out, const Document &document)
{
    out << "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
        << HtmlWriter::escaped(document.title) << "</title>\n<style>\n@page { size: A4 "
        << (document.landscape ? "landscape" : "portrait") << "; margin: 12mm; }\n"
        << styleSheet << "</style>\n</head>\n<body>\n";
}
}

QByteArray HtmlWriter::escaped(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() * 2);
    // plainFrom marks the first character not yet copied. Ordinary characters are passed over by
    // continue and copied in one piece when the next markup character or the end is reached.
    // Example: "a<b" gives "a", then "&lt;", then "b" after the loop.
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char *reference = nullptr;
        switch (text[i].unicode()) {
        case u'&':
            reference = "&amp;";
            break;
        case u'<':
            reference = "&lt;";
            break;
        case u'>':
            reference = "&gt;";
            break;
        case u'"':
            reference = "&quot;";
            break;
        case u'\'':
            reference = "&#39;";
            break;
        default:
            continue;
        }
        out += QStringView(text).mid(plainFrom, i - plainFrom).toUtf8();
        out += reference;
        plainFrom = i + 1;
    }
    return out + QStringView(text).mid(plainFrom).toUtf8();
}

QString HtmlWriter::write(const Document &document, QIODevice &device)
{
    BufferedDeviceWriter out(device);
    writeHead(out, document);
    for (const Block &block : document.blocks) {
        // Each block holds either a Paragraph or a Table, so the else branch reads the Table.
        if (const auto *paragraph = std::get_if<Paragraph>(&block)) {
            out << "<p" << attributes(*paragraph) << '>';
            writeRuns(out, *paragraph);
            if (paragraph->runs.empty())
                out << "<br>"; // an empty paragraph keeps its line, as on the printed page
            out << "</p>\n";
        } else {
            writeTable(out, std::get<Table>(block));
        }
    }
    out << "</body>\n</html>\n";
    // finish() writes the last partial block, and its text is this method's result.
    return out.finish();
}
