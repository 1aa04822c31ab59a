#include "RtfWriter.h"

#include "BufferedDeviceWriter.h"
#include "ReportColumns.h"

#include "app/Cp1251.h"

#include <QBuffer>

#include <cmath>
#include <vector>

using namespace ReportDocument;

namespace {
constexpr int a4ShortTwips = 11906;
constexpr int a4LongTwips = 16838;
constexpr int marginTwips = 680; // 12 mm
constexpr int cellPaddingTwips = 57;

QByteArray number(double value)
{
    return QByteArray::number(static_cast<int>(std::lround(value)));
}

// \uN takes a signed 16-bit number; after it, the windows-1251 byte a reader without Unicode shows
// instead (written as \'xx, which every reader skips correctly).
QByteArray unicodeEscape(QChar c)
{
    const char fallback = Cp1251::canEncode(c) ? Cp1251::encode(QString(c)).at(0) : '?';
    return "\\u" + QByteArray::number(static_cast<qint16>(c.unicode())) + "\\'"
           + QByteArray::number(static_cast<unsigned char>(fallback), 16).rightJustified(2, '0');
}

// The escapes of the letters a report is mostly written in, Latin and Cyrillic, made once: a long
// report has millions of them.
const QByteArray &commonEscape(char16_t unit)
{
    static const std::vector<QByteArray> escapes = [] {
        std::vector<QByteArray> all;
        for (char16_t u = 0x80; u < 0x500; ++u)
            all.push_back(unicodeEscape(QChar(u)));
        return all;
    }();
    return escapes[unit - 0x80];
}

QByteArray escaped(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() * 8);
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            out += '\\';
            out += static_cast<char>(unit);
        } else if (unit == u'\n') {
            out += "\\line ";
        } else if (unit == 0x00A0) {
            out += "\\~";
        } else if (unit >= 0x20 && unit < 0x80) {
            out += static_cast<char>(unit);
        } else if (unit >= 0x80 && unit < 0x500) {
            out += commonEscape(unit);
        } else if (unit >= 0x500) {
            out += unicodeEscape(c);
        }
    }
    return out;
}

QByteArray alignment(Align align)
{
    switch (align) {
    case Align::Center:
        return "\\qc";
    case Align::Right:
        return "\\qr";
    case Align::Left:
        break;
    }
    return "\\ql";
}

// A run as a group of its own; the blank that ends its control words is left out when there are
// none, as it would print.
QByteArray runs(const Paragraph &paragraph)
{
    QByteArray out;
    for (const Run &run : paragraph.runs) {
        out += '{';
        if (run.bold)
            out += "\\b";
        if (run.italic)
            out += "\\i";
        if (run.bold || run.italic)
            out += ' ';
        out += escaped(run.text) + '}';
    }
    return out;
}

// keepWithNext keeps the paragraph on the page of what follows it: a heading or a caption row is
// not left alone at the foot of a page.
QByteArray paragraphFormat(const Paragraph &paragraph, bool keepWithNext)
{
    QByteArray out = alignment(paragraph.align) + "\\fs" + number(paragraph.fontSize * 2) + "\\sa"
                     + number(paragraph.spaceAfter * 20);
    if (keepWithNext)
        out += "\\keepn";
    return out + ' ';
}

void writeParagraph(BufferedDeviceWriter &out, const Paragraph &p, bool keepWithNext)
{
    out << "\\pard\\plain\\f0";
    if (p.pageBreakBefore)
        out << "\\pagebb";
    out << paragraphFormat(p, keepWithNext) << runs(p) << "\\par\n";
}

QByteArray border(const Table &table)
{
    return table.borders ? "\\brdrs\\brdrw10" : "\\brdrnone";
}

// The row's definition: its header and keep properties and the right edge of every cell, in twips
// from the left margin.
QByteArray rowDefinition(const Table &t, size_t r, const std::vector<double> &edges)
{
    const int columns = static_cast<int>(edges.size());
    QByteArray out = "\\trowd\\trgaph" + QByteArray::number(cellPaddingTwips) + "\\trleft0";
    if (static_cast<int>(r) < t.headerRows)
        out += "\\trhdr";
    out += "\\trkeep";
    if (ReportColumns::isCaption(t.rows[r], columns))
        out += "\\trkeepfollow";
    const QByteArray line = border(t);
    int column = 0;
    for (const Cell &cell : t.rows[r]) {
        column = std::min(columns, column + cell.colspan);
        out += "\\clvertalt\\clbrdrt" + line + "\\clbrdrl" + line + "\\clbrdrb" + line + "\\clbrdrr" + line;
        out += "\\cellx" + number(edges[static_cast<size_t>(column - 1)]);
    }
    return out + '\n';
}

void writeTable(BufferedDeviceWriter &out, const Table &t, double width)
{
    const int columns = ReportColumns::count(t);
    if (columns == 0)
        return;
    std::vector<double> edges = ReportColumns::widths(t, width);
    for (size_t i = 1; i < edges.size(); ++i)
        edges[i] += edges[i - 1];
    for (size_t r = 0; r < t.rows.size(); ++r) {
        const bool caption = ReportColumns::isCaption(t.rows[r], columns);
        out << rowDefinition(t, r, edges);
        for (const Cell &cell : t.rows[r]) {
            out << "\\pard\\plain\\intbl\\f0";
            if (r == 0 && t.pageBreakBefore)
                out << "\\pagebb";
            out << paragraphFormat(cell.content, caption) << runs(cell.content) << "\\cell\n";
        }
        out << "\\row\n";
    }
    out << "\\pard\\plain\\f0\\fs4\\sa" << number(t.spaceAfter * 20) << "\\par\n";
}

void writeHeader(BufferedDeviceWriter &out, const Document &document)
{
    const int pageWidth = document.landscape ? a4LongTwips : a4ShortTwips;
    const int pageHeight = document.landscape ? a4ShortTwips : a4LongTwips;
    out << "{\\rtf1\\ansi\\ansicpg1251\\deff0\\uc1\n{\\fonttbl{\\f0\\fswiss\\fcharset204 DejaVu Sans;}}\n";
    if (!document.title.isEmpty())
        out << "{\\info{\\title " << escaped(document.title) << "}}\n";
    out << "\\paperw" << QByteArray::number(pageWidth) << "\\paperh" << QByteArray::number(pageHeight);
    out << "\\margl" << QByteArray::number(marginTwips) << "\\margr" << QByteArray::number(marginTwips) << "\\margt"
        << QByteArray::number(marginTwips) << "\\margb" << QByteArray::number(marginTwips);
    if (document.landscape)
        out << "\\landscape";
    out << "\\sectd";
    if (document.landscape)
        out << "\\lndscpsxn\\pgwsxn" << QByteArray::number(pageWidth) << "\\pghsxn" << QByteArray::number(pageHeight);
    // The page's number and the count of pages are fields the reader fills in as it lays the pages out.
    out << "\\pgnstarts1{\\footer\\pard\\plain\\qr\\f0\\fs14 " << escaped(QStringLiteral("Страница "))
        << "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}" << escaped(QStringLiteral(" из "))
        << "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}\\par}\n";
}

}

QString RtfWriter::write(const Document &document, QIODevice &device)
{
    BufferedDeviceWriter out(device);
    writeHeader(out, document);
    const double width = (document.landscape ? a4LongTwips : a4ShortTwips) - 2 * marginTwips;
    for (size_t i = 0; i < document.blocks.size(); ++i) {
        if (const auto *p = std::get_if<Paragraph>(&document.blocks[i]))
            writeParagraph(out, *p, headsTable(document.blocks, i));
        else
            writeTable(out, std::get<Table>(document.blocks[i]), width);
    }
    out << "}\n";
    return out.finish();
}

QByteArray RtfWriter::write(const Document &document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    write(document, buffer);
    return buffer.data();
}
