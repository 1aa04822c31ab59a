/*
 * Builds a small report Document that holds a given name in its title, in a bold run and in a
 * table cell. HtmlWriter writes it into a buffer, libxml2's HTML parser reads it back, and the
 * test finds elements by tag and compares their text with the name. The escaping test also
 * compares HtmlWriter::escaped byte for byte. A second test checks how the table's widths, header,
 * rules and landscape page appear as CSS.
 */
#include "report/HtmlWriter.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <libxml/HTMLparser.h>

#include <memory>

// The HTML report read back by libxml2's HTML parser, as a browser reads it: what the document
// holds must come back as the same text, whatever markup characters it has.
namespace {
using namespace ReportDocument;

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// HtmlWriter::write returns an empty string on success. Comparing it with "" shows any error text
// in the failure message.
QByteArray page(const Document &document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_EQ(HtmlWriter::write(document, buffer).toStdString(), "");
    return buffer.data();
}

using HtmlDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// The parsed tree is owned by a unique_ptr that frees it with xmlFreeDoc. Parser errors and
// warnings are silenced, and network access is off. A failed parse gives a null pointer, which
// callers check with ASSERT_TRUE.
HtmlDocument parsed(const QByteArray &html)
{
    return {htmlReadMemory(html.constData(), static_cast<int>(html.size()), nullptr, "UTF-8",
                           HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET),
            xmlFreeDoc};
}

// Walks siblings and, depth first, their children, so matches come in document order; cells[3] is
// therefore the fourth td on the page.
void collect(xmlNode *node, const char *name, std::vector<xmlNode *> &found)
{
    for (; node; node = node->next) {
        if (node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, reinterpret_cast<const xmlChar *>(name)) == 0)
            found.push_back(node);
        collect(node->children, name, found);
    }
}

std::vector<xmlNode *> elements(const HtmlDocument &document, const char *name)
{
    std::vector<xmlNode *> found;
    collect(xmlDocGetRootElement(document.get()), name, found);
    return found;
}

// xmlNodeGetContent joins the text of all descendants, so a title or cell split by stray markup
// still reads as one string. The buffer is freed after conversion.
QString textOf(xmlNode *node)
{
    xmlChar *content = xmlNodeGetContent(node);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(content));
    xmlFree(content);
    return text;
}

// A missing attribute gives an empty QString.
QString attribute(xmlNode *node, const char *name)
{
    xmlChar *value = xmlGetProp(node, reinterpret_cast<const xmlChar *>(name));
    const QString text = value ? QString::fromUtf8(reinterpret_cast<const char *>(value)) : QString();
    xmlFree(value);
    return text;
}

// The name appears three times: in the title after "Перечень ", as the bold second run of the
// paragraph, and in the last of the four cells. Column widths 1 and 3 become 25% and 75% in the
// CSS.
Document documentNamed(const QString &name)
{
    Document document;
    document.title = u("Перечень ") + name;
    document.blocks.emplace_back(Paragraph{{Run{u("Организация: ")}, Run{name, true}}});
    Table table;
    table.columnWidths = {1, 3};
    table.headerRows = 1;
    const auto cell = [](const QString &text) { return Cell{Paragraph{{Run{text}}}}; };
    table.rows = {{cell(u("№")), cell(u("Наименование"))}, {cell(u("1")), cell(name)}};
    document.blocks.emplace_back(table);
    return document;
}

struct EscapingCase
{
    const char *text;
    const char *escaped;
};

class ReportHtmlEscapingTest : public testing::TestWithParam<EscapingCase>
{
};
}

TEST_P(ReportHtmlEscapingTest, MarkupCharactersAreWrittenAsReferencesAndReadBackAsTyped)
{
    const QString name = u(GetParam().text);
    EXPECT_EQ(HtmlWriter::escaped(name), QByteArray(GetParam().escaped));

    const HtmlDocument html = parsed(page(documentNamed(name)));
    ASSERT_TRUE(html);
    const auto titles = elements(html, "title");
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(textOf(titles[0]).toStdString(), (u("Перечень ") + name).toStdString());
    const auto cells = elements(html, "td");
    // The table has two rows of two cells. A name that escaped its text and opened markup would
    // change this count.
    ASSERT_EQ(cells.size(), 4u) << "the name made no cells or rows of its own";
    EXPECT_EQ(textOf(cells[3]).toStdString(), name.toStdString());
    const auto bold = elements(html, "b");
    ASSERT_EQ(bold.size(), 1u) << "the name made no elements of its own";
    EXPECT_EQ(textOf(bold[0]).toStdString(), name.toStdString());
}

// Already-escaped text is escaped again ("&amp;" becomes "&amp;amp;"), so it reads back exactly as
// typed. Non-ASCII text, including an emoji, passes through unchanged, and the apostrophe becomes
// &#39;.
INSTANTIATE_TEST_SUITE_P(
    Names, ReportHtmlEscapingTest,
    testing::Values(EscapingCase{"ООО <Прогресс>", "ООО &lt;Прогресс&gt;"},
                    EscapingCase{"Иванов & сыновья", "Иванов &amp; сыновья"},
                    EscapingCase{"ЗАО \"Ёлка\"", "ЗАО &quot;Ёлка&quot;"},
                    EscapingCase{"ИП О'Нил", "ИП О&#39;Нил"},
                    EscapingCase{"</title><b>x</b>", "&lt;/title&gt;&lt;b&gt;x&lt;/b&gt;"},
                    EscapingCase{"&amp; уже ссылка", "&amp;amp; уже ссылка"},
                    EscapingCase{"Цех №1 🏭", "Цех №1 🏭"}));

TEST(ReportHtmlTest, TheTableHasItsWidthsHeaderAndRulesAsCss)
{
    Document document = documentNamed(u("Север"));
    document.landscape = true;
    const QByteArray html = page(document);
    EXPECT_TRUE(html.startsWith("<!DOCTYPE html>"));
    EXPECT_FALSE(html.contains("border=")) << "rules are drawn by CSS, not by a border attribute";
    // document.landscape turns into the CSS page size, not into a table attribute.
    EXPECT_TRUE(html.contains("size: A4 landscape")) << "a landscape report prints on turned pages";
    const HtmlDocument parsedPage = parsed(html);
    ASSERT_TRUE(parsedPage);
    const auto tables = elements(parsedPage, "table");
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(attribute(tables[0], "class"), u("ruled"));
    const auto columns = elements(parsedPage, "col");
    ASSERT_EQ(columns.size(), 2u);
    // The width is each column's share of the sum of widths, with two decimals: 1/(1+3) = 25.00%.
    EXPECT_EQ(attribute(columns[0], "style"), u("width: 25.00%"));
    EXPECT_EQ(attribute(columns[1], "style"), u("width: 75.00%"));
    const auto heads = elements(parsedPage, "thead");
    ASSERT_EQ(heads.size(), 1u);
    // simplified() drops the whitespace between cells, so the two header cells read as one string.
    EXPECT_EQ(textOf(heads[0]).simplified(), u("№Наименование")) << "the header row, and only it, repeats on printed pages";
    const auto styles = elements(parsedPage, "style");
    ASSERT_EQ(styles.size(), 1u);
    EXPECT_TRUE(textOf(styles[0]).contains(u("table.ruled td { border: 0.5pt solid")));
}
