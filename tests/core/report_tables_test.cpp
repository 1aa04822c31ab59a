/*
 * Checks the report data model and its rendering. ReportTable keeps one group record per id,
 * whether the id is given as text or as a number, while detail tables keep every record.
 * ReportRecord returns the last value added for a key and prints whole numbers without a fraction.
 * ReportRenderer::render fills a {{...}} template from a TReportManager's variables and its three
 * tables into a ReportDocument, which is checked through plainText, its blocks, or the AppError
 * thrown for a broken template.
 */
#include "app/AppError.h"
#include "report/ReportRenderer.h"
#include "report/ReportTable.h"
#include "report/TReportManager.h"

#include <gtest/gtest.h>

namespace {
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// Keys are added in the order given, duplicates included, so a record can hold one key twice.
ReportRecord record(std::initializer_list<std::pair<const char *, QVariant>> values)
{
    ReportRecord result;
    // The keys are Latin-1 names, so fromLatin1 is enough.
    for (const auto &[key, value] : values)
        result.add(QString::fromLatin1(key), value);
    return result;
}

// Groups with their rows and the third table, one line per record, to see the master-detail
// cursor at work.
const QString outline = u("<html><body>{{#groups}}<p>[{{subDivision}}]{{#rows}} {{nn}}{{/rows}}</p>{{/groups}}"
                          "{{^hasGroups}}<p>нет групп</p>{{/hasGroups}}{{#extra}}<p>{{sn}}</p>{{/extra}}</body></html>");
}

TEST(ReportTablesTest, AGroupRecordIsKeptOncePerIdWhileDetailRecordsAreAllKept)
{
    ReportTable groups;
    groups.addRecord(record({{"id", u("7")}, {"subDivision", u("Цех")}}));
    // 7 as a number counts as the same id as "7", so this record is dropped and the first one's
    // subDivision stays.
    groups.addRecord(record({{"id", 7}, {"subDivision", u("Цех снова")}}));
    groups.addRecord(record({{"id", u("8")}, {"subDivision", u("Другой")}}));
    ASSERT_EQ(groups.count(), 2);
    EXPECT_EQ(groups.value(0, u("subDivision")).toString(), u("Цех"));

    ReportTable details;
    details.addRecord(record({{"id", u("7")}, {"nn", 1}}));
    // Identical detail records are both kept.
    details.addRecord(record({{"id", u("7")}, {"nn", 1}}));
    details.addRecord(record({{"id", u("7")}, {"subDivision", QString()}}));
    EXPECT_EQ(details.count(), 3);
}

TEST(ReportTablesTest, AKeyGivesItsLastValueAndAnAbsentKeyNothing)
{
    const ReportRecord values = record({{"a", u("1")}, {"b", 2.5}, {"a", u("3")}, {"c", 4.0}});
    EXPECT_EQ(values.value(u("a")).toString(), u("3"));
    EXPECT_FALSE(values.value(u("нет")).isValid());
    // text prints 2.5 as "2.5" and 4.0 as "4".
    EXPECT_EQ(values.text(u("b")), u("2.5"));
    EXPECT_EQ(values.text(u("c")), u("4")) << "a whole number prints without a fraction";
}

TEST(ReportTablesTest, EachGroupShowsTheDetailRecordsOfItsIdAndNoOthers)
{
    TReportManager report;
    report.fDataReport1.addRecord(record({{"id", u("1")}, {"subDivision", u("Первый")}}));
    report.fDataReport1.addRecord(record({{"id", u("2")}, {"subDivision", u("Без строк")}}));
    report.fDataReport1.addRecord(record({{"id", u("3")}, {"subDivision", u("Третий")}}));
    report.fDataReport2.addRecord(record({{"id", u("3")}, {"nn", 1}}));
    report.fDataReport2.addRecord(record({{"id", u("1")}, {"nn", 2}}));
    // Id 9 matches no group, so nn 3 is printed nowhere; group 1 shows 2 and 4 in the order they
    // were added, and group 2 shows only its brackets.
    report.fDataReport2.addRecord(record({{"id", u("9")}, {"nn", 3}}));
    report.fDataReport2.addRecord(record({{"id", u("1")}, {"nn", 4}}));
    report.fDataReport3.addRecord(record({{"sn", u("111")}}));
    EXPECT_EQ(ReportRenderer::render(u("t"), outline, report).document.plainText(),
              u("[Первый] 2 4\n[Без строк]\n[Третий] 1\n111\n"));
}

TEST(ReportTablesTest, WithoutDetailRecordsEveryGroupIsEmpty)
{
    TReportManager report;
    report.fDataReport1.addRecord(record({{"id", u("1")}, {"subDivision", u("А")}}));
    report.fDataReport1.addRecord(record({{"id", u("2")}, {"subDivision", u("Б")}}));
    EXPECT_EQ(ReportRenderer::render(u("t"), outline, report).document.plainText(), u("[А]\n[Б]\n"));
    // An empty manager has no groups, so only the {{^hasGroups}} section prints.
    EXPECT_EQ(ReportRenderer::render(u("t"), outline, TReportManager()).document.plainText(), u("нет групп\n"));
}

TEST(ReportTablesTest, ValuesPrintAsTypedWhateverMarkupTheyHold)
{
    TReportManager report;
    const QString name = u("ООО \"Завод 'Прогресс'\" <b>&amp; Ко</b>");
    report.AddVar(u("orgName"), name);
    const RenderedReport rendered = ReportRenderer::render(u("t"), u("<html><body><p>{{orgName}}</p></body></html>"), report);
    EXPECT_EQ(rendered.document.plainText(), name + u("\n"));
    // std::get throws if the first block is not a Paragraph.
    const auto &paragraph = std::get<ReportDocument::Paragraph>(rendered.document.blocks.at(0));
    ASSERT_EQ(paragraph.runs.size(), 1u);
    EXPECT_FALSE(paragraph.runs[0].bold) << "the value's markup is text, not formatting";
}

// A control character stored by some earlier program or file must not break the page of every
// report of its list: it prints as a blank, while tabs and line breaks stay as they are.
TEST(ReportTablesTest, AStoredControlCharacterPrintsAsABlank)
{
    TReportManager report;
    // The two characters at the end leave no trailing blank in the expected text, and neither does
    // 0x07 after "Цех".
    report.AddVar(u("orgName"), QString(u("Завод")) + QChar(0) + u("Прогресс") + QChar(0x1B) + QChar(0xFFFF));
    report.fDataReport1.addRecord(record({{"id", u("1")}, {"subDivision", QString(u("Цех")) + QChar(0x07)}}));
    const RenderedReport rendered = ReportRenderer::render(
        u("nameList"), u("<html><body><p>{{orgName}}</p>{{#groups}}<p>{{subDivision}}</p>{{/groups}}</body></html>"), report);
    EXPECT_EQ(rendered.document.plainText(), u("Завод Прогресс\nЦех\n"));
}

TEST(ReportTablesTest, ABrokenTemplateIsReportedWithItsName)
{
    const struct
    {
        QString text;
        QString expected;
    } cases[] = {
        {u("<html><body>{{#groups}}</body></html>"), u("Ошибка в шаблоне отчета list: раздел «groups» открыт, но не закрыт")},
        {u("<html><body>{{/groups}}</body></html>"), u("Ошибка в шаблоне отчета list: раздел «groups» закрыт, но не открыт")},
        {u("<html><body>{{orgName</body></html>"), u("Ошибка в шаблоне отчета list: тег {{ не закрыт знаками }}")},
        {u("<html><body><p>{{orgName}}</body></html>"),
         u("Шаблон отчета list дал неправильный документ (строка 1): нарушены правила записи XHTML (")},
        {u("<html><body><p>{{orgName}}</p>"), u("Шаблон отчета list дал неправильный документ (строка 1): документ оборван")},
    };
    // Each case must throw an AppError; only the start of its message is compared, since the XHTML
    // case goes on after "(".
    for (const auto &c : cases) {
        try {
            ReportRenderer::render(u("list"), c.text, TReportManager());
            ADD_FAILURE() << "no error for " << c.text.toStdString();
        } catch (const AppError &e) {
            EXPECT_TRUE(e.message().startsWith(c.expected)) << e.message().toStdString();
        }
    }
}
