// Storing the rows of a named-list import, the import window's decisions, the command line and a
// round trip from a text file to a checked Перечень file.
#include "cli_test_support.h"
#include "db_test_support.h"
#include "session_test_lists.h"

#include "app/Cp1251.h"
#include "db/ListLoader.h"
#include "db/ListStore.h"
#include "db/SqliteConnection.h"
#include "named/NameListImport.h"
#include "named/NameListStore.h"
#include "named/OtherListCopy.h"

#include <QDir>

namespace {
// Builds a row with a fixed name "Иван", list code 2010100а and a profession of a single space,
// the same as the fixture period's post.
TEmplData row(const char *insNum, const char *surname, const char *code, const char *start, const char *finish)
{
    TEmplData data;
    data.InsNum = QString::fromUtf8(insNum);
    data.Surname = QString::fromUtf8(surname);
    data.Name = QStringLiteral("Иван");
    data.Code = QString::fromUtf8(code);
    data.Start = QString::fromUtf8(start);
    data.Finish = QString::fromUtf8(finish);
    data.ListCode = QStringLiteral("2010100а");
    data.Profession = QStringLiteral(" ");
    return data;
}

// A list with two subdivisions; the first has a position "Сварщик" of list code 2010100а, bases
// 27-2 and 27-ГД, and an employee 112-233-445 95 with a period 01.01.2023-31.03.2023.
class NamedStoreTest : public DbTest
{
protected:
    // Saves a list of two subdivisions, then points a fresh NameListImport at it. The welding
    // subdivision gets a second basis and a known employee period; the other has no employees.
    void SetUp() override
    {
        DbTest::SetUp();
        TTheList list = generalDataOfTestList();
        TSubdivision welding = cleanSubdivision();
        // The position's second basis, so rows with 27-ГД are accepted there.
        welding.pos[0].basis[1] = QStringLiteral("27-ГД");
        welding.empl[0].workPeriod[0].period = TPeriod(QStringLiteral("01.01.2023"), QStringLiteral("31.03.2023"));
        // A one-space post, the same as the rows from row() carry.
        welding.empl[0].workPeriod[0].post = QStringLiteral(" ");
        list.subdiv.push_back(welding);
        TSubdivision other = faultySubdivision();
        // Without employees here, a matching insurance number in this subdivision counts as a new
        // employee.
        other.empl.clear();
        list.subdiv.push_back(other);
        NullProgress progress;
        // saveListToDB fills list.list_id, which is read right after.
        ListStore(db()).saveListToDB(list, QString(), progress);
        listId = list.list_id;
        import = std::make_unique<NameListImport>(db());
        import->reset(listId);
    }

    // The import hands out its subdivisions as const; the cast lets a test add rows to them
    // directly. In the import's order index 1 is the welding subdivision and index 0 the other.
    TNameListOnSubdiv &subdiv(int index) { return const_cast<TNameListOnSubdiv &>(import->subdivs()[static_cast<size_t>(index)]); }

    // Clears the protocol and then collects every line the store reports, so each test sees only
    // its own run. The year is the reporting year the row dates are moved into.
    bool store(const QString &year = QStringLiteral("2023"))
    {
        protocol.clear();
        NullProgress progress;
        return NameListStore(db()).store(import->subdivs(), year, [&](const QString &line) { protocol << line; }, progress);
    }

    // Returns the chosen columns of every period matching the condition, ordered by period_id.
    // Cells are joined by '|' with SQL NULL shown as "NULL", and rows are joined by '\n'. Both
    // arguments are pasted into the SQL verbatim.
    QString periodColumns(const QString &columns, const QString &where)
    {
        auto query = db().prepare(QStringLiteral("select %1 from WorkPeriod wp join Employee e on e.empl_id = wp.empl_id "
                                                 "where %2 order by wp.period_id")
                                      .arg(columns, where));
        QStringList rows;
        while (query->next()) {
            QStringList cells;
            for (int column = 0; column < query->columnCount(); ++column)
                cells << (query->isNull(column) ? QStringLiteral("NULL") : query->text(column));
            rows << cells.join(QLatin1Char('|'));
        }
        return rows.join(QLatin1Char('\n'));
    }

    // Set from the saved list in SetUp.
    int listId = -1;
    std::unique_ptr<NameListImport> import;
    // Protocol lines of the last store() call.
    QStringList protocol;
};
}

TEST_F(NamedStoreTest, SubdivisionsAreOfferedByNameWithTheirSections)
{
    ASSERT_EQ(import->subdivs().size(), 2u);
    // A caption is "(number) name", followed by ", section" when the subdivision has one.
    EXPECT_EQ(import->subdivs()[0].caption(), QStringLiteral("(2) , Участок 1"));
    EXPECT_EQ(import->subdivs()[1].caption(), QStringLiteral("(1) Сварочный цех"));
}

// The first row repeats the stored period once its year is moved to 2023, so it is skipped. The
// second is stored with a warning that its dates were moved.
TEST_F(NamedStoreTest, AKnownEmployeeGetsNewPeriodsAndAPresentPeriodIsSkipped)
{
    subdiv(1).AddEmployee(row("112-233-445 95", "Петров", "27-2", "01.01.2020", "31.03.2020"));
    subdiv(1).AddEmployee(row("112-233-445 95", "Петров", "27-2", "01.04.2020", "30.06.2020"));
    ASSERT_TRUE(store());
    // Both periods go to the one existing employee rather than a new one.
    EXPECT_EQ(count(QStringLiteral("select count(*) from Employee where num = '112-233-445 95'")), 1);
    // The protocol opens with a line for each subdivision, in the import's order.
    EXPECT_EQ(protocol, (QStringList{QStringLiteral("Подразделение (2) , Участок 1"), QStringLiteral("Подразделение (1) Сварочный цех"),
                                     QStringLiteral("Работник 112-233-445 95 Петров, период работы 01.01.2023-31.03.2023 пропущен, "
                                                    "так как подобные данные в подразделении уже есть"),
                                     QStringLiteral("Работник 112-233-445 95 Петров, период работы 01.04.2023-30.06.2023 загружен"),
                                     // the year of the period is moved into the reporting year, and said so
                                     QStringLiteral("- [Предупреждение] Работник 112-233-445 95 Петров, период работы "
                                                    "01.04.2023-30.06.2023: в файле период 01.04.2020-30.06.2020, его даты "
                                                    "перенесены в 2023 год")}));
    // A condition of "1" selects every period.
    EXPECT_EQ(periodColumns(QStringLiteral("begDate, endDate"), QStringLiteral("1")),
              QStringLiteral("01.01.2023|31.03.2023\n01.04.2023|30.06.2023"));
}

// Employees are matched only within their subdivision, so the same number in the other one creates
// a second employee.
TEST_F(NamedStoreTest, TheEmployeeIsLookedUpOnlyInItsSubdivision)
{
    subdiv(0).AddEmployee(row("112-233-445 95", "Петров", "27-2", "01.01.2023", "31.03.2023"));
    ASSERT_TRUE(store());
    EXPECT_EQ(count(QStringLiteral("select count(*) from Employee where num = '112-233-445 95'")), 2);
}

// 29.02.2020 moved into 2023 becomes 28.02.2023, since 2023 has no leap day. Zero counts and an
// empty Rate are stored as NULL, and "+" becomes fired = 1. With Code empty only AddCode is
// stored. Case-mangled "сВАРЩИК" is stored as the position's own spelling. The row with UtClass
// set also gets dopTariff "ДТ".
TEST_F(NamedStoreTest, LeapDayOnlyCodeProfessionAndEmptyCountsAreStoredAsTheRulesSay)
{
    TEmplData leap = row("123-456-789 64", "Ёлкина", "", "29.02.2020", "29.02.2020");
    leap.AddCode = QStringLiteral("27-2");
    leap.MonthsOrHours = QStringLiteral("0");
    leap.DaysOrMinutes = QStringLiteral("0");
    leap.UtClass = QStringLiteral("В3.1");
    leap.FiredInNextPeriod = QStringLiteral("+");
    TEmplData profession = row("123-456-789 65", "Орлов", "27-ГД", "01.01.2023", "31.01.2023");
    profession.AddCode = QStringLiteral("27-2");
    profession.Profession = QStringLiteral("сВАРЩИК");
    profession.Rate = QStringLiteral("0.5");
    profession.MonthsOrHours = QStringLiteral("3");
    subdiv(1).AddEmployee(leap);
    subdiv(1).AddEmployee(profession);
    ASSERT_TRUE(store());
    EXPECT_EQ(periodColumns(QStringLiteral("e.fired, begDate, endDate, post, post_staff, factMH, factDM, rate, utClass, dopTariff, "
                                           "(select group_concat(name, ',') from PrivilegeBasis pb where pb.period_id = wp.period_id)"),
                            QStringLiteral("e.num like '123-456-789%'")),
              QStringLiteral("1|28.02.2023|28.02.2023| | |NULL|NULL|NULL|В3.1|ДТ|27-2\n"
                             "0|01.01.2023|31.01.2023|Сварщик|Сварщик|3|NULL|0.5|NULL|NULL|27-ГД,27-2"));
}

// The second row's "0,5" is not accepted at storing, unlike the sheet reader, which turns the
// comma into a point.
TEST_F(NamedStoreTest, AFailureHalfWayStoresNothingAndSaysSo)
{
    subdiv(1).AddEmployee(row("123-456-789 64", "Ёлкина", "27-2", "01.01.2023", "31.01.2023"));
    TEmplData bad = row("123-456-789 65", "Орлов", "27-2", "01.02.2023", "28.02.2023");
    bad.Rate = QStringLiteral("0,5");
    subdiv(1).AddEmployee(bad);
    // Counts before storing, to show afterwards that the valid first row was not kept either.
    const int employees = count(QStringLiteral("select count(*) from Employee"));
    const int periods = count(QStringLiteral("select count(*) from WorkPeriod"));
    EXPECT_FALSE(store());
    EXPECT_EQ(count(QStringLiteral("select count(*) from Employee")), employees);
    EXPECT_EQ(count(QStringLiteral("select count(*) from WorkPeriod")), periods);
    // The last protocol line names the bad value and the row, and says nothing of the run was
    // saved.
    EXPECT_EQ(protocol.last(), QStringLiteral("- Загрузка прервана: '0,5' не является правильным числом (Работник "
                                              "123-456-789 65 Орлов, период работы 01.02.2023-28.02.2023). Ни одна запись этой "
                                              "загрузки не сохранена."));
}

// Fields 7 and 8 of each text line are subdivision number and section. Number 1 and number 2 with
// "участок 1" find a subdivision; 9 matches none, so that row stays among the found rows.
TEST_F(NamedStoreTest, RowsMoveBetweenTheFoundAndTheAssignedUpToAnEmptyNumber)
{
    const QString text = QStringLiteral("112-233-445 95,Петров,Иван,,01.01.2023,31.12.2023,1,,27-2\n"
                                        "123-456-789 64,Ёлкина,Анна,,01.01.2023,31.12.2023,9,,27-2\n"
                                        "123-456-789 65,Орлов,Олег,,01.01.2023,31.12.2023,2,участок 1,27-2\n");
    // An empty message list means the file was read without complaints.
    EXPECT_TRUE(import->loadFromFile(m_home.writeFile(QStringLiteral("l.txt"), Cp1251::encode(text))).empty());
    EXPECT_EQ(import->addedEmplCount(), 2);
    EXPECT_EQ(import->placedInformation(),
              QStringLiteral("На основе информации из файла было автоматически определено подразделение для 2 работника(ов)"));
    ASSERT_EQ(import->found().size(), 1u);
    EXPECT_EQ(import->subdivs()[0].EmplDatas.at(0).Surname, QStringLiteral("Орлов"));
    EXPECT_EQ(import->subdivs()[1].EmplDatas.at(0).Surname, QStringLiteral("Петров"));

    import->add({0}, 0);
    EXPECT_TRUE(import->found().empty());
    ASSERT_EQ(import->subdivs()[0].EmplDatas.size(), 2u);
    EXPECT_EQ(import->subdivs()[0].EmplDatas[1].Profession, QStringLiteral(" "));
    import->remove({0, 1}, 0);
    EXPECT_EQ(import->subdivs()[0].EmplDatas.size(), 0u);
    ASSERT_EQ(import->found().size(), 2u);
    EXPECT_EQ(import->found()[0].Surname, QStringLiteral("Ёлкина"));
    EXPECT_EQ(import->found()[1].Surname, QStringLiteral("Орлов"));
}

// anyAssigned() is true while any subdivision holds a row. Rows only read into the found list do
// not count.
TEST_F(NamedStoreTest, LoadingIsOfferedExactlyWhileSomeSubdivisionHasRows)
{
    const QString text = QStringLiteral("112-233-445 95,Петров,Иван,,01.01.2023,31.12.2023,,,27-2\n"
                                        "123-456-789 64,Ёлкина,Анна,,01.01.2023,31.12.2023,,,27-2\n");
    import->loadFromFile(m_home.writeFile(QStringLiteral("l.txt"), Cp1251::encode(text)));
    EXPECT_TRUE(import->anythingRead());
    EXPECT_FALSE(import->anyAssigned()) << "rows only read are not stored";
    import->add({0, 1}, 1);
    ASSERT_TRUE(import->found().empty());
    EXPECT_TRUE(import->anyAssigned()) << "every row moved down";
    import->remove({1}, 1);
    EXPECT_TRUE(import->anyAssigned()) << "one row left in the subdivision";
    import->remove({0}, 1);
    EXPECT_FALSE(import->anyAssigned()) << "every row moved back up";

    const QString placed = QStringLiteral("123-456-789 65,Орлов,Олег,,01.01.2023,31.12.2023,1,,27-2\n");
    import->loadFromFile(m_home.writeFile(QStringLiteral("p.txt"), Cp1251::encode(placed)));
    ASSERT_EQ(import->addedEmplCount(), 1);
    EXPECT_TRUE(import->anyAssigned()) << "a row the reader placed by itself";
}

// A year is exactly four ASCII digits once surrounding spaces are trimmed; a letter O, full-width
// digits or trailing text fail.
TEST(NamedImportYear, OnlyFourDigitsAreAYear)
{
    struct Case
    {
        const char *typed;
        std::optional<QString> year;
    };
    for (const Case &c : {Case{"2024", QStringLiteral("2024")}, Case{" 2023 ", QStringLiteral("2023")}, Case{"2O24", std::nullopt},
                          Case{"24", std::nullopt}, Case{"20245", std::nullopt}, Case{"", std::nullopt},
                          Case{"2024 г.", std::nullopt}, Case{"２０２４", std::nullopt}})
        EXPECT_EQ(NameListImport::typedYear(QString::fromUtf8(c.typed)), c.year) << c.typed;
}

// search() returns the index of the first found row, from the start index on, where every
// non-empty field is a case-sensitive prefix of the row's value.
TEST_F(NamedStoreTest, SearchFindsTheFirstRowEveryFieldBegins)
{
    const QString text = QStringLiteral("112-233-445 95,Петров,Иван,,01.01.2023,31.12.2023,,,27-2\n"
                                        "112-233-446 96,Петрова,Анна,,01.01.2023,31.12.2023,,,27-2\n");
    import->loadFromFile(m_home.writeFile(QStringLiteral("l.txt"), Cp1251::encode(text)));
    using Search = NameListImport::Search;
    EXPECT_EQ(import->search(Search{QStringLiteral("112-233-44"), {}, {}, {}}), 0);
    // Starting at index 1 skips row 0, although it matches too.
    EXPECT_EQ(import->search(Search{QStringLiteral("112-233-44"), {}, {}, {}}, 1), 1);
    // Only row 0 matches, and the search does not wrap back to it.
    EXPECT_EQ(import->search(Search{QStringLiteral("112-233-445"), {}, {}, {}}, 1), std::nullopt);
    EXPECT_EQ(import->search(Search{QStringLiteral("112-233-446"), {}, {}, {}}), 1);
    // "Петров" is a prefix of "Петрова", and "А" begins "Анна".
    EXPECT_EQ(import->search(Search{{}, QStringLiteral("Петров"), QStringLiteral("А"), {}}), 1);
    EXPECT_EQ(import->search(Search{{}, QStringLiteral("петров"), {}, {}}), std::nullopt);
    // An empty search matches nothing.
    EXPECT_EQ(import->search(Search{}), std::nullopt);
}

// A separator is appended only when the typed digits end exactly at 3, 6 or 9: '-', '-' then ' '.
// When erasing, the last character is simply removed and nothing is appended.
TEST(NamedImportTyping, TheInsuranceNumberGetsItsSeparatorsWhileTyped)
{
    struct Case
    {
        const char *text;
        bool erasing;
        const char *result;
    };
    for (const Case &c : {Case{"123", false, "123-"}, Case{"123-456", false, "123-456-"}, Case{"123-456-789", false, "123-456-789 "},
                          Case{"123-4", false, "123-4"}, Case{"123", true, "12"}, Case{"123-456", true, "123-45"},
                          Case{"123-456-789", true, "123-456-78"}})
        EXPECT_EQ(NameListImport::typedInsNum(QString::fromUtf8(c.text), c.erasing), QString::fromUtf8(c.result)) << c.text;
    // defaultYear() is the given date's year.
    EXPECT_EQ(NameListImport::defaultYear(QDate(2026, 5, 1)), QStringLiteral("2026"));
}

// The rows' dates take the year typed, so the list's own year is offered: this year's would move
// last year's periods out of the list's reporting period.
TEST_F(NamedStoreTest, TheListsOwnYearIsOfferedForTheRowsDates)
{
    // The assertion keeps the two cases apart: were the list's year 2030, both branches would give
    // the same answer.
    const QString listYear = QString::number(generalDataOfTestList().year.toInt());
    ASSERT_NE(listYear, QStringLiteral("2030"));
    EXPECT_EQ(import->offeredYear(QDate(2030, 2, 1)), listYear);
    import->reset(listId + 1000);
    EXPECT_EQ(import->offeredYear(QDate(2030, 2, 1)), QStringLiteral("2030"));
}

// An empty Перечень gives the reader's own information message, then the one saying it holds no
// rows, and nothing counts as read.
TEST_F(NamedStoreTest, AFileWithoutRowsIsToldAfterTheReadersOwnMessage)
{
    const std::vector<NameListImport::Message> messages =
        import->loadFromIS(m_home.writeFile(QStringLiteral("a.xml"), QByteArray("<Перечень/>")));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].icon, NameListImport::Message::Icon::Information);
    EXPECT_EQ(messages[1].text, QStringLiteral("Данная пачка индивидуальных сведений не содержит ни одного льготника!"));
    EXPECT_FALSE(import->anythingRead());
}

// Only a dragged named list that carries its list may be dropped, and only onto a Subdivision
// target whose first Place field is true and which has fewer than 2 children.
TEST(NamedOtherListCopy, DropsAreAllowedOnlyOntoTargetSubdivisionsWithRoomLeft)
{
    using Kind = OtherListCopy::NodeKind;
    using Place = OtherListCopy::DropPlace;
    struct Case
    {
        Kind dragged;
        bool carriesList;
        Place target;
        bool allowed;
    };
    for (const Case &c : {Case{Kind::NamedList, true, Place{true, Kind::Subdivision, 0}, true},
                          Case{Kind::NamedList, true, Place{true, Kind::Subdivision, 1}, true},
                          Case{Kind::NamedList, true, Place{true, Kind::Subdivision, 2}, false},
                          Case{Kind::NamedList, true, Place{true, Kind::Root, 0}, false},
                          Case{Kind::NamedList, true, Place{true, Kind::NamedList, 0}, false},
                          Case{Kind::NamedList, true, Place{false, Kind::Subdivision, 0}, false},
                          Case{Kind::NamedList, false, Place{true, Kind::Subdivision, 0}, false},
                          Case{Kind::Subdivision, false, Place{true, Kind::Subdivision, 0}, false}})
        EXPECT_EQ(OtherListCopy::canDrop(c.dragged, c.carriesList, c.target), c.allowed)
            << static_cast<int>(c.target.kind) << " " << c.target.children;
}

// Each plan entry pairs a target subdivision id with the subdivision to copy from. Copying welding
// into subdivision 0 and into itself adds two new employees.
TEST_F(NamedStoreTest, CopyingANamedListTwiceMakesIndependentEmployeesBesideThoseThere)
{
    TTheList from;
    NullProgress progress;
    ListLoader(db(), EmployeeOrder::ByName).loadOrgFromDB(listId, ListLoader::allSubdivisions, from, progress);
    // In the loader's order, index 1 is the welding subdivision.
    const TSubdivision &welding = from.subdiv[1];
    ASSERT_EQ(welding.empl.size(), 1u);
    const std::vector<OtherListCopy::PlanEntry> plan{{from.subdiv[0].subdiv_id, &welding}, {welding.subdiv_id, &welding}};
    // The question counts employees over all entries (2), and the number of entries as
    // subdivisions.
    EXPECT_EQ(OtherListCopy::question(plan), QStringLiteral("Загрузить записи о 2 работниках в 2 подразделение(-й)?"));
    OtherListCopy(db()).copy(plan);

    TTheList after;
    ListLoader(db(), EmployeeOrder::ByName).loadOrgFromDB(listId, ListLoader::allSubdivisions, after, progress);
    ASSERT_EQ(after.subdiv[0].empl.size(), 1u);
    ASSERT_EQ(after.subdiv[1].empl.size(), 2u);
    TEmployee copied = after.subdiv[0].empl[0];
    // The copy gets a new key both beside its original and from it.
    EXPECT_NE(copied.empl_id, welding.empl[0].empl_id);
    EXPECT_NE(after.subdiv[1].empl[0].empl_id, after.subdiv[1].empl[1].empl_id);
    // Apart from the keys, the copy is the employee with all its periods and bases.
    TEmployee original = welding.empl[0];
    // Keys are set equal to the original's so that the rest must match field by field.
    copied.empl_id = original.empl_id;
    copied.workPeriod[0].period_id = original.workPeriod[0].period_id;
    copied.workPeriod[0].basisID = original.workPeriod[0].basisID;
    EXPECT_EQ(copied, original);
}

// The window is told of every row the reading refused, with its line; the rows after it are there.
TEST_F(NamedStoreTest, TheRowsRefusedWhileReadingAreShownWithTheirLines)
{
    const QString text = QStringLiteral("112-233-445 95,Петров,Иван,,01.01.2023,31.12.2023,,,27-2\n"
                                        "              ,Безномерный,Иван,,01.01.2023,31.12.2023,,,27-2\n"
                                        "123-456-789 65,Орлов,Олег,,01.07.2023,30.06.2023,,,27-2\n"
                                        "123-456-789 64,Ёлкина,Анна,,01.01.2023,31.12.2023,,,27-2\n");
    const std::vector<NameListImport::Message> messages =
        import->loadFromFile(m_home.writeFile(QStringLiteral("l.txt"), Cp1251::encode(text)));
    // A single Error message gathers the counts and each refused line, separated by "\n\r".
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, NameListImport::Message::Icon::Error);
    EXPECT_EQ(messages[0].text,
              QStringLiteral("Прочитано строк: 4, не принято: 2.\n\r"
                             "- Строка 2 (Безномерный): не указан страховой номер (СНИЛС); строка не загружена\n\r"
                             "- Строка 3 (123-456-789 65 Орлов): окончание периода 30.06.2023 раньше его начала 01.07.2023; "
                             "строка не загружена"));
    // The two accepted rows stay in the found list, in file order.
    ASSERT_EQ(import->found().size(), 2u);
    EXPECT_EQ(import->found()[1].Surname, QStringLiteral("Ёлкина"));
}
