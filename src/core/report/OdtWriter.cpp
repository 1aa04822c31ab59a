/*
 * Turns a Document into an OpenDocument text package. ContentWriter streams the body into
 * content.xml in a temporary folder, while the other XML parts are built in memory. ZipPackage
 * packs everything into document.odt in the same folder, and copyInto passes that file to the
 * device. ContentWriter goes over the blocks twice: first to give each distinct paragraph look an
 * automatic style, then to write those styles, the fixed text, cell and row styles, the table and
 * column styles, and the body that names them. Each failure returns a text; the empty text means
 * the device got the whole package.
 */
#include "OdtWriter.h"

#include "BufferedDeviceWriter.h"
#include "ReportColumns.h"
#include "ZipPackage.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

using namespace ReportDocument;

namespace {
constexpr double a4ShortMm = 210;
constexpr double a4LongMm = 297;
constexpr double marginMm = 12;
constexpr double defaultFontSize = 9;
// Written as office:version on the roots of content, styles and meta, and as manifest:version in
// the manifest.
const QString officeVersion = QStringLiteral("1.3");

const QString officeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString styleNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString textNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString tableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString foNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString svgNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");
const QString metaNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:meta:1.0");
const QString dcNs = QStringLiteral("http://purl.org/dc/elements/1.1/");
const QString manifestNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
const QString mimeType = QStringLiteral("application/vnd.oasis.opendocument.text");

// Two decimals are kept: 186 gives "186.00mm".
QString mm(double value)
{
    return QString::number(value, 'f', 2) + QStringLiteral("mm");
}

QString pt(double value)
{
    return QString::number(value, 'g', 4) + QStringLiteral("pt");
}

// A4 less both 12mm margins: 186mm in portrait and 273mm in landscape. Table and column widths are
// laid out on this width.
double textWidthMm(const Document &document)
{
    return (document.landscape ? a4LongMm : a4ShortMm) - 2 * marginMm;
}

// A paragraph's look; the documents use a handful of them, each an automatic style "P<n>".
struct ParagraphStyle
{
    Align align = Align::Left;
    double fontSize = defaultFontSize;
    double spaceAfter = 0;
    bool pageBreakBefore = false;
    // keepWithNext is chosen by the caller rather than taken from the Paragraph, so one paragraph
    // look can yield two styles.
    bool keepWithNext = false;

    // Equality and qHash must cover the same five fields, or the lookup in styleName would miss
    // what addStyle stored.
    bool operator==(const ParagraphStyle &) const = default;
};

// QHash finds this overload by argument-dependent lookup in this namespace. Sizes are hashed and
// compared as doubles, so two looks share a style only when their values are exactly equal.
size_t qHash(const ParagraphStyle &style, size_t seed = 0)
{
    return qHashMulti(seed, static_cast<int>(style.align), style.fontSize, style.spaceAfter, style.pageBreakBefore,
                      style.keepWithNext);
}

ParagraphStyle styleOf(const Paragraph &paragraph, bool keepWithNext)
{
    return {paragraph.align, paragraph.fontSize, paragraph.spaceAfter, paragraph.pageBreakBefore, keepWithNext};
}


// Writes the text of the document's body, after naming every paragraph style it uses.
class ContentWriter
{
public:
    // The XML goes straight to the device, so the body is never held whole in memory.
    ContentWriter(const Document &document, QIODevice &device) : m_document(document), m_xml(&device) {}

    bool write()
    {
        // The styles are collected first, because the automatic styles come before the body in the
        // XML and the body names them.
        collectStyles();
        m_xml.writeStartDocument();
        m_xml.writeNamespace(officeNs, QStringLiteral("office"));
        m_xml.writeNamespace(styleNs, QStringLiteral("style"));
        m_xml.writeNamespace(textNs, QStringLiteral("text"));
        m_xml.writeNamespace(tableNs, QStringLiteral("table"));
        m_xml.writeNamespace(foNs, QStringLiteral("fo"));
        m_xml.writeStartElement(officeNs, QStringLiteral("document-content"));
        m_xml.writeAttribute(officeNs, QStringLiteral("version"), officeVersion);
        writeAutomaticStyles();
        m_xml.writeStartElement(officeNs, QStringLiteral("body"));
        m_xml.writeStartElement(officeNs, QStringLiteral("text"));
        const auto &blocks = m_document.blocks;
        // Tables are numbered 1, 2, ... in block order, both here and in writeAutomaticStyles. So
        // Table<n> in the body matches the style written for it, and a table without columns takes
        // a number in both places.
        int tableNumber = 0;
        for (size_t i = 0; i < blocks.size(); ++i) {
            if (const auto *paragraph = std::get_if<Paragraph>(&blocks[i]))
                writeParagraph(*paragraph, headsTable(blocks, i));
            else
                writeTable(std::get<Table>(blocks[i]), ++tableNumber);
        }
        // writeEndDocument closes the text, body and document-content elements that are still
        // open.
        m_xml.writeEndDocument();
        // hasError turns true when the stream fails to write to the device.
        return !m_xml.hasError();
    }

private:
    void collectStyles()
    {
        const auto &blocks = m_document.blocks;
        for (size_t i = 0; i < blocks.size(); ++i) {
            if (const auto *paragraph = std::get_if<Paragraph>(&blocks[i])) {
                // This uses the same keepWithNext as write(), from headsTable(blocks, i), and
                // false for cell paragraphs as writeRow does. A different flag would make
                // styleName look up a key that was never stored, and value() would then give "P0".
                addStyle(styleOf(*paragraph, headsTable(blocks, i)));
                continue;
            }
            for (const auto &row : std::get<Table>(blocks[i]).rows) {
                for (const Cell &cell : row)
                    addStyle(styleOf(cell.content, false));
            }
        }
    }

    void addStyle(const ParagraphStyle &style)
    {
        // Numbers the styles 1, 2, ... in order of first use; a repeated look keeps its number.
        if (!m_styles.contains(style))
            m_styles.insert(style, static_cast<int>(m_styles.size()) + 1);
    }

    QString styleName(const Paragraph &paragraph, bool keepWithNext) const
    {
        return QStringLiteral("P") + QString::number(m_styles.value(styleOf(paragraph, keepWithNext)));
    }

    void writeAutomaticStyles()
    {
        m_xml.writeStartElement(officeNs, QStringLiteral("automatic-styles"));
        // QHash order is arbitrary, but each name comes from the stored number, so the order of
        // the definitions does not matter.
        for (auto it = m_styles.cbegin(); it != m_styles.cend(); ++it)
            writeParagraphStyle(it.key(), QStringLiteral("P") + QString::number(it.value()));
        // Fixed text styles for the three combinations writeRun can ask for, and the two cell
        // styles that writeTable chooses between by table.borders.
        writeTextStyle(QStringLiteral("Bold"), true, false);
        writeTextStyle(QStringLiteral("Italic"), false, true);
        writeTextStyle(QStringLiteral("BoldItalic"), true, true);
        writeCellStyle(QStringLiteral("Ruled"), true);
        writeCellStyle(QStringLiteral("Plain"), false);
        // One row style serves every row; keep-together stops a row from being split across pages.
        m_xml.writeStartElement(styleNs, QStringLiteral("style"));
        m_xml.writeAttribute(styleNs, QStringLiteral("name"), QStringLiteral("Row"));
        m_xml.writeAttribute(styleNs, QStringLiteral("family"), QStringLiteral("table-row"));
        m_xml.writeEmptyElement(styleNs, QStringLiteral("table-row-properties"));
        m_xml.writeAttribute(foNs, QStringLiteral("keep-together"), QStringLiteral("always"));
        m_xml.writeEndElement();
        int tableNumber = 0;
        for (const Block &block : m_document.blocks) {
            if (const auto *table = std::get_if<Table>(&block))
                writeTableStyles(*table, ++tableNumber);
        }
        m_xml.writeEndElement();
    }

    void writeParagraphStyle(const ParagraphStyle &style, const QString &name)
    {
        m_xml.writeStartElement(styleNs, QStringLiteral("style"));
        m_xml.writeAttribute(styleNs, QStringLiteral("name"), name);
        m_xml.writeAttribute(styleNs, QStringLiteral("family"), QStringLiteral("paragraph"));
        m_xml.writeAttribute(styleNs, QStringLiteral("parent-style-name"), QStringLiteral("Standard"));
        m_xml.writeEmptyElement(styleNs, QStringLiteral("paragraph-properties"));
        // Right maps to "end", centre to "center" and anything else to "start".
        const char *align = style.align == Align::Center ? "center" : style.align == Align::Right ? "end" : "start";
        m_xml.writeAttribute(foNs, QStringLiteral("text-align"), QString::fromLatin1(align));
        m_xml.writeAttribute(foNs, QStringLiteral("margin-top"), pt(0));
        m_xml.writeAttribute(foNs, QStringLiteral("margin-bottom"), pt(style.spaceAfter));
        if (style.pageBreakBefore)
            m_xml.writeAttribute(foNs, QStringLiteral("break-before"), QStringLiteral("page"));
        if (style.keepWithNext)
            m_xml.writeAttribute(foNs, QStringLiteral("keep-with-next"), QStringLiteral("always"));
        // writeEmptyElement ends paragraph-properties as soon as the next element starts, so the
        // font size lands on text-properties.
        m_xml.writeEmptyElement(styleNs, QStringLiteral("text-properties"));
        m_xml.writeAttribute(foNs, QStringLiteral("font-size"), pt(style.fontSize));
        m_xml.writeEndElement();
    }

    void writeTextStyle(const QString &name, bool bold, bool italic)
    {
        m_xml.writeStartElement(styleNs, QStringLiteral("style"));
        m_xml.writeAttribute(styleNs, QStringLiteral("name"), name);
        m_xml.writeAttribute(styleNs, QStringLiteral("family"), QStringLiteral("text"));
        m_xml.writeEmptyElement(styleNs, QStringLiteral("text-properties"));
        if (bold)
            m_xml.writeAttribute(foNs, QStringLiteral("font-weight"), QStringLiteral("bold"));
        if (italic)
            m_xml.writeAttribute(foNs, QStringLiteral("font-style"), QStringLiteral("italic"));
        m_xml.writeEndElement();
    }

    void writeCellStyle(const QString &name, bool ruled)
    {
        m_xml.writeStartElement(styleNs, QStringLiteral("style"));
        m_xml.writeAttribute(styleNs, QStringLiteral("name"), name);
        m_xml.writeAttribute(styleNs, QStringLiteral("family"), QStringLiteral("table-cell"));
        m_xml.writeEmptyElement(styleNs, QStringLiteral("table-cell-properties"));
        // 0.66mm is the 2.5px padding of the HTML cells at 96 pixels per inch.
        m_xml.writeAttribute(foNs, QStringLiteral("padding"), mm(0.66));
        m_xml.writeAttribute(foNs, QStringLiteral("border"), ruled ? QStringLiteral("0.5pt solid #000000") : QStringLiteral("none"));
        m_xml.writeAttribute(styleNs, QStringLiteral("vertical-align"), QStringLiteral("top"));
        m_xml.writeEndElement();
    }

    static QString tableStyle(int number)
    {
        return QStringLiteral("Table") + QString::number(number);
    }

    void writeTableStyles(const Table &table, int number)
    {
        // widths(table, width) splits the text width in millimetres. The column styles are named
        // "Table<n>.C<k>" with k counted from 1, the same names writeTable refers to.
        const double width = textWidthMm(m_document);
        m_xml.writeStartElement(styleNs, QStringLiteral("style"));
        m_xml.writeAttribute(styleNs, QStringLiteral("name"), tableStyle(number));
        m_xml.writeAttribute(styleNs, QStringLiteral("family"), QStringLiteral("table"));
        m_xml.writeEmptyElement(styleNs, QStringLiteral("table-properties"));
        m_xml.writeAttribute(styleNs, QStringLiteral("width"), mm(width));
        m_xml.writeAttribute(tableNs, QStringLiteral("align"), QStringLiteral("left"));
        m_xml.writeAttribute(foNs, QStringLiteral("margin-bottom"), pt(table.spaceAfter));
        m_xml.writeAttribute(styleNs, QStringLiteral("may-break-between-rows"), QStringLiteral("true"));
        if (table.pageBreakBefore)
            m_xml.writeAttribute(foNs, QStringLiteral("break-before"), QStringLiteral("page"));
        m_xml.writeEndElement();
        const std::vector<double> widths = ReportColumns::widths(table, width);
        for (size_t c = 0; c < widths.size(); ++c) {
            m_xml.writeStartElement(styleNs, QStringLiteral("style"));
            m_xml.writeAttribute(styleNs, QStringLiteral("name"), columnStyle(number, c));
            m_xml.writeAttribute(styleNs, QStringLiteral("family"), QStringLiteral("table-column"));
            m_xml.writeEmptyElement(styleNs, QStringLiteral("table-column-properties"));
            m_xml.writeAttribute(styleNs, QStringLiteral("column-width"), mm(widths[c]));
            m_xml.writeEndElement();
        }
    }

    static QString columnStyle(int table, size_t column)
    {
        return tableStyle(table) + QStringLiteral(".C") + QString::number(column + 1);
    }

    void writeParagraph(const Paragraph &paragraph, bool keepWithNext)
    {
        m_xml.writeStartElement(textNs, QStringLiteral("p"));
        m_xml.writeAttribute(textNs, QStringLiteral("style-name"), styleName(paragraph, keepWithNext));
        for (const Run &run : paragraph.runs)
            writeRun(run);
        m_xml.writeEndElement();
    }

    void writeRun(const Run &run)
    {
        // Bold and italic together use BoldItalic, with one span per run; a plain run is written
        // without a span.
        const bool styled = run.bold || run.italic;
        if (styled) {
            m_xml.writeStartElement(textNs, QStringLiteral("span"));
            const QString name = run.bold && run.italic ? QStringLiteral("BoldItalic")
                                 : run.bold             ? QStringLiteral("Bold")
                                                        : QStringLiteral("Italic");
            m_xml.writeAttribute(textNs, QStringLiteral("style-name"), name);
        }
        writeText(run.text);
        if (styled)
            m_xml.writeEndElement();
    }

    // ODF collapses blanks as HTML does: a line break and every blank after the first of a
    // sequence are elements of their own.
    void writeText(const QString &text)
    {
        // from is the first character not yet written. Example: "a  b" writes "a ", then text:s
        // for the second blank, then "b". "x\ny" writes "x", then a line-break, then "y". A blank
        // at the start of the text or right after a line break also becomes text:s.
        qsizetype from = 0;
        const auto writePlain = [&](qsizetype to) {
            if (to > from)
                m_xml.writeCharacters(text.mid(from, to - from));
        };
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('\n')) {
                writePlain(i);
                m_xml.writeEmptyElement(textNs, QStringLiteral("line-break"));
                from = i + 1;
            } else if (text[i] == QLatin1Char(' ') && (i == 0 || text[i - 1] == QLatin1Char(' ') || text[i - 1] == QLatin1Char('\n'))) {
                writePlain(i);
                m_xml.writeEmptyElement(textNs, QStringLiteral("s"));
                from = i + 1;
            }
        }
        writePlain(text.size());
    }

    void writeTable(const Table &table, int number)
    {
        const int columns = ReportColumns::count(table);
        // With no columns nothing is written, though the number was taken and styles exist for it.
        if (columns == 0)
            return;
        m_xml.writeStartElement(tableNs, QStringLiteral("table"));
        m_xml.writeAttribute(tableNs, QStringLiteral("name"), QStringLiteral("Таблица") + QString::number(number));
        m_xml.writeAttribute(tableNs, QStringLiteral("style-name"), tableStyle(number));
        for (int c = 0; c < columns; ++c) {
            m_xml.writeEmptyElement(tableNs, QStringLiteral("table-column"));
            m_xml.writeAttribute(tableNs, QStringLiteral("style-name"), columnStyle(number, static_cast<size_t>(c)));
        }
        const QString cellStyle = table.borders ? QStringLiteral("Ruled") : QStringLiteral("Plain");
        // Clamped as in the HTML writer: a negative count gives none, and more than the rows gives
        // all.
        const size_t headerRows = std::min(table.rows.size(), static_cast<size_t>(std::max(table.headerRows, 0)));
        if (headerRows > 0)
            m_xml.writeStartElement(tableNs, QStringLiteral("table-header-rows"));
        // table-header-rows is opened before the first row and closed when r reaches headerRows.
        // Example: with three rows and headerRows 1, it closes before row 1. With headerRows 3, no
        // r reaches 3, so the check after the loop closes it.
        for (size_t r = 0; r < table.rows.size(); ++r) {
            if (r == headerRows && headerRows > 0)
                m_xml.writeEndElement();
            writeRow(table.rows[r], columns, cellStyle);
        }
        if (headerRows == table.rows.size() && headerRows > 0)
            m_xml.writeEndElement();
        m_xml.writeEndElement();
    }

    void writeRow(const std::vector<Cell> &row, int columns, const QString &cellStyle)
    {
        m_xml.writeStartElement(tableNs, QStringLiteral("table-row"));
        m_xml.writeAttribute(tableNs, QStringLiteral("style-name"), QStringLiteral("Row"));
        int column = 0;
        for (const Cell &cell : row) {
            if (column >= columns)
                break;
            // A span is cut to the columns left, and cells beyond the last column are dropped.
            // Example: with 5 columns and cells of colspan 4 and 3, the first spans 4 and is
            // followed by 3 covered cells, the second is cut to 1, and column ends at 5.
            const int span = std::min(cell.colspan, columns - column);
            m_xml.writeStartElement(tableNs, QStringLiteral("table-cell"));
            m_xml.writeAttribute(tableNs, QStringLiteral("style-name"), cellStyle);
            m_xml.writeAttribute(officeNs, QStringLiteral("value-type"), QStringLiteral("string"));
            if (span > 1)
                m_xml.writeAttribute(tableNs, QStringLiteral("number-columns-spanned"), QString::number(span));
            writeParagraph(cell.content, false);
            m_xml.writeEndElement();
            // Each spanned column after the first gets a covered-table-cell, so the row still has
            // one element per column.
            for (int covered = 1; covered < span; ++covered)
                m_xml.writeEmptyElement(tableNs, QStringLiteral("covered-table-cell"));
            column += span;
        }
        // A short row is filled up with empty cells, as every row of a table has all its columns.
        for (; column < columns; ++column) {
            // A filler carries only the cell style, with no value type and no paragraph.
            m_xml.writeStartElement(tableNs, QStringLiteral("table-cell"));
            m_xml.writeAttribute(tableNs, QStringLiteral("style-name"), cellStyle);
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    const Document &m_document;
    QXmlStreamWriter m_xml;
    QHash<ParagraphStyle, int> m_styles;
};

// Builds the fixed part of the package: a default paragraph look of DejaVu Sans 9pt in Russian,
// the Standard style that every automatic paragraph style names as parent, a right-aligned 7pt
// Footer, the A4 page layout, and a master page whose footer shows the page fields. Only the
// orientation comes from the document.
QByteArray stylesXml(const Document &document)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument();
    xml.writeNamespace(officeNs, QStringLiteral("office"));
    xml.writeNamespace(styleNs, QStringLiteral("style"));
    xml.writeNamespace(textNs, QStringLiteral("text"));
    xml.writeNamespace(foNs, QStringLiteral("fo"));
    xml.writeNamespace(svgNs, QStringLiteral("svg"));
    xml.writeStartElement(officeNs, QStringLiteral("document-styles"));
    xml.writeAttribute(officeNs, QStringLiteral("version"), officeVersion);

    xml.writeStartElement(officeNs, QStringLiteral("font-face-decls"));
    xml.writeEmptyElement(styleNs, QStringLiteral("font-face"));
    xml.writeAttribute(styleNs, QStringLiteral("name"), QStringLiteral("DejaVu Sans"));
    xml.writeAttribute(svgNs, QStringLiteral("font-family"), QStringLiteral("'DejaVu Sans'"));
    xml.writeAttribute(styleNs, QStringLiteral("font-family-generic"), QStringLiteral("swiss"));
    xml.writeEndElement();

    xml.writeStartElement(officeNs, QStringLiteral("styles"));
    xml.writeStartElement(styleNs, QStringLiteral("default-style"));
    xml.writeAttribute(styleNs, QStringLiteral("family"), QStringLiteral("paragraph"));
    xml.writeEmptyElement(styleNs, QStringLiteral("text-properties"));
    xml.writeAttribute(styleNs, QStringLiteral("font-name"), QStringLiteral("DejaVu Sans"));
    xml.writeAttribute(foNs, QStringLiteral("font-size"), pt(defaultFontSize));
    xml.writeAttribute(foNs, QStringLiteral("language"), QStringLiteral("ru"));
    xml.writeAttribute(foNs, QStringLiteral("country"), QStringLiteral("RU"));
    xml.writeEndElement();
    // Standard is defined empty, so it takes everything from the default style.
    xml.writeEmptyElement(styleNs, QStringLiteral("style"));
    xml.writeAttribute(styleNs, QStringLiteral("name"), QStringLiteral("Standard"));
    xml.writeAttribute(styleNs, QStringLiteral("family"), QStringLiteral("paragraph"));
    xml.writeStartElement(styleNs, QStringLiteral("style"));
    xml.writeAttribute(styleNs, QStringLiteral("name"), QStringLiteral("Footer"));
    xml.writeAttribute(styleNs, QStringLiteral("family"), QStringLiteral("paragraph"));
    xml.writeAttribute(styleNs, QStringLiteral("parent-style-name"), QStringLiteral("Standard"));
    xml.writeEmptyElement(styleNs, QStringLiteral("paragraph-properties"));
    xml.writeAttribute(foNs, QStringLiteral("text-align"), QStringLiteral("end"));
    xml.writeEmptyElement(styleNs, QStringLiteral("text-properties"));
    xml.writeAttribute(foNs, QStringLiteral("font-size"), pt(7));
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeStartElement(officeNs, QStringLiteral("automatic-styles"));
    xml.writeStartElement(styleNs, QStringLiteral("page-layout"));
    xml.writeAttribute(styleNs, QStringLiteral("name"), QStringLiteral("Page"));
    xml.writeStartElement(styleNs, QStringLiteral("page-layout-properties"));
    // Width and height swap for landscape: 297 by 210mm instead of 210 by 297mm.
    xml.writeAttribute(foNs, QStringLiteral("page-width"), mm(document.landscape ? a4LongMm : a4ShortMm));
    xml.writeAttribute(foNs, QStringLiteral("page-height"), mm(document.landscape ? a4ShortMm : a4LongMm));
    xml.writeAttribute(styleNs, QStringLiteral("print-orientation"),
                       document.landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
    for (const char *side : {"margin-top", "margin-bottom", "margin-left", "margin-right"})
        xml.writeAttribute(foNs, QString::fromLatin1(side), mm(marginMm));
    xml.writeEndElement();
    xml.writeStartElement(styleNs, QStringLiteral("footer-style"));
    xml.writeEmptyElement(styleNs, QStringLiteral("header-footer-properties"));
    xml.writeAttribute(foNs, QStringLiteral("min-height"), mm(0));
    xml.writeAttribute(foNs, QStringLiteral("margin-top"), mm(2));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeStartElement(officeNs, QStringLiteral("master-styles"));
    xml.writeStartElement(styleNs, QStringLiteral("master-page"));
    xml.writeAttribute(styleNs, QStringLiteral("name"), QStringLiteral("Standard"));
    xml.writeAttribute(styleNs, QStringLiteral("page-layout-name"), QStringLiteral("Page"));
    xml.writeStartElement(styleNs, QStringLiteral("footer"));
    xml.writeStartElement(textNs, QStringLiteral("p"));
    xml.writeAttribute(textNs, QStringLiteral("style-name"), QStringLiteral("Footer"));
    // The footer reads "Страница <current> из <count>". The "1" inside each field is its stored
    // text, which the reader replaces with its computed page number and count.
    xml.writeCharacters(QStringLiteral("Страница "));
    xml.writeStartElement(textNs, QStringLiteral("page-number"));
    xml.writeAttribute(textNs, QStringLiteral("select-page"), QStringLiteral("current"));
    xml.writeCharacters(QStringLiteral("1"));
    xml.writeEndElement();
    xml.writeCharacters(QStringLiteral(" из "));
    xml.writeTextElement(textNs, QStringLiteral("page-count"), QStringLiteral("1"));
    // writeEndDocument closes, in one step, the footer paragraph, footer, master page,
    // master-styles and document-styles.
    xml.writeEndDocument();
    return out;
}

QByteArray metaXml(const Document &document)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument();
    xml.writeNamespace(officeNs, QStringLiteral("office"));
    xml.writeNamespace(metaNs, QStringLiteral("meta"));
    xml.writeNamespace(dcNs, QStringLiteral("dc"));
    xml.writeStartElement(officeNs, QStringLiteral("document-meta"));
    xml.writeAttribute(officeNs, QStringLiteral("version"), officeVersion);
    xml.writeStartElement(officeNs, QStringLiteral("meta"));
    // The generator name is fixed; dc:title is written only when the document has a title.
    xml.writeTextElement(metaNs, QStringLiteral("generator"), QStringLiteral("Talven"));
    if (!document.title.isEmpty())
        xml.writeTextElement(dcNs, QStringLiteral("title"), document.title);
    xml.writeEndDocument();
    return out;
}

QByteArray manifestXml()
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument();
    xml.writeNamespace(manifestNs, QStringLiteral("manifest"));
    xml.writeStartElement(manifestNs, QStringLiteral("manifest"));
    xml.writeAttribute(manifestNs, QStringLiteral("version"), officeVersion);
    const auto entry = [&xml](const QString &path, const QString &type) {
        xml.writeEmptyElement(manifestNs, QStringLiteral("file-entry"));
        xml.writeAttribute(manifestNs, QStringLiteral("full-path"), path);
        xml.writeAttribute(manifestNs, QStringLiteral("media-type"), type);
    };
    // The root entry "/" carries the package's media type. The version attribute after it goes on
    // that same file-entry, because an attribute written after writeEmptyElement belongs to the
    // element just begun.
    entry(QStringLiteral("/"), mimeType);
    xml.writeAttribute(manifestNs, QStringLiteral("version"), officeVersion);
    // Each XML part that write() adds besides the manifest is listed as text/xml.
    for (const char *part : {"content.xml", "styles.xml", "meta.xml"})
        entry(QString::fromLatin1(part), QStringLiteral("text/xml"));
    xml.writeEndDocument();
    return out;
}

// Copies the finished package to the device in reads of 65536 bytes. A file that fails to open
// gives its own error text, and a device failure comes from finish().
QString copyInto(const QString &path, QIODevice &device)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    BufferedDeviceWriter out(device);
    for (QByteArray block; !(block = file.read(1 << 16)).isEmpty();)
        out << block;
    return out.finish();
}
}

QString OdtWriter::write(const Document &document, QIODevice &device)
{
    // QTemporaryDir removes itself and its files when it goes out of scope, on every return path.
    QTemporaryDir folder;
    if (!folder.isValid())
        return QStringLiteral("не удалось создать временную папку: ") + folder.errorString();
    // content.xml goes to a file rather than memory, since it holds the whole body.
    const QString contentPath = folder.filePath(QStringLiteral("content.xml"));
    QFile content(contentPath);
    if (!content.open(QIODevice::WriteOnly))
        return content.errorString();
    // flush() is checked as well, because QFile buffers its writes and a failure may only show
    // when the buffer is pushed out.
    if (!ContentWriter(document, content).write() || !content.flush())
        return QStringLiteral("не удалось записать временный файл: ") + content.errorString();
    // The file is closed before the package reads it back.
    content.close();
    const QString packagePath = folder.filePath(QStringLiteral("document.odt"));
    // The package is finished in the temporary folder before anything is copied, so the device
    // receives nothing when packaging fails.
    ZipPackage package(packagePath);
    // The media type comes first and uncompressed, so that a reader knows the file by its start.
    package.add(QStringLiteral("mimetype"), mimeType.toLatin1(), ZipPackage::Compression::Store);
    package.add(QStringLiteral("META-INF/manifest.xml"), manifestXml());
    package.add(QStringLiteral("meta.xml"), metaXml(document));
    package.add(QStringLiteral("styles.xml"), stylesXml(document));
    package.addFile(QStringLiteral("content.xml"), contentPath);
    // An empty problem text means the package was written.
    const QString problem = package.close();
    if (!problem.isEmpty())
        return QStringLiteral("не удалось упаковать документ: ") + problem;
    return copyInto(packagePath, device);
}
