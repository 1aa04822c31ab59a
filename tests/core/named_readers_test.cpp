// The readers of named-list files: individual records up to 2016 (main line and the three service
// period variants), the 2017 forms with their merging rules, ЕФС-1, and text files.
#include "TestHome.h"

#include "app/Cp1251.h"
#include "named/Efs1Reader.h"
#include "named/IndividualRecordsFile.h"
#include "named/NewPdReader.h"
#include "named/Records2016Reader.h"
#include "named/TextListReader.h"

#include <gtest/gtest.h>

namespace {
// TALVEN_TEST_DATA_DIR is joined to "/named/" by string-literal concatenation, so the macro must
// expand to a plain string literal.
QString dataFile(const char *name)
{
    return QStringLiteral(TALVEN_TEST_DATA_DIR "/named/") + QString::fromUtf8(name);
}

// The rows as tab-separated lines of their 22 cells, as talven-cli prints them.
struct ReadRows
{
    NamedReadResult result;
    QStringList lines;
};

// IndividualRecordsFile::read picks its reader by the file name, as ChoosesTheReaderByTheFileName
// shows. Each row is kept as its cells joined by tabs, so a whole row can be compared as one
// string.
ReadRows readIs(const QString &fileName)
{
    ReadRows read;
    read.result = IndividualRecordsFile::read(fileName, [&](TEmplData &&row) { read.lines << row.cells().join(QLatin1Char('\t')); });
    return read;
}

// A row's line from its non-empty cells, given as column -> text.
QString line(std::initializer_list<std::pair<int, const char *>> cells)
{
    // The list starts with columnCount empty strings, so columns not given stay empty and the join
    // always yields columnCount - 1 tabs.
    QStringList row(TEmplData::columnCount);
    for (const auto &[column, text] : cells)
        row[column] = QString::fromUtf8(text);
    return row.join(QLatin1Char('\t'));
}

// Number and full name shared by every file built by file2016; they become the first four cells,
// kIvanov.
const char *kPerson = "<СтраховойНомер>112-233-445 95</СтраховойНомер>"
                      "<ФИО><Фамилия>Иванов</Фамилия><Имя>Иван</Имя><Отчество>Иванович</Отчество></ФИО>";

// A file up to 2016 of one kind with the given person content, written as "<name>.XML".
QString file2016(const TestHome &home, const char *kind, const QString &personContent, const char *name = "pack.XML")
{
    // %1 fills three places: the document type in the inventory, and the opening and closing tags
    // of the element that holds the person. So the kind named in the inventory and the element
    // read always match.
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ФайлКЦВ><ПачкаВходящихДокументов>"
                                       "<ВХОДЯЩАЯ_ОПИСЬ><СоставДокументов><ТипДокумента>%1</ТипДокумента></СоставДокументов>"
                                       "</ВХОДЯЩАЯ_ОПИСЬ><%1>%2</%1></ПачкаВходящихДокументов></ФайлКЦВ>")
                            .arg(QString::fromUtf8(kind), QString::fromUtf8(kPerson) + personContent);
    return home.writeFile(QString::fromUtf8(name), xml.toUtf8());
}

// The first four cells as readIs prints them for kPerson.
const QString kIvanov = QStringLiteral("112-233-445 95\tИванов\tИван\tИванович");

QString cellsAfterPerson(const QString &line)
{
    // Drops kIvanov and the tab after it, leaving cells 4 to 21; for a 22-cell row that is 18
    // cells and 17 tabs.
    return line.mid(kIvanov.size() + 1);
}
}

// The last path component decides. "ЕФС-1" gives Efs1. "СЗВ-СТАЖ" gives From2017 even after a
// lower-case "кцв_". Another XML name gives Before2017, whatever the case of ".Xml". ".txt" gives
// LineForm.
TEST(NamedReaders, ChoosesTheReaderByTheFileName)
{
    using IndividualRecordsFile::Reader;
    EXPECT_EQ(IndividualRecordsFile::readerFor(QStringLiteral("/a/ПФР_000-000-000001_000001_ЕФС-1_x.xml")), Reader::Efs1);
    EXPECT_EQ(IndividualRecordsFile::readerFor(QStringLiteral("/a/кцв_СЗВ-СТАЖ.xml")), Reader::From2017);
    EXPECT_EQ(IndividualRecordsFile::readerFor(QStringLiteral("/КЦВ/pack.Xml")), Reader::Before2017);
    EXPECT_EQ(IndividualRecordsFile::readerFor(QStringLiteral("/a/pack.txt")), Reader::LineForm);
}

TEST(NamedReaders, MainLineTakesTheBasesAsTheLinesGiveThem)
{
    TestHome home;
    const QString periods = QStringLiteral(
        "<ВсеПериодыРаботы>"
        // only a length-of-service basis: it is the first
        "<ПериодРаботы><ОсновнаяСтрока><ДатаНачалаПериода>01.01.2015</ДатаНачалаПериода><ДатаКонцаПериода>31.03.2015"
        "</ДатаКонцаПериода><ОсобенностиУчета><ВыслугаЛет><ОснованиеВЛ>27-ГД</ОснованиеВЛ><ДоляСтавки>0.5</ДоляСтавки>"
        "</ВыслугаЛет></ОсобенностиУчета></ОсновнаяСтрока></ПериодРаботы>"
        // both kinds: special conditions first
        "<ПериодРаботы><ОсновнаяСтрока><ДатаНачалаПериода>01.04.2015</ДатаНачалаПериода><ДатаКонцаПериода>30.06.2015"
        "</ДатаКонцаПериода><ОсобенностиУчета>"
        "<ОсобыеУсловияТруда><ОснованиеОУТ>27-1</ОснованиеОУТ><ПозицияСписка>1010100а</ПозицияСписка></ОсобыеУсловияТруда>"
        "<ВыслугаЛет><ОснованиеВЛ>27-СМ</ОснованиеВЛ></ВыслугаЛет></ОсобенностиУчета></ОсновнаяСтрока></ПериодРаботы>"
        // the additional line's basis replaces the main line's
        "<ПериодРаботы><ОсновнаяСтрока><ДатаНачалаПериода>01.07.2015</ДатаНачалаПериода><ДатаКонцаПериода>30.09.2015"
        "</ДатаКонцаПериода><ОсобенностиУчета><ОсобыеУсловияТруда><ОснованиеОУТ>27-1</ОснованиеОУТ>"
        "<ПозицияСписка>1010100а</ПозицияСписка></ОсобыеУсловияТруда></ОсобенностиУчета></ОсновнаяСтрока>"
        "<ДополнительныеСтроки><ОсобенностиУчета><ОсобыеУсловияТруда><ОснованиеОУТ>27-2</ОснованиеОУТ>"
        "</ОсобыеУсловияТруда></ОсобенностиУчета></ДополнительныеСтроки></ПериодРаботы>"
        // no basis: no row
        "<ПериодРаботы><ОсновнаяСтрока><ДатаНачалаПериода>01.10.2015</ДатаНачалаПериода></ОсновнаяСтрока></ПериодРаботы>"
        "</ВсеПериодыРаботы>");
    // Four periods give three rows: the period without any basis is skipped.
    const ReadRows read = readIs(file2016(home, "ИС_СЗВ-4-1", periods));
    ASSERT_TRUE(read.result.ok()) << read.result.message.toStdString();
    ASSERT_EQ(read.lines.size(), 3);
    // Cells 4 to 9 are code, start, finish, list code, second code and rate. The 12 tabs close the
    // empty cells 10 to 21, for 17 tabs after the person.
    EXPECT_EQ(cellsAfterPerson(read.lines[0]), QStringLiteral("27-ГД\t01.01.2015\t31.03.2015\t\t\t0.5") + QString(12, QLatin1Char('\t')));
    // Special-conditions code 27-1 goes to cell 4 with its list position. The length-of-service
    // code 27-СМ goes to cell 8.
    EXPECT_EQ(cellsAfterPerson(read.lines[1]), QStringLiteral("27-1\t01.04.2015\t30.06.2015\t1010100а\t27-СМ\t") + QString(12, QLatin1Char('\t')));
    // 27-2 from the additional line takes cell 4, while the list position from the main line stays
    // in cell 7.
    EXPECT_EQ(cellsAfterPerson(read.lines[2]), QStringLiteral("27-2\t01.07.2015\t30.09.2015\t1010100а\t\t") + QString(12, QLatin1Char('\t')));
}

// The same service period read by each variant: what differs is the hours' rounding and whether a
// missing element clears what an earlier element of the period gave.
struct VariantCase
{
    // File kind, which decides the element written by file2016.
    const char *kind;
    // 7 h 20 min is 7.333… hours; depending on the kind, the cell holds 7.33 or 7.34.
    const char *teacherHours;     // 7 h 20 min under 27-ПД
    const char *keptListCode;     // list code after an element without one
};

// Names the case in the test's name by its file kind (not by the bytes of its pointers).
void PrintTo(const VariantCase &variant, std::ostream *out)
{
    *out << variant.kind;
}

// Parameterised by VariantCase only; no state of its own.
class ServicePeriodVariants : public ::testing::TestWithParam<VariantCase>
{
};

// The first period has two ЛьготныйСтаж elements. The first gives 27-1 with a list code; the
// second has only ДЕТИ, which lands in the comment cell. Whether the list code survives the second
// element depends on the kind. The teacher row must not inherit the earlier period's list code.
// The third period has no basis, so only two rows are expected.
TEST_P(ServicePeriodVariants, RoundTheTeacherHoursAndKeepOrClearValues)
{
    const VariantCase &variant = GetParam();
    TestHome home;
    const QString content = QStringLiteral(
        "<СтажевыйПериод><ДатаНачалаПериода>01.01.2016</ДатаНачалаПериода><ДатаКонцаПериода>31.03.2016</ДатаКонцаПериода>"
        "<ЛьготныйСтаж><ОсобенностиУчета><ОсобыеУсловияТруда><ОснованиеОУТ>27-1</ОснованиеОУТ><ПозицияСписка>1010100а"
        "</ПозицияСписка></ОсобыеУсловияТруда></ОсобенностиУчета></ЛьготныйСтаж>"
        "<ЛьготныйСтаж><ОсобенностиУчета><ДекретДети>ДЕТИ</ДекретДети></ОсобенностиУчета></ЛьготныйСтаж>"
        "</СтажевыйПериод>"
        "<СтажевыйПериод><ДатаНачалаПериода>01.04.2016</ДатаНачалаПериода><ДатаКонцаПериода>30.06.2016</ДатаКонцаПериода>"
        "<ЛьготныйСтаж><ОсобенностиУчета><ВыслугаЛет><ОснованиеВЛ>27-ПД</ОснованиеВЛ><ДоляСтавки>1</ДоляСтавки>"
        "<ВыработкаВчасах><Часы>7</Часы><Минуты>20</Минуты></ВыработкаВчасах></ВыслугаЛет></ОсобенностиУчета>"
        "</ЛьготныйСтаж></СтажевыйПериод>"
        // no basis at all, nothing carried over from the period before
        "<СтажевыйПериод><ДатаНачалаПериода>01.07.2016</ДатаНачалаПериода><ЛьготныйСтаж><ОсобенностиУчета>"
        "<ИсчисляемыйСтаж><ВыработкаКалендарная><ВсеМесяцы>3</ВсеМесяцы></ВыработкаКалендарная></ИсчисляемыйСтаж>"
        "</ОсобенностиУчета></ЛьготныйСтаж></СтажевыйПериод>");
    const ReadRows read = readIs(file2016(home, variant.kind, content));
    ASSERT_TRUE(read.result.ok()) << read.result.message.toStdString();
    ASSERT_EQ(read.lines.size(), 2);
    const QStringList first = read.lines[0].split(QLatin1Char('\t'));
    EXPECT_EQ(first[TEmplData::colCode], QStringLiteral("27-1"));
    EXPECT_EQ(first[TEmplData::colListCode], QString::fromUtf8(variant.keptListCode));
    EXPECT_EQ(first[TEmplData::colComment], QStringLiteral("ДЕТИ"));
    const QStringList teacher = read.lines[1].split(QLatin1Char('\t'));
    EXPECT_EQ(teacher[TEmplData::colCode], QStringLiteral("27-ПД"));
    EXPECT_EQ(teacher[TEmplData::colRate], QStringLiteral("1"));
    EXPECT_EQ(teacher[TEmplData::colTeacherHours], QString::fromUtf8(variant.teacherHours));
    // Teacher hours go to their own cell, so the months-or-hours cell stays empty under 27-ПД.
    EXPECT_EQ(teacher[TEmplData::colMonthsOrHours], QString());
    EXPECT_EQ(teacher[TEmplData::colListCode], QString());
}

// The first kind clears the list code, while the other two keep it. Only the third rounds 7.333…
// up to 7.34.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ServicePeriodVariants,
    ::testing::Values(VariantCase{"СВЕДЕНИЯ_О_СУММЕ_ВЫПЛАТ_И_СТРАХОВОМ_СТАЖЕ_ЗЛ", "7.33", ""},
                      VariantCase{"СВЕДЕНИЯ_О_СУММЕ_ВЫПЛАТ_О_СТРАХОВЫХ_ВЗНОСАХ_И_СТРАХОВОМ_СТАЖЕ_ЗЛ", "7.33", "1010100а"},
                      VariantCase{"СВЕДЕНИЯ_О_СТРАХОВЫХ_ВЗНОСАХ_И_СТРАХОВОМ_СТАЖЕ_ЗЛ", "7.34", "1010100а"}));

// Unlike 27-ПД, the hours under 27-ГД split into the months-or-hours cell (120) and the
// days-or-minutes cell (15). The teacher-hours cell stays empty.
TEST(NamedReaders, HoursOfAnOrdinaryBasisGoToTheMonthsColumn)
{
    TestHome home;
    const QString content = QStringLiteral(
        "<СтажевыйПериод><ДатаНачалаПериода>01.01.2015</ДатаНачалаПериода><ДатаКонцаПериода>31.12.2015</ДатаКонцаПериода><ЛьготныйСтаж><ОсобенностиУчета><ВыслугаЛет>"
        "<ОснованиеВЛ>27-ГД</ОснованиеВЛ><ВыработкаВчасах><Часы>120</Часы><Минуты>15</Минуты></ВыработкаВчасах></ВыслугаЛет></ОсобенностиУчета>"
        "</ЛьготныйСтаж></СтажевыйПериод>");
    const ReadRows read = readIs(file2016(home, "СВЕДЕНИЯ_О_СТРАХОВЫХ_ВЗНОСАХ_И_СТРАХОВОМ_СТАЖЕ_ЗЛ", content));
    ASSERT_EQ(read.lines.size(), 1);
    const QStringList row = read.lines[0].split(QLatin1Char('\t'));
    EXPECT_EQ(row[TEmplData::colMonthsOrHours], QStringLiteral("120"));
    EXPECT_EQ(row[TEmplData::colDaysOrMinutes], QStringLiteral("15"));
    EXPECT_EQ(row[TEmplData::colTeacherHours], QString());
}

// Every element carries the ns prefix, bound to kOlderSchemasUri. The file has no ФИО, so cells 1
// to 3 are empty and the code follows three tabs after the number.
TEST(NamedReaders, APrefixedFileIsReadInTheOlderSchemasNamespace)
{
    TestHome home;
    const QString xml = QStringLiteral(
        "<?xml version=\"1.0\"?><ns:ФайлКЦВ xmlns:ns=\"%1\"><ns:ТипДокумента>ИС_СЗВ-4-1</ns:ТипДокумента>"
        "<ns:ИС_СЗВ-4-1><ns:СтраховойНомер>112-233-445 95</ns:СтраховойНомер><ns:ВсеПериодыРаботы><ns:ПериодРаботы>"
        "<ns:ОсновнаяСтрока><ns:ДатаНачалаПериода>01.01.2015</ns:ДатаНачалаПериода><ns:ДатаКонцаПериода>31.12.2015"
        "</ns:ДатаКонцаПериода><ns:ОсобенностиУчета><ns:ОсобыеУсловияТруда><ns:ОснованиеОУТ>27-1</ns:ОснованиеОУТ>"
        "</ns:ОсобыеУсловияТруда></ns:ОсобенностиУчета></ns:ОсновнаяСтрока></ns:ПериодРаботы></ns:ВсеПериодыРаботы>"
        "</ns:ИС_СЗВ-4-1></ns:ФайлКЦВ>")
                            .arg(QString::fromUtf8(Records2016Reader::kOlderSchemasUri));
    const ReadRows read = readIs(home.writeFile(QStringLiteral("p.xml"), xml.toUtf8()));
    ASSERT_TRUE(read.result.ok()) << read.result.message.toStdString();
    ASSERT_EQ(read.lines.size(), 1);
    EXPECT_TRUE(read.lines[0].startsWith(QStringLiteral("112-233-445 95\t\t\t\t27-1")));
}

// Four files refused before any row is delivered. A root that holds no list data is Refused.
// ФайлКЦВ without ТипДокумента is Failed. A document type other than the four accepted is Refused,
// and the message names the type found. Unclosed XML is Failed with a parse error.
TEST(NamedReaders, RefusalsOfFilesUpTo2016)
{
    TestHome home;
    struct Case
    {
        QString xml;
        NamedReadResult::Kind kind;
        QString messageStart;
    };
    const std::vector<Case> cases{
        {QStringLiteral("<Перечень/>"), NamedReadResult::Kind::Refused,
         QStringLiteral("Файл не содержит сведений, на основании которых можно сформировать поименный список")},
        {QStringLiteral("<ФайлКЦВ><ИС_СЗВ-4-1/></ФайлКЦВ>"), NamedReadResult::Kind::Failed,
         QStringLiteral("Невозможно определить тип загружаемых сведений\n\r(не найден тег")},
        {QStringLiteral("<ЭДКЦВ><ТипДокумента>РСВ-2</ТипДокумента></ЭДКЦВ>"), NamedReadResult::Kind::Refused,
         QStringLiteral("Тип документов в указанном Вами файле неподходящий.\n\rТребуется ИС СЗВ-4-1 или СЗВ-6-1 или "
                        "СЗВ-6-4 или РСВ-1, в файле - РСВ-2")},
        {QStringLiteral("<ФайлКЦВ><ТипДокумента>ИС_СЗВ-4-1</ТипДокумента><ИС_СЗВ-4-1>"),
         NamedReadResult::Kind::Failed, QStringLiteral("При анализе файла произошла ошибка:\n\r")},
    };
    for (const Case &c : cases) {
        const ReadRows read = readIs(home.writeFile(QStringLiteral("r.xml"), c.xml.toUtf8()));
        EXPECT_EQ(read.result.kind, c.kind) << c.xml.toStdString();
        EXPECT_TRUE(read.result.message.startsWith(c.messageStart)) << read.result.message.toStdString();
        EXPECT_TRUE(read.lines.isEmpty());
    }
}

TEST(NamedReaders, ABadTeacherHourStopsTheReadingAndKeepsTheRowsBefore)
{
    TestHome home;
    const QString content = QStringLiteral(
        "<СтажевыйПериод><ДатаНачалаПериода>01.01.2015</ДатаНачалаПериода><ДатаКонцаПериода>31.12.2015</ДатаКонцаПериода><ЛьготныйСтаж><ОсобенностиУчета><ВыслугаЛет><ОснованиеВЛ>27-ГД"
        "</ОснованиеВЛ></ВыслугаЛет>"
        "</ОсобенностиУчета></ЛьготныйСтаж></СтажевыйПериод>"
        "<СтажевыйПериод><ЛьготныйСтаж><ОсобенностиУчета><ВыслугаЛет><ОснованиеВЛ>27-ПД</ОснованиеВЛ>"
        "<ВыработкаВчасах><Часы>7,5</Часы></ВыработкаВчасах></ВыслугаЛет></ОсобенностиУчета></ЛьготныйСтаж>"
        "</СтажевыйПериод>");
    const ReadRows read = readIs(file2016(home, "СВЕДЕНИЯ_О_СТРАХОВЫХ_ВЗНОСАХ_И_СТРАХОВОМ_СТАЖЕ_ЗЛ", content));
    EXPECT_EQ(read.result.kind, NamedReadResult::Kind::Failed);
    EXPECT_TRUE(read.result.message.contains(QStringLiteral("'7,5'"))) << read.result.message.toStdString();
    EXPECT_TRUE(read.result.message.contains(QStringLiteral("элемент Часы, строка 1")));
    ASSERT_EQ(read.lines.size(), 1);
    EXPECT_TRUE(read.lines[0].contains(QStringLiteral("27-ГД")));
}

TEST(NamedReaders, The2017FormMergesSplitsAndCountsAsItsRulesSay)
{
    // The sample file's rows are compared in order, so splitting and merging must also keep the
    // row order given here.
    const ReadRows read = readIs(dataFile("КЦВ_СЗВ-СТАЖ_sample.xml"));
    ASSERT_TRUE(read.result.ok()) << read.result.message.toStdString();
    // Columns as used below: 11 is months, 12 is days, 15 and 21 are marks, and 16 is teacher
    // hours. The 2017 rows carry "0" in 11 and 12 where no count is given.
    const QStringList expected{
        // same codes: one row, rates added, months and days added
        line({{0, "112-233-445 95"}, {1, "Иванов"}, {2, "Иван"}, {3, "Иванович"}, {4, "27-1"}, {5, "01.01.2023"},
              {6, "30.06.2023"}, {7, "1010100а-1753а"}, {8, "27-ГД"}, {9, "0.75"}, {11, "3"}, {12, "15"}, {21, "СЕЗОН"}}),
        // another list code: a row of its own, before the period's own row
        line({{0, "112-233-445 95"}, {1, "Иванов"}, {2, "Иван"}, {3, "Иванович"}, {4, "27-2"}, {5, "01.07.2023"},
              {6, "31.12.2023"}, {7, "2020000а-1753б"}, {11, "0"}, {12, "0"}}),
        line({{0, "112-233-445 95"}, {1, "Иванов"}, {2, "Иван"}, {3, "Иванович"}, {4, "27-2"}, {5, "01.07.2023"},
              {6, "31.12.2023"}, {7, "2010100а-1753а"}, {11, "0"}, {12, "0"}, {15, "СЕЛО"}}),
        // 27-ГД and 27-СМ: two rows
        line({{0, "123-456-789 64"}, {1, "Петрова"}, {2, "Анна"}, {5, "01.02.2023"}, {6, "31.03.2023"}, {8, "27-СМ"},
              {9, "0.5"}, {11, "0"}, {12, "0"}}),
        line({{0, "123-456-789 64"}, {1, "Петрова"}, {2, "Анна"}, {5, "01.02.2023"}, {6, "31.03.2023"}, {8, "27-ГД"},
              {9, "1"}, {11, "0"}, {12, "0"}}),
        // the first element without basis but with days: worked time actually counted
        line({{0, "123-456-789 64"}, {1, "Петрова"}, {2, "Анна"}, {4, "27-5"}, {5, "01.04.2023"}, {6, "30.04.2023"},
              {11, "0"}, {12, "12"}, {21, "ФАКТИЧЕСКИ-ОТРАБОТАННОЕ-ВРЕМЯ"}}),
        line({{0, "123-456-789 64"}, {1, "Петрова"}, {2, "Анна"}, {5, "01.05.2023"}, {6, "31.05.2023"}, {8, "27-ПД"},
              {9, "1"}, {11, "0"}, {12, "0"}, {16, "7.5"}}),
    };
    EXPECT_EQ(read.lines, expected);
}

TEST(NamedReaders, The2017FormIsRefusedForAnUnsupportedKindOrSubformat)
{
    TestHome home;
    // A СЗВ-КОРР form with ОДВ-1 Тип 1, named as such, is refused for its form kind.
    const QByteArray korr = QStringLiteral("<ЭДКЦВ xmlns=\"urn:a\" xmlns:АФ=\"urn:b\"><СЗВ-КОРР/><ОДВ-1><Тип>1</Тип></ОДВ-1>"
                                           "</ЭДКЦВ>")
                                .toUtf8();
    const NewPdReader::Result refusedKind = NewPdReader::LoadFromNewPD(home.writeFile(QStringLiteral("КЦВ_СЗВ-КОРР.xml"), korr));
    EXPECT_EQ(refusedKind.failure, QStringLiteral("Тип формы документа не поддерживается"));
    // The same bytes give a different failure by name alone. Under a СЗВ-СТАЖ name, Тип 0 without
    // a form element leaves the subformat unknown; under any other name the document type itself
    // is unknown.
    const QByteArray noSubformat = QStringLiteral("<ЭДКЦВ xmlns=\"urn:a\"><ОДВ-1><Тип>0</Тип></ОДВ-1></ЭДКЦВ>").toUtf8();
    EXPECT_EQ(NewPdReader::LoadFromNewPD(home.writeFile(QStringLiteral("КЦВ_СЗВ-СТАЖ.xml"), noSubformat)).failure,
              QStringLiteral("Не удалось распознать подвид формата ИС, действующего с 2017 года"));
    EXPECT_EQ(NewPdReader::LoadFromNewPD(home.writeFile(QStringLiteral("КЦВ_другое.xml"), noSubformat)).failure,
              QStringLiteral("Не удалось определить тип документа"));
}

TEST(NamedReaders, ABadDateIn2017StopsWithTheElementNamed)
{
    TestHome home;
    const QByteArray xml = QStringLiteral(
        "<ЭДКЦВ xmlns=\"urn:a\" xmlns:УТ=\"urn:t\" xmlns:ИС=\"urn:i\" xmlns:АФ=\"urn:f\"><СЗВ-СТАЖ>\n"
        "<ЗЛ><СНИЛС>1</СНИЛС><СтажевыйПериод><ИС:Период><УТ:С>2023-01-01</УТ:С></ИС:Период><ИС:ЛьготныйСтаж><ИС:ОУТ>"
        "<ИС:Код>27-1</ИС:Код></ИС:ОУТ></ИС:ЛьготныйСтаж></СтажевыйПериод></ЗЛ>\n"
        "<ЗЛ><СНИЛС>2</СНИЛС><СтажевыйПериод><ИС:Период><УТ:С>01.02.2023</УТ:С></ИС:Период></СтажевыйПериод></ЗЛ>\n"
        "</СЗВ-СТАЖ><ОДВ-1><Тип>0</Тип></ОДВ-1></ЭДКЦВ>")
                             .toUtf8();
    const NewPdReader::Result result = NewPdReader::LoadFromNewPD(home.writeFile(QStringLiteral("КЦВ_СЗВ-СТАЖ_bad.xml"), xml));
    EXPECT_EQ(result.failure, QStringLiteral("'01.02.2023' не является правильной датой вида ГГГГ-ММ-ДД (элемент С, строка 3)"));
    // The record finished before the bad date is returned with the failure. Its ISO date reappears
    // as 01.01.2023.
    ASSERT_EQ(result.records.size(), 1u);
    EXPECT_EQ(result.records[0].PeriodStart, QStringLiteral("01.01.2023"));
    EXPECT_EQ(result.records[0].FirstBase, QStringLiteral("27-1"));
}

TEST(NamedReaders, Efs1GivesClassesTeacherHoursAndBirthDates)
{
    // Every row repeats the birth date in cell 19. The working-conditions class from utClass goes
    // to cell 17, teacher hours to 16, and marks to 15.
    const ReadRows read = readIs(dataFile("ПФР_000-000-000001_000001_ЕФС-1_sample.xml"));
    ASSERT_TRUE(read.result.ok()) << read.result.message.toStdString();
    const QStringList expected{
        line({{0, "112-233-445 95"}, {1, "Сидоров"}, {2, "Пётр"}, {3, "Ильич"}, {4, "27-1"}, {5, "01.01.2023"},
              {6, "31.03.2023"}, {7, "1010100а-1753а"}, {11, "3"}, {12, "0"}, {15, "РКС"}, {17, "В3.2"}, {19, "15.03.1970"}}),
        line({{0, "112-233-445 95"}, {1, "Сидоров"}, {2, "Пётр"}, {3, "Ильич"}, {4, "27-2"}, {5, "01.04.2023"},
              {6, "30.06.2023"}, {8, "27-ПД"}, {9, "1"}, {16, "7.33"}, {17, "О4"}, {19, "15.03.1970"}}),
        line({{0, "112-233-445 95"}, {1, "Сидоров"}, {2, "Пётр"}, {3, "Ильич"}, {4, "27-3"}, {5, "01.07.2023"},
              {6, "30.09.2023"}, {19, "15.03.1970"}}),
    };
    EXPECT_EQ(read.lines, expected);
}

TEST(NamedReaders, Efs1WorkingConditionsClasses)
{
    // "3.2" gets the prefix В and "4" gets О. Class "2" and an empty class both give an empty
    // string.
    EXPECT_EQ(Efs1Reader::utClass(QStringLiteral("3.2")), QStringLiteral("В3.2"));
    EXPECT_EQ(Efs1Reader::utClass(QStringLiteral("4")), QStringLiteral("О4"));
    EXPECT_EQ(Efs1Reader::utClass(QStringLiteral("2")), QString());
    EXPECT_EQ(Efs1Reader::utClass(QString()), QString());
}

TEST(NamedReaders, TextLinesTakeTheirFieldsByTheQuotingRules)
{
    struct Case
    {
        const char *line;
        std::vector<std::pair<int, const char *>> cells;
        const char *subdivNum;
        const char *section;
    };
    // The text order differs from the column order. Text fields 7 and 8 ("12", "Участок 1") go to
    // subdivNum and sectionName. Field 9 "27-1 27-ГД" splits into cells 4 and 8. "1" in field 13
    // becomes the rate in cell 9, "РКС" in the last field goes to cell 15, and "3.1" in field 12
    // goes to cell 17.
    const std::vector<Case> cases{
        {"112-233-445 95,Иванов,Иван,Иванович,01.01.2023,31.12.2023,12,Участок 1,27-1 27-ГД,1010100а,Слесарь,3.1,1,2,3,"
         "01.01.2030,прим,г. Город,15.03.1970,+,СЕЗОН,РКС",
         {{0, "112-233-445 95"}, {1, "Иванов"}, {4, "27-1"}, {8, "27-ГД"}, {7, "1010100а"}, {10, "Слесарь"}, {17, "3.1"},
          {9, "1"}, {11, "2"}, {12, "3"}, {13, "01.01.2030"}, {14, "прим"}, {18, "г. Город"}, {19, "15.03.1970"},
          {20, "+"}, {21, "СЕЗОН"}, {15, "РКС"}},
         "12", "Участок 1"},
        // one code only; a quoted field with commas and a double quote inside; a mark other than "+"
        {"112-233-445 95,\"Петров, \"младший\"\",Пётр,,01.01.2023,31.12.2023,,, 27-2,,,,,,,,,,,да",
         {{1, "Петров, 'младший'"}, {2, "Пётр"}, {4, "27-2"}, {8, ""}, {20, ""}}, "", ""},
        // the address held a comma: joined back, the birth date is the next field
        {"112-233-445 95,А,Б,В,01.01.2023,31.12.2023,,,27-1,,,,,,,,, \"г. Город, ул. Длинная\",15.03.1970",
         {{18, "'г. Город',ул. Длинная"}, {19, "15.03.1970"}}, "", ""},
    };
    for (const Case &c : cases) {
        const std::optional<TextListReader::Row> row = TextListReader::parseLine(QString::fromUtf8(c.line));
        ASSERT_TRUE(row.has_value()) << c.line;
        const QStringList cells = row->data.cells();
        for (const auto &[column, text] : c.cells)
            EXPECT_EQ(cells[column], QString::fromUtf8(text)) << c.line << " column " << column;
        EXPECT_EQ(row->subdivNum, QString::fromUtf8(c.subdivNum));
        EXPECT_EQ(row->sectionName, QString::fromUtf8(c.section));
    }
}

TEST(NamedReaders, TextLinesOfTheWrongShapeAreRefused)
{
    // Rejected: a number without dashes, even with seven fields. Also rejected: only five fields.
    EXPECT_FALSE(TextListReader::parseLine(QStringLiteral("11223344595,Иванов,Иван,Иванович,01.01.2023,31.12.2023,1")));
    EXPECT_FALSE(TextListReader::parseLine(QStringLiteral("112-233-445 95,Иванов,Иван,Иванович,01.01.2023")));
    // Seven fields, the last empty after the trailing comma, is enough.
    EXPECT_TRUE(TextListReader::parseLine(QStringLiteral("112-233-445 95,Иванов,Иван,Иванович,01.01.2023,31.12.2023,")));
}

TEST(NamedReaders, TextFilesAreReadInWindows1251OrInUtf8WithItsMark)
{
    TestHome home;
    const QString text = QStringLiteral("112-233-445 95,Иванов,Иван,Иванович,01.01.2023,31.12.2023,,,27-1\r\n\r\n"
                                        "123-456-789 64,Ёлкина,Анна,,01.01.2023,31.12.2023,,,27-2\r\n");
    // Both encodings give the same two surnames, and the blank line between them gives no row.
    for (const QByteArray &bytes : {Cp1251::encode(text), QByteArray("\xEF\xBB\xBF") + text.toUtf8()}) {
        QStringList surnames;
        const NamedReadResult result =
            TextListReader([&](TextListReader::Row &&row) { surnames << row.data.Surname; })
                .read(home.writeFile(QStringLiteral("list.txt"), bytes));
        EXPECT_TRUE(result.ok());
        EXPECT_EQ(surnames, (QStringList{QStringLiteral("Иванов"), QStringLiteral("Ёлкина")}));
    }
}

TEST(NamedReaders, ATextLineOfTheWrongShapeStopsTheReadingAfterTheRowsBefore)
{
    TestHome home;
    const QString text = QStringLiteral("112-233-445 95,Иванов,Иван,Иванович,01.01.2023,31.12.2023,,,27-1\n"
                                        "11223344595,Петров,Пётр,,01.01.2023,31.12.2023,,,27-2\n"
                                        "123-456-789 64,Ёлкина,Анна,,01.01.2023,31.12.2023,,,27-2\n");
    QStringList surnames;
    const NamedReadResult result = TextListReader([&](TextListReader::Row &&row) { surnames << row.data.Surname; })
                                       .read(home.writeFile(QStringLiteral("list.txt"), Cp1251::encode(text)));
    EXPECT_EQ(result.kind, NamedReadResult::Kind::Failed);
    EXPECT_EQ(result.message, QStringLiteral("Выбранный Вами файл не соответствует требуемому формату (подробности в "
                                             "руководстве пользователя, п. 6.2).\nСтрока 2: строка должна начинаться "
                                             "со страхового номера вида XXX-XXX-XXX XX и запятой и содержать не меньше "
                                             "семи полей через запятую.\n\rСодержимое строки: 11223344595,Петров,Пётр,,"
                                             "01.01.2023,31.12.2023,,,27-2"));
    EXPECT_EQ(surnames, QStringList{QStringLiteral("Иванов")});
}
