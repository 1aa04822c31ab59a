#include "RtfWriter.h"

#include "app/Cp1251.h"

#include <cmath>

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

QByteArray escaped(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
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
        } else if (unit >= 0x80) {
            // \uN takes a signed 16-bit number; after it, the windows-1251 byte a reader without
            // Unicode shows instead (written as \'xx, which every reader skips correctly).
            const char fallback = Cp1251::canEncode(c) ? Cp1251::encode(QString(c)).at(0) : '?';
            out += "\\u" + QByteArray::number(static_cast<qint16>(unit)) + "\\'"
                   + QByteArray::number(static_cast<unsigned char>(fallback), 16).rightJustified(2, '0');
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

QByteArray runs(const Paragraph &paragraph)
{
    QByteArray out;
    for (const Run &run : paragraph.runs) {
        out += '{';
        if (run.bold)
            out += "\\b";
        if (run.italic)
            out += "\\i";
        out += ' ' + escaped(run.text) + '}';
    }
    return out;
}

QByteArray paragraphFormat(const Paragraph &paragraph)
{
    return alignment(paragraph.align) + "\\fs" + number(paragraph.fontSize * 2) + "\\sa" + number(paragraph.spaceAfter * 20);
}

QByteArray paragraph(const Paragraph &p)
{
    QByteArray out = "\\pard\\plain\\f0";
    if (p.pageBreakBefore)
        out += "\\pagebb";
    return out + paragraphFormat(p) + ' ' + runs(p) + "\\par\n";
}

// The right edges of the columns, in twips from the left margin.
std::vector<double> columnEdges(const Table &table, int columns, double width)
{
    std::vector<double> weights = table.columnWidths;
    weights.resize(static_cast<size_t>(columns), weights.empty() ? 1.0 : weights.back());
    double total = 0;
    for (double weight : weights)
        total += weight;
    std::vector<double> edges;
    double edge = 0;
    for (double weight : weights) {
        edge += width * weight / total;
        edges.push_back(edge);
    }
    return edges;
}

int columnCount(const Table &table)
{
    int columns = static_cast<int>(table.columnWidths.size());
    for (const auto &row : table.rows) {
        int cells = 0;
        for (const Cell &cell : row)
            cells += cell.colspan;
        columns = std::max(columns, cells);
    }
    return columns;
}

QByteArray table(const Table &t, double width)
{
    const int columns = columnCount(t);
    if (columns == 0)
        return {};
    const std::vector<double> edges = columnEdges(t, columns, width);
    const QByteArray border = t.borders ? "\\brdrs\\brdrw10" : "\\brdrnone";
    QByteArray out;
    for (size_t r = 0; r < t.rows.size(); ++r) {
        const auto &row = t.rows[r];
        out += "\\trowd\\trgaph" + QByteArray::number(cellPaddingTwips) + "\\trleft0";
        if (static_cast<int>(r) < t.headerRows)
            out += "\\trhdr";
        out += "\\trkeep";
        int column = 0;
        for (const Cell &cell : row) {
            column = std::min(columns, column + cell.colspan);
            out += "\\clvertalt\\clbrdrt" + border + "\\clbrdrl" + border + "\\clbrdrb" + border + "\\clbrdrr" + border;
            out += "\\cellx" + number(edges[static_cast<size_t>(column - 1)]);
        }
        out += '\n';
        for (const Cell &cell : row) {
            out += "\\pard\\plain\\intbl\\f0";
            if (r == 0 && t.pageBreakBefore)
                out += "\\pagebb";
            out += paragraphFormat(cell.content) + ' ' + runs(cell.content) + "\\cell\n";
        }
        out += "\\row\n";
    }
    return out + "\\pard\\plain\\f0\\fs4\\sa" + number(t.spaceAfter * 20) + "\\par\n";
}
}

QByteArray RtfWriter::write(const Document &document)
{
    const int pageWidth = document.landscape ? a4LongTwips : a4ShortTwips;
    const int pageHeight = document.landscape ? a4ShortTwips : a4LongTwips;
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1251\\deff0\\uc1\n{\\fonttbl{\\f0\\fswiss\\fcharset204 DejaVu Sans;}}\n";
    if (!document.title.isEmpty())
        out += "{\\info{\\title " + escaped(document.title) + "}}\n";
    out += "\\paperw" + QByteArray::number(pageWidth) + "\\paperh" + QByteArray::number(pageHeight);
    out += "\\margl" + QByteArray::number(marginTwips) + "\\margr" + QByteArray::number(marginTwips) + "\\margt"
           + QByteArray::number(marginTwips) + "\\margb" + QByteArray::number(marginTwips);
    if (document.landscape)
        out += "\\landscape";
    out += "\\sectd";
    if (document.landscape)
        out += "\\lndscpsxn\\pgwsxn" + QByteArray::number(pageWidth) + "\\pghsxn" + QByteArray::number(pageHeight);
    out += "\\pgnstarts1{\\footer\\pard\\plain\\qr\\f0\\fs16 {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}\n";
    const double width = pageWidth - 2 * marginTwips;
    for (const Block &block : document.blocks) {
        if (const auto *p = std::get_if<Paragraph>(&block))
            out += paragraph(*p);
        else
            out += table(std::get<Table>(block), width);
    }
    return out + "}\n";
}
