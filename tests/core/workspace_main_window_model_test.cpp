/*
 * Tests MainWindowModel over the test database: counting and picking stored lists, saving general
 * data and refusing a duplicate, mapping period choices to codes, reading the year field, deleting
 * subdivisions and the current list, and carrying a list over to another year. SetUp makes a fresh
 * model for each test, built on the fixture's module and an empty reference data set. The helpers
 * write a whole list straight through ListStore and read employees back through ListLoader. Checks
 * therefore see what the database holds, not what the model reports.
 */
#include "db_test_support.h"

#include "app/AppError.h"
#include "db/ListLoader.h"
#include "db/ListQueries.h"
#include "db/ListStore.h"
#include "model/TReferenceData.h"
#include "workspace/MainWindowModel.h"

namespace {
class MainWindowModelTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A fresh model per test, made only after the base SetUp has run, over m_module and the
        // empty reference member.
        model = std::make_unique<MainWindowModel>(*m_module, reference);
    }

    // Every list made here gets the same registration number. Two lists of one year and period
    // therefore clash unless num is changed, as the first test does. Officials start with off_id
    // -1, and saving gives them an id. bossPK is present but has all its texts empty.
    static TTheList general(const QString &name, const QString &year, int period)
    {
        TTheList list;
        list.num = QStringLiteral("073-001-000001");
        list.name = name;
        list.year = year;
        list.period = period;
        list.listType = QStringLiteral("ИСХОДНЫЙ");
        list.orgType = QStringLiteral("ЧАСТНОЕ");
        list.dir = TOfficial{-1, QStringLiteral("Иванов И.И."), QStringLiteral("Директор"), QStringLiteral("111")};
        list.bossOK = TOfficial{-1, QStringLiteral("Петрова А.А."), QString(), QStringLiteral("222")};
        list.bossPK = TOfficial{-1, QString(), QString(), QString()};
        return list;
    }

    // A stored list of two subdivisions; the first has a working and a dismissed employee.
    int storeWholeList(const QString &year)
    {
        // Period 12 with subdivisions "Цех 1" and "Цех 2". Both employees go into the first one,
        // so the second stays empty.
        TTheList list = general(QStringLiteral("Завод"), year, 12);
        for (const char *num : {"1", "2"}) {
            TSubdivision s;
            s.num = QString::fromLatin1(num);
            s.name = QStringLiteral("Цех ") + s.num;
            list.subdiv.push_back(s);
        }
        // One employee working (fired 0) and one dismissed (fired 1). Both share one number, so
        // later checks tell them apart by surname.
        for (const auto &[fam, fired] : {std::pair{"Работающий", 0}, std::pair{"Уволенный", 1}}) {
            TEmployee e;
            e.num = QStringLiteral("112-233-445 95");
            e.fam = QString::fromUtf8(fam);
            e.fired = fired;
            TWorkPeriod w;
            // The work period spans the whole given year, from 01.01 to 31.12.
            w.period = TPeriod(QStringLiteral("01.01.") + year, QStringLiteral("31.12.") + year);
            w.post = QStringLiteral("Машинист");
            w.list12 = QStringLiteral("23200000-13786");
            w.basis = {QStringLiteral("27-2"), QString(), QString()};
            e.workPeriod.push_back(w);
            list.subdiv.front().empl.push_back(e);
        }
        NullProgress progress;
        // saveListToDB fills list.list_id, which is what the caller gets back.
        ListStore(db()).saveListToDB(list, QStringLiteral("Сохранение данных..."), progress);
        return list.list_id;
    }

    // "surname:fired" of every employee of the stored list.
    QStringList employeesOf(int listId)
    {
        TTheList list;
        NullProgress progress;
        // ByName order means employees come back sorted by surname, and the expected lists in the
        // tests are written in that order.
        ListLoader(db(), EmployeeOrder::ByName).loadOrgFromDB(listId, ListLoader::allSubdivisions, list, progress);
        QStringList employees;
        for (const TSubdivision &s : list.subdiv)
            for (const TEmployee &e : s.empl)
                employees << e.fam + QLatin1Char(':') + QString::number(e.fired);
        return employees;
    }

    TReferenceData reference;
    std::unique_ptr<MainWindowModel> model;
};
}

// An empty database counts 0 lists and has no first list (-1). "Ярмарка" is saved before "Артель",
// yet "Артель" is the first by name. The second list needs its own number, or it would be refused
// as a duplicate.
TEST_F(MainWindowModelTest, TheFirstStoredListByNameIsTheOneShownAtStart)
{
    EXPECT_EQ(model->storedListCount(), 0);
    EXPECT_EQ(model->firstStoredList(), -1);
    TTheList later = general(QStringLiteral("Ярмарка"), QStringLiteral("2023"), 12);
    TTheList earlier = general(QStringLiteral("Артель"), QStringLiteral("2023"), 12);
    earlier.num = QStringLiteral("073-001-000002");
    // An empty string from saveGeneralData means the list was stored without refusal.
    ASSERT_EQ(model->saveGeneralData(later, QDate(2024, 2, 1)), QString());
    ASSERT_EQ(model->saveGeneralData(earlier, QDate(2024, 2, 1)), QString());
    EXPECT_EQ(model->storedListCount(), 2);
    EXPECT_EQ(model->firstStoredList(), earlier.list_id);
}

TEST_F(MainWindowModelTest, SavedGeneralDataMakeTheListCurrentAndADuplicateNewListIsRefused)
{
    TTheList shown = general(QStringLiteral("Завод"), QStringLiteral("2023"), 9);
    ASSERT_EQ(model->saveGeneralData(shown, QDate(2024, 2, 1)), QString());
    EXPECT_NE(shown.list_id, -1);
    // A successful save writes the new id back into the list passed in and makes that list
    // current.
    EXPECT_EQ(model->currentListId, shown.list_id);
    EXPECT_NE(shown.dir->off_id, -1);
    const TTheList stored = model->currentList();
    EXPECT_EQ(stored.name, QStringLiteral("Завод"));
    EXPECT_EQ(stored.year, QStringLiteral("2023"));
    EXPECT_EQ(stored.period, 9);
    // The stored date comes from the QDate argument, formatted as day.month.year: 2024-02-01 gives
    // "01.02.2024".
    EXPECT_EQ(stored.date, QStringLiteral("01.02.2024"));

    const int current = model->currentListId;
    // Same number, year and period under another name is still refused, so the name plays no part
    // in the match. The list gets no id, the current list stays the same and the count stays 1.
    TTheList again = general(QStringLiteral("Другое имя"), QStringLiteral("2023"), 9);
    EXPECT_EQ(model->saveGeneralData(again, QDate(2024, 2, 1)),
              QStringLiteral("В базе данных уже есть Перечень для организации 073-001-000001 за 2023 год!"));
    EXPECT_EQ(again.list_id, -1);
    EXPECT_EQ(model->currentListId, current);
    EXPECT_EQ(model->storedListCount(), 1);
}

TEST(MainWindowPeriodTest, TheChoiceAndTheStoredCodeMapOntoEachOther)
{
    // Choices 0..3 stand for codes 3, 6, 9, 12, that is code = 3 × (choice + 1).
    const std::pair<int, int> choices[] = {{0, 3}, {1, 6}, {2, 9}, {3, 12}};
    for (const auto &[choice, code] : choices) {
        EXPECT_EQ(MainWindowModel::periodCode(choice), code) << choice;
        EXPECT_EQ(MainWindowModel::periodChoice(code), choice) << code;
    }
    // -1 and 4 lie outside the choices, and 0 and -1 are no codes. Both directions give -1 for
    // them.
    for (const int none : {-1, 4})
        EXPECT_EQ(MainWindowModel::periodCode(none), -1) << none;
    for (const int none : {0, -1})
        EXPECT_EQ(MainWindowModel::periodChoice(none), -1) << none;
}

// Spaces around the number are allowed; empty text, letters or a fraction throw AppError.
TEST(MainWindowYearTest, TheYearFieldMustHoldAWholeNumber)
{
    EXPECT_EQ(MainWindowModel::wholeYear(QStringLiteral("2024")), 2024);
    EXPECT_EQ(MainWindowModel::wholeYear(QStringLiteral(" 2024 ")), 2024);
    for (const char *bad : {"", "20x4", "2024.5"})
        EXPECT_THROW(MainWindowModel::wholeYear(QString::fromLatin1(bad)), AppError) << bad;
}

TEST_F(MainWindowModelTest, DeletionsRemoveTheChosenSubdivisionsCountingThemAndTheCurrentList)
{
    model->currentListId = storeWholeList(QStringLiteral("2023"));
    // The first row must be subdivision 1, the one holding both employees, since the Employee
    // table is expected to be empty after it is deleted.
    const auto rows = ListQueries(db()).subdivisions(model->currentListId);
    ASSERT_EQ(rows.size(), 2u);
    RecordingProgress progress;
    // Progress moves one step per deleted subdivision, and the employees of the deleted
    // subdivision go with it.
    model->deleteSubdivisions({rows.front().subdivId}, progress);
    EXPECT_EQ(progress.position, 1);
    EXPECT_EQ(model->subdivisionCount(), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from Employee")), 0);

    // Removes the list that currentListId names, leaving no stored list.
    model->deleteCurrentList();
    EXPECT_EQ(model->storedListCount(), 0);
}

// Carrying over from 2023 to a 2024 year list drops the dismissed employee when the year field
// shows the source's own year and period 12. When the field already shows the target's year, the
// dismissed employee is kept with fired reset to 0. A second carry over into an existing 2024 year
// list is refused.
TEST_F(MainWindowModelTest, CarryingOverLeavesOutTheDismissedOnlyWhenTheTargetFollowsTheShownPeriod)
{
    const int source = storeWholeList(QStringLiteral("2023"));
    model->currentListId = source;
    NullProgress progress;
    const ListCarryOver::Target next{QStringLiteral("2024"), 12, true};
    ASSERT_EQ(model->carryOverRefusal(next), QString());
    // " 2023" with its leading space still reads as 2023, and the period 12 matches the source, so
    // the target follows the shown period.
    const int carried = model->carryOver(next, QStringLiteral(" 2023"), 12, false, progress);
    EXPECT_EQ(model->currentListId, carried);
    EXPECT_NE(carried, source);
    EXPECT_EQ(employeesOf(carried), QStringList{QStringLiteral("Работающий:0")});

    // Back on the source: a 2024 year list now exists for this organisation, so the same target is
    // refused.
    model->currentListId = source;
    EXPECT_EQ(model->carryOverRefusal(next), QStringLiteral("Перечень за 2024 отчетный год уже есть"));
    // The year field shows the target's year: the target does not follow it, the dismissed stay, no
    // longer marked in the new list.
    const ListCarryOver::Target quarter{QStringLiteral("2024"), 3, false};
    const int kept = model->carryOver(quarter, QStringLiteral("2024"), 12, false, progress);
    EXPECT_EQ(employeesOf(kept), (QStringList{QStringLiteral("Работающий:0"), QStringLiteral("Уволенный:0")}));
}
