/*
 * Tests pieces behind the workspace on the test database: ObjectStore saving general data (new
 * list, duplicate, update in place, bad year), ListYearMenu items and captions, and
 * SubdivisionTableModel sort orders. Tests without a database cover the proposed reporting year
 * and WritableFolder's check of a folder. The database tests check raw table counts through the
 * fixture's count() queries as well as loading lists back. Two helpers build the test lists: one
 * with general data only, and one subdivision holding a given number of plain employees.
 */
#include "db_test_support.h"

#include "app/WritableFolder.h"
#include "app/AppError.h"
#include "db/ListLoader.h"
#include "db/ListQueries.h"
#include "db/ListStore.h"
#include "db/ObjectStore.h"
#include "model/ReportingPeriods.h"
#include "workspace/ListYearMenu.h"
#include "workspace/SubdivisionTableModel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// General data only. There are three officials with off_id -1: a named director, a named OK boss
// and a PK boss with every text empty. setOt1 sets the first period, which later loads back as
// ot1end "30.04.2023".
TTheList generalData(const QString &regNum, const QString &year, int period)
{
    TTheList list;
    list.num = regNum;
    list.year = year;
    list.period = period;
    list.name = QStringLiteral("ООО \"Ромашка\"");
    list.listType = QStringLiteral("ИСХОДНЫЙ");
    list.orgType = QStringLiteral("ЧАСТНОЕ");
    list.address = QStringLiteral("г. Тула");
    list.accPK = 1;
    list.isProgrTotal = true;
    list.actTypes = {QStringLiteral("ПРОМЫШЛЕННОСТЬ"), QStringLiteral("ТРАНСПОРТ")};
    list.dir = TOfficial{-1, QStringLiteral("Иванов И.И."), QStringLiteral("Директор"), QStringLiteral("111")};
    list.bossOK = TOfficial{-1, QStringLiteral("Петрова А.А."), QString(), QStringLiteral("222")};
    list.bossPK = TOfficial{-1, QString(), QString(), QString()};
    list.setOt1(QStringLiteral("01.01.2023"), QStringLiteral("30.04.2023"));
    return list;
}

TSubdivision subdivision(const QString &num, const QString &name, const QString &section, int employees)
{
    TSubdivision s;
    s.num = num;
    s.name = name;
    s.sectName = section;
    for (int i = 0; i < employees; ++i) {
        TEmployee e;
        // Numbers start at "…445 10" and rise with i, so the employees of one subdivision never
        // share a number.
        e.num = QStringLiteral("112-233-445 %1").arg(10 + i);
        e.fam = QStringLiteral("Работник%1").arg(i);
        s.empl.push_back(e);
    }
    return s;
}

} // namespace

using GeneralDataStoreTest = DbTest;

TEST_F(GeneralDataStoreTest, ANewListIsStoredWithTodayAsItsDateAndLoadsBackAsShown)
{
    TTheList shown = generalData(QStringLiteral("123-456-789012"), QStringLiteral("2023"), 12);
    // The date argument, not the real day, becomes the list's date.
    ASSERT_EQ(ObjectStore(db()).saveGeneralData(shown, QDate(2024, 3, 5)), QString());
    ASSERT_NE(shown.list_id, -1);

    TTheList loaded;
    NullProgress progress;
    ListLoader(db(), EmployeeOrder::ByName).loadOrgFromDB(shown.list_id, -1, loaded, progress);
    EXPECT_EQ(loaded.date, QStringLiteral("05.03.2024"));
    EXPECT_EQ(loaded.name, shown.name);
    EXPECT_EQ(loaded.address, shown.address);
    EXPECT_EQ(loaded.accPK, 1);
    EXPECT_TRUE(loaded.isProgrTotal);
    EXPECT_EQ(loaded.period, 12);
    EXPECT_EQ(loaded.ot1end, QStringLiteral("30.04.2023"));
    EXPECT_EQ(loaded.actTypes, shown.actTypes);
    ASSERT_TRUE(loaded.dir && loaded.bossOK && loaded.bossPK);
    EXPECT_EQ(loaded.dir->post, QStringLiteral("Директор"));
    EXPECT_EQ(loaded.bossOK->phone, QStringLiteral("222"));
    // An official without a name is stored all the same, so that its row can be filled in later.
    EXPECT_EQ(count(QStringLiteral("select count(*) from Official")), 3);
}

// A list is matched on number, year and period. The refused one leaves List at 1 and Official at
// 3, so none of its officials were written.
TEST_F(GeneralDataStoreTest, ANewListOfAStoredNumberYearAndPeriodIsRefusedAndNothingIsStored)
{
    TTheList first = generalData(QStringLiteral("123-456-789012"), QStringLiteral("2023"), 12);
    ASSERT_EQ(ObjectStore(db()).saveGeneralData(first, QDate(2024, 3, 5)), QString());

    TTheList again = generalData(QStringLiteral("123-456-789012"), QStringLiteral("2023"), 12);
    EXPECT_EQ(ObjectStore(db()).saveGeneralData(again, QDate(2024, 3, 5)),
              QStringLiteral("В базе данных уже есть Перечень для организации 123-456-789012 за 2023 год!"));
    EXPECT_EQ(again.list_id, -1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from List")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from Official")), 3);

    // Another period of the same year is another list.
    TTheList halfYear = generalData(QStringLiteral("123-456-789012"), QStringLiteral("2023"), 6);
    EXPECT_EQ(ObjectStore(db()).saveGeneralData(halfYear, QDate(2024, 3, 5)), QString());
}

// Saving a list that already has an id rewrites its rows. The id stays, there is still one list
// and three officials, the date becomes the new argument and activities not chosen any more are
// removed.
TEST_F(GeneralDataStoreTest, AStoredListIsUpdatedInPlaceKeepingItsOfficialsRowsAndDroppingUnchosenActivities)
{
    TTheList shown = generalData(QStringLiteral("123-456-789012"), QStringLiteral("2023"), 12);
    // The first save fills shown.list_id and the officials' ids, which makes the second call an
    // update.
    ObjectStore(db()).saveGeneralData(shown, QDate(2024, 3, 5));
    const int listId = shown.list_id;

    shown.name = QStringLiteral("АО Ромашка");
    shown.actTypes = {QStringLiteral("ТРАНСПОРТ")};
    shown.dir->phone = QStringLiteral("999");
    ASSERT_EQ(ObjectStore(db()).saveGeneralData(shown, QDate(2024, 4, 1)), QString());
    EXPECT_EQ(shown.list_id, listId);
    EXPECT_EQ(count(QStringLiteral("select count(*) from List")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from Official")), 3);

    TTheList loaded;
    NullProgress progress;
    ListLoader(db(), EmployeeOrder::ByName).loadOrgFromDB(listId, -1, loaded, progress);
    EXPECT_EQ(loaded.name, QStringLiteral("АО Ромашка"));
    EXPECT_EQ(loaded.date, QStringLiteral("01.04.2024"));
    EXPECT_EQ(loaded.actTypes, QStringList{QStringLiteral("ТРАНСПОРТ")});
    EXPECT_EQ(loaded.dir->phone, QStringLiteral("999"));
}

TEST_F(GeneralDataStoreTest, AYearThatIsNoNumberFailsWithoutStoringAnything)
{
    TTheList shown = generalData(QStringLiteral("123-456-789012"), QStringLiteral("20x3"), 12);
    // A year that is not a number throws AppError, and no List or Official rows remain afterwards.
    EXPECT_THROW(ObjectStore(db()).saveGeneralData(shown, QDate(2024, 3, 5)), AppError);
    EXPECT_EQ(shown.list_id, -1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from List")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from Official")), 0);
}

using ListYearMenuTest = DbTest;

// Four lists, three of them of one organisation, saved out of order. The menu sorts them by year
// and then period, and leaves out the other organisation's list.
TEST_F(ListYearMenuTest, TheOrganisationsListsComeEarliestFirstWithTheCurrentOneMarked)
{
    const QString regNum = QStringLiteral("123-456-789012");
    TTheList year2022 = generalData(regNum, QStringLiteral("2022"), 12);
    TTheList half2023 = generalData(regNum, QStringLiteral("2023"), 6);
    TTheList year2023 = generalData(regNum, QStringLiteral("2023"), 12);
    TTheList other = generalData(QStringLiteral("999-999-999999"), QStringLiteral("2023"), 12);
    for (TTheList *list : {&year2023, &year2022, &other, &half2023})
        ObjectStore(db()).saveGeneralData(*list, QDate(2024, 3, 5));

    // The third argument is the current list; only its item is marked. With -1 the menu is empty.
    const auto items = ListYearMenu::items(db(), regNum, half2023.list_id);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].caption, QStringLiteral("За 2022 год (год)"));
    EXPECT_EQ(items[1].caption, QStringLiteral("За 2023 год (полугодие)"));
    EXPECT_EQ(items[2].caption, QStringLiteral("За 2023 год (год)"));
    EXPECT_EQ(items[0].listId, year2022.list_id);
    EXPECT_EQ(items[2].listId, year2023.list_id);
    EXPECT_FALSE(items[0].current);
    EXPECT_TRUE(items[1].current);
    EXPECT_TRUE(ListYearMenu::items(db(), regNum, -1).empty());
}

TEST(ListYearMenuCaptionTest, EachPeriodCodeHasItsSuffix)
{
    // Codes 3, 6 and 9 have their own suffixes; 0 and -1 fall back to the year suffix, as 12 does.
    const std::pair<int, QString> cases[] = {{3, QStringLiteral("За 2024 год (I квартал)")},
                                             {6, QStringLiteral("За 2024 год (полугодие)")},
                                             {9, QStringLiteral("За 2024 год (9 месяцев)")},
                                             {12, QStringLiteral("За 2024 год (год)")},
                                             {0, QStringLiteral("За 2024 год (год)")},
                                             {-1, QStringLiteral("За 2024 год (год)")}};
    for (const auto &[code, caption] : cases)
        EXPECT_EQ(ListYearMenu::caption(2024, code), caption) << code;
}

// Three subdivisions chosen so that each order gives a different row sequence: numbers "10", "9"
// and "9а", names in mixed case, 1, 3 and 0 employees, and sections "Б", none and "а".
class SubdivisionTableTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        TTheList list = generalData(QStringLiteral("123-456-789012"), QStringLiteral("2023"), 12);
        list.subdiv.push_back(subdivision(QStringLiteral("10"), QStringLiteral("Цех литья"), QStringLiteral("Б"), 1));
        list.subdiv.push_back(subdivision(QStringLiteral("9"), QStringLiteral("автобаза"), QString(), 3));
        list.subdiv.push_back(subdivision(QStringLiteral("9а"), QStringLiteral("Бухгалтерия"), QStringLiteral("а"), 0));
        NullProgress progress;
        // Saving fills list.list_id, kept for the tests to show.
        ListStore(db()).saveListToDB(list, QString(), progress);
        listId = list.list_id;
    }

    // Display text of one column over all rows.
    QStringList column(const SubdivisionTableModel &model, int column)
    {
        QStringList values;
        for (int row = 0; row < model.rowCount(); ++row)
            values << model.data(model.index(row, column)).toString();
        return values;
    }

    int listId = -1;
};

TEST_F(SubdivisionTableTest, EachOrderSortsTheRowsAsItsCaptionSays)
{
    using Order = ListQueries::SubdivOrder;
    SubdivisionTableModel model(db());
    model.showList(listId);
    // By name the default: case does not matter.
    EXPECT_EQ(column(model, SubdivisionTableModel::Name),
              (QStringList{QStringLiteral("автобаза"), QStringLiteral("Бухгалтерия"), QStringLiteral("Цех литья")}));
    // ByNumber: 9 before 9а before 10. BySection: no section first, then "а" before "Б", so case
    // does not count. ByEmployees: 0, 1, 3, rising.
    const std::pair<Order, QStringList> cases[] = {
        // Numbers held as text sort by their value, then as text.
        {Order::ByNumber, {QStringLiteral("9"), QStringLiteral("9а"), QStringLiteral("10")}},
        {Order::BySection, {QStringLiteral("9"), QStringLiteral("9а"), QStringLiteral("10")}},
        {Order::ByEmployees, {QStringLiteral("9а"), QStringLiteral("10"), QStringLiteral("9")}},
    };
    for (const auto &[order, nums] : cases) {
        model.setOrder(order);
        EXPECT_EQ(column(model, SubdivisionTableModel::Num), nums) << static_cast<int>(order);
    }
    // The loop leaves the model in ByEmployees order, so the counts read 0, 1, 3.
    EXPECT_EQ(column(model, SubdivisionTableModel::EmplCount),
              (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("3")}));
}

// An order set before any list is shown survives showList(-1), which shows no rows, and then a
// real list.
TEST_F(SubdivisionTableTest, TheOrderStaysWhenAnotherListIsShown)
{
    SubdivisionTableModel model(db());
    model.setOrder(ListQueries::SubdivOrder::ByEmployees);
    model.showList(-1);
    EXPECT_EQ(model.rowCount(), 0);
    model.showList(listId);
    EXPECT_EQ(model.order(), ListQueries::SubdivOrder::ByEmployees);
    EXPECT_EQ(column(model, SubdivisionTableModel::Num).first(), QStringLiteral("9а"));
    // The header of the employee column is checked while ByEmployees is the order.
    EXPECT_EQ(model.headerData(SubdivisionTableModel::EmplCount, Qt::Horizontal).toString(),
              QStringLiteral("Работников **"));
}

TEST(ProposedYearTest, JanuaryToMarchProposeThePreviousYear)
{
    // 31 March and 1 April mark the edge between proposing last year and this year.
    const std::pair<QDate, int> cases[] = {{QDate(2024, 1, 1), 2023}, {QDate(2024, 3, 31), 2023},
                                           {QDate(2024, 4, 1), 2024}, {QDate(2024, 12, 31), 2024}};
    for (const auto &[today, year] : cases)
        EXPECT_EQ(ReportingPeriods::proposedYear(today), year) << today.toString().toStdString();
}

// The check passes on a writable temporary folder and leaves no file behind, hidden ones included.
// A folder that does not exist fails.
TEST(WritableFolderTest, AWritableFolderPassesAndKeepsNoProbeFile)
{
    QTemporaryDir dir;
    EXPECT_TRUE(WritableFolder::check(dir.path()));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_FALSE(WritableFolder::check(dir.filePath(QStringLiteral("missing"))));
}

TEST(WritableFolderTest, AReadOnlyFolderFails)
{
    // Permission bits do not stop root from writing, so the test cannot fail the folder there.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    QTemporaryDir dir;
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(WritableFolder::check(dir.path()));
    // Write permission is given back so that QTemporaryDir can delete the folder.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
