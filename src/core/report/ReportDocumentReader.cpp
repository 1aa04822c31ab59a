/*
 * Turns the XHTML that a report template produced into a ReportDocument::Document by streaming it
 * through QXmlStreamReader. read() keeps a stack of Style values, each derived by styleOf from its
 * parent's, and passes tags and text to startElement, endElement and addText. These keep at most
 * one paragraph and one table open, fill them with runs, rows and cells, and append each finished
 * block to m_document in reading order. Malformed input ends in an AppError.
 */
#include "ReportDocumentReader.h"

#include "app/AppError.h"

#include "TemplateErrorText.h"

#include <QXmlStreamReader>
#include <optional>

using namespace ReportDocument;

namespace {
// Formatting passed from an element to its children; spaceAfter and pageBreakBefore are not passed
// on.
struct Style
{
    double fontSize = 9;
    bool bold = false;
    bool italic = false;
    Align align = Align::Left;
    double spaceAfter = 0;
    bool pageBreakBefore = false;
};

// Any other value, including the empty one of a missing attribute, returns the fallback.
Align alignOf(QStringView value, Align otherwise)
{
    if (value == u"center")
        return Align::Center;
    if (value == u"right")
        return Align::Right;
    if (value == u"left")
        return Align::Left;
    return otherwise;
}

// Reads a size with an optional "pt", e.g. " 12pt " gives 12; anything that is not a number, such
// as "12px" or an empty value, gives the fallback.
double points(QStringView value, double otherwise)
{
    bool ok = false;
    const double number = value.trimmed().toString().remove(QStringLiteral("pt")).toDouble(&ok);
    return ok ? number : otherwise;
}

// The element's own style over the inherited one; the block-only properties are not inherited.
Style styleOf(const QXmlStreamReader &xml, Style style)
{
    style.spaceAfter = 0;
    style.pageBreakBefore = false;
    const QStringView name = xml.name();
    if (name == u"b" || name == u"strong" || name == u"th")
        style.bold = true;
    if (name == u"i" || name == u"em")
        style.italic = true;
    if (name == u"th")
        style.align = Align::Center;
    if (name == u"h1" || name == u"h2" || name == u"h3") {
        style.bold = true;
        style.fontSize = name == u"h1" ? 14 : name == u"h2" ? 12 : 10;
        style.spaceAfter = 6;
    }
    if (name == u"p")
        style.spaceAfter = 3;
    // Attributes come after the tag defaults, so a style on a th or a heading can override them.
    const QXmlStreamAttributes attributes = xml.attributes();
    style.align = alignOf(attributes.value(QStringLiteral("align")), style.align);
    // Pieces without a colon and unknown keys are ignored; a repeated key takes its last value.
    const QStringList properties = attributes.value(QStringLiteral("style")).toString().split(QLatin1Char(';'));
    for (const QString &property : properties) {
        const qsizetype colon = property.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString key = property.left(colon).trimmed();
        const QString value = property.mid(colon + 1).trimmed();
        // Values match exactly: font-weight 700 turns bold off, not on.
        if (key == QStringLiteral("font-size"))
            style.fontSize = points(value, style.fontSize);
        else if (key == QStringLiteral("font-weight"))
            style.bold = value == QStringLiteral("bold");
        else if (key == QStringLiteral("font-style"))
            style.italic = value == QStringLiteral("italic");
        else if (key == QStringLiteral("text-align"))
            style.align = alignOf(value, style.align);
        else if (key == QStringLiteral("margin-bottom"))
            style.spaceAfter = points(value, style.spaceAfter);
        else if (key == QStringLiteral("page-break-before"))
            style.pageBreakBefore = value == QStringLiteral("always");
    }
    return style;
}

class Reader
{
public:
    Reader(const QString &xhtml, const QString &templateName) : m_xml(xhtml), m_templateName(templateName) {}
    Reader(QIODevice *xhtml, const QString &templateName) : m_xml(xhtml), m_templateName(templateName) {}

    Document read()
    {
        // The bottom entry is the default style; each start tag pushes one and each end tag pops
        // one.
        std::vector<Style> styles{Style()};
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::StartElement:
                styles.push_back(styleOf(m_xml, styles.back()));
                startElement(styles.back());
                break;
            case QXmlStreamReader::EndElement:
                endElement();
                styles.pop_back();
                break;
            case QXmlStreamReader::Characters:
                addText(m_xml.text().toString(), styles.back());
                break;
            default:
                break;
            }
        }
        // The reader stops at its first error, and what was built so far is dropped.
        if (m_xml.hasError()) {
            throw AppError(QStringLiteral("Шаблон отчета %1 дал неправильный документ (строка %2): %3")
                               .arg(m_templateName)
                               .arg(m_xml.lineNumber())
                               .arg(TemplateErrorText::ofPage(m_xml.error(), m_xml.errorString())));
        }
        return std::move(m_document);
    }

private:
    void startElement(const Style &style)
    {
        const QStringView name = m_xml.name();
        if (name == u"title") {
            m_inTitle = true;
        } else if (name == u"meta") {
            // Any content other than landscape sets portrait, and a later orientation meta
            // overrides an earlier one.
            if (m_xml.attributes().value(QStringLiteral("name")) == u"orientation")
                m_document.landscape = m_xml.attributes().value(QStringLiteral("content")) == u"landscape";
        } else if (name == u"table") {
            closeParagraph();
            Table table;
            // Borders stay on unless border is exactly "0".
            table.borders = m_xml.attributes().value(QStringLiteral("border")) != u"0";
            table.pageBreakBefore = style.pageBreakBefore;
            m_table = std::move(table);
        } else if (name == u"col" && m_table) {
            // A missing or unreadable width counts as 1.
            m_table->columnWidths.push_back(points(m_xml.attributes().value(QStringLiteral("width")), 1));
        } else if (name == u"thead") {
            m_inHead = true;
        } else if (name == u"tr" && m_table) {
            m_table->rows.emplace_back();
            // For example, a thead with two tr rows gives headerRows 2.
            if (m_inHead)
                ++m_table->headerRows;
        } else if ((name == u"td" || name == u"th") && m_table && !m_table->rows.empty()) {
            // A td before any tr opens nothing, so addRun then drops its text.
            m_paragraph = paragraphOf(style);
            // A missing, zero or negative colspan gives 1.
            m_colspan = std::max(1, m_xml.attributes().value(QStringLiteral("colspan")).toInt());
        } else if (name == u"p" || name == u"div" || name == u"h1" || name == u"h2" || name == u"h3") {
            // Inside a table these tags open nothing, and their text joins the open cell's
            // paragraph.
            if (!m_table) {
                closeParagraph();
                m_paragraph = paragraphOf(style);
            }
        } else if (name == u"br") {
            // A line break becomes a "\n" run in the open paragraph.
            addRun(QStringLiteral("\n"), style);
        }
    }

    void endElement()
    {
        const QStringView name = m_xml.name();
        if (name == u"title") {
            m_inTitle = false;
        } else if (name == u"table" && m_table) {
            m_document.blocks.emplace_back(std::move(*m_table));
            m_table.reset();
        } else if (name == u"thead") {
            m_inHead = false;
        } else if ((name == u"td" || name == u"th") && m_table && m_paragraph) {
            // Empty cells are kept too, so each cell stays in its own column.
            trimEnd(*m_paragraph);
            m_table->rows.back().push_back({std::move(*m_paragraph), m_colspan});
            m_paragraph.reset();
        } else if ((name == u"p" || name == u"div" || name == u"h1" || name == u"h2" || name == u"h3") && !m_table) {
            closeParagraph();
        }
    }

    static Paragraph paragraphOf(const Style &style)
    {
        Paragraph paragraph;
        paragraph.align = style.align;
        paragraph.fontSize = style.fontSize;
        paragraph.spaceAfter = style.spaceAfter;
        paragraph.pageBreakBefore = style.pageBreakBefore;
        return paragraph;
    }

    // Each stretch of whitespace becomes one space, e.g. "a \n  b" gives "a b"; a no-break space
    // (U+00A0) is kept as it is.
    void addText(const QString &raw, const Style &style)
    {
        if (m_inTitle) {
            m_document.title += raw.simplified();
            return;
        }
        QString text;
        text.reserve(raw.size());
        for (const QChar c : raw) {
            if (!c.isSpace() || c == QChar(0x00A0))
                text += c;
            else if (!text.endsWith(QLatin1Char(' ')))
                text += QLatin1Char(' ');
        }
        // A lone space with no paragraph open lies between blocks and is dropped.
        if (text.isEmpty() || (text == QStringLiteral(" ") && !m_paragraph))
            return;
        addRun(text, style);
    }

    void addRun(QString text, const Style &style)
    {
        if (m_table && !m_paragraph)
            return; // text between the cells
        if (!m_paragraph)
            m_paragraph = paragraphOf(style);
        std::vector<Run> &runs = m_paragraph->runs;
        // A leading space is dropped at the paragraph's start or after a space or line break, so
        // runs "a " and " b" give "a b".
        const bool lineStart = runs.empty() || runs.back().text.endsWith(QLatin1Char(' '))
                               || runs.back().text.endsWith(QLatin1Char('\n'));
        if (lineStart && text.startsWith(QLatin1Char(' ')))
            text.remove(0, 1);
        if (text.isEmpty())
            return;
        // Text with the same bold and italic extends the last run, so runs split only where the
        // formatting changes.
        if (!runs.empty() && runs.back().bold == style.bold && runs.back().italic == style.italic)
            runs.back().text += text;
        else
            runs.push_back({text, style.bold, style.italic});
    }

    // Drops trailing spaces and any runs left empty: runs "a" and " " become "a", while a trailing
    // "\n" stays.
    static void trimEnd(Paragraph &paragraph)
    {
        while (!paragraph.runs.empty()) {
            QString &text = paragraph.runs.back().text;
            while (text.endsWith(QLatin1Char(' ')))
                text.chop(1);
            if (!text.isEmpty())
                return;
            paragraph.runs.pop_back();
        }
    }

    void closeParagraph()
    {
        if (!m_paragraph)
            return;
        trimEnd(*m_paragraph);
        // An empty paragraph with space after is kept, so an empty <p> leaves a 3pt gap.
        if (!m_paragraph->runs.empty() || m_paragraph->spaceAfter > 0)
            m_document.blocks.emplace_back(std::move(*m_paragraph));
        m_paragraph.reset();
    }

    QXmlStreamReader m_xml;
    QString m_templateName;
    Document m_document;
    // The open cell's content inside a table, otherwise the next paragraph block.
    std::optional<Paragraph> m_paragraph;
    std::optional<Table> m_table;
    int m_colspan = 1;
    bool m_inHead = false;
    bool m_inTitle = false;
};
}

// Both entry points throw AppError when the XHTML is not well-formed.
Document ReportDocumentReader::read(const QString &xhtml, const QString &templateName)
{
    return Reader(xhtml, templateName).read();
}

Document ReportDocumentReader::read(QIODevice &xhtml, const QString &templateName)
{
    return Reader(&xhtml, templateName).read();
}
