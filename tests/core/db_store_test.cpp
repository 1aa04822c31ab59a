/*
 * Runs the list storage code against the test database from DbTest. Whole lists go in through
 * ListStore and single objects through ObjectStore, and both come back through ListLoader to be
 * compared with the sample list. The fixture's store overloads and load wrap these calls with a
 * null or recording progress. rows and allRowCounts read table sizes to show what a call wrote,
 * and idsOf gathers every in-memory key so a failed store can be checked for leaving them
 * unchanged. Most tests store sampleList first, then change one object or store a second list
 * beside it.
 */
#include "db_test_support.h"

#include "app/AppError.h"
#include "app/DateFormat.h"
#include "db/ListLoader.h"
#include "db/ListStore.h"
#include "db/ObjectStore.h"
#include "db/SqlTransaction.h"

namespace {
class DbStoreTest : public DbTest
{
protected:
    // Saves through ListStore with the given progress and passes on its result; the tests expect
    // false when the list was already stored complete and nothing was written.
    bool store(TTheList &list, IProgress &progress)
    {
        return ListStore(db()).saveListToDB(list, QStringLiteral("Сохранение данных..."), progress);
    }
    // For tests that check only the outcome, progress reports go to a NullProgress.
    bool store(TTheList &list)
    {
        NullProgress progress;
        return store(list, progress);
    }
    // Reads a stored list back with employees ordered by name; the default subdivision key loads
    // every subdivision. Subdivisions come back in name order, so in a loaded sampleList index 0
    // is the administration and index 1 the shop.
    TTheList load(int listId, int subdivId = ListLoader::allSubdivisions)
    {
        TTheList list;
        NullProgress progress;
        ListLoader(db(), EmployeeOrder::ByName).loadOrgFromDB(listId, subdivId, list, progress);
        return list;
    }
    // The table name is pasted into the SQL text, so only the fixed table names below are passed
    // in.
    int rows(const char *table) { return count(QStringLiteral("select count(*) from ") + QLatin1String(table)); }
    // One count per table in a fixed order; equal snapshots before and after a call show it wrote
    // no row anywhere, and nine zeros show an empty database.
    QStringList allRowCounts()
    {
        QStringList counts;
        for (const char *table : {"List", "Official", "Org_ActType", "Subdivision", "Subdiv_ActType", "ListPos", "Employee",
                                  "WorkPeriod", "PrivilegeBasis"})
            counts << QString::number(rows(table));
        return counts;
    }
};

// Lists every key the list holds, from the list and its three officials down to each work period.
// It dereferences dir, bossOK and bossPK, so the list must carry all three officials, as
// sampleList does.
std::vector<int> idsOf(const TTheList &list)
{
    std::vector<int> ids{list.list_id, list.dir->off_id, list.bossOK->off_id, list.bossPK->off_id};
    for (const TSubdivision &s : list.subdiv) {
        ids.push_back(s.subdiv_id);
        for (const TListPosition &p : s.pos)
            ids.push_back(p.position_id);
        for (const TEmployee &e : s.empl) {
            ids.push_back(e.empl_id);
            for (const TWorkPeriod &w : e.workPeriod)
                ids.push_back(w.period_id);
        }
    }
    return ids;
}
}

TEST_F(DbStoreTest, RoundTripKeepsEveryFieldWithQuotesCyrillicNumbersAndEmptyTexts)
{
    TTheList stored = sampleList();
    RecordingProgress progress;
    // ASSERT stops the test here because the comparisons below need a stored list.
    ASSERT_TRUE(store(stored, progress));
    // The recording progress sees one bar of two steps, run to its end, with a single caption.
    EXPECT_EQ(progress.maximum, 2);
    EXPECT_EQ(progress.position, 2);
    EXPECT_EQ(progress.texts, QStringList{QStringLiteral("Сохранение данных...")});

    // Loaded order: subdivisions by name without regard to case ("администрация" before "Цех").
    TTheList expected = stored;
    std::swap(expected.subdiv[0], expected.subdiv[1]);
    const TTheList loaded = load(stored.list_id);
    // Basis row keys are filled in only on the loaded side, so they are checked apart from the
    // other fields.
    EXPECT_EQ(withoutBasisKeys(loaded), expected);
    // The basis rows' keys are read back slot by slot.
    const TWorkPeriod &last = loaded.subdiv[1].empl[0].workPeriod[1];
    // The second period of the shop's employee fills all three slots, so its keys grow with the
    // slot number.
    EXPECT_GT(last.basisID[2], last.basisID[1]);
    // The welder's third slot is empty, so it has no row and its key stays -1.
    EXPECT_EQ(loaded.subdiv[1].pos[0].basisID[2], -1);
}

TEST_F(DbStoreTest, StoringACompleteListAgainWritesNothingAndShowsNoProgress)
{
    TTheList first = sampleList();
    store(first);
    const QStringList before = allRowCounts();

    TTheList again = sampleList();
    RecordingProgress progress;
    // An identical list is found complete: store returns false, writes no row and makes no
    // progress call, yet the list adopts the stored key.
    EXPECT_FALSE(store(again, progress));
    EXPECT_EQ(allRowCounts(), before);
    EXPECT_EQ(progress.calls, 0);
    EXPECT_EQ(again.list_id, first.list_id);
}

// A correcting list stands beside the list of the same number, year and period it corrects: it is
// stored whole, as a list of its own, and the stored one is left as it was.
TEST_F(DbStoreTest, AListStoredAsNewStandsBesideTheListOfTheSamePeriod)
{
    TTheList first = sampleList();
    store(first);

    TTheList beside = sampleList();
    beside.list_id = first.list_id; // even a key of the stored list does not make it that list
    NullProgress progress;
    ListStore(db()).saveAsNewList(beside, QString(), progress);
    EXPECT_NE(beside.list_id, first.list_id);
    EXPECT_EQ(rows("List"), 2);
    // Both lists hold their own copy of every subdivision, so the Subdivision table holds two of
    // each.
    EXPECT_EQ(rows("Subdivision"), 2 * int(first.subdiv.size()));
    TTheList loaded;
    // The first list still loads with all its subdivisions after the second was stored beside it.
    ListLoader(db(), EmployeeOrder::ByName).loadOrgFromDB(first.list_id, ListLoader::allSubdivisions, loaded, progress);
    EXPECT_EQ(loaded.subdiv.size(), first.subdiv.size());
}

TEST_F(DbStoreTest, StoringAListWithOneMoreSubdivisionAddsOnlyThatSubdivision)
{
    TTheList partial = sampleList();
    // pop_back drops the administration, the second subdivision of sampleList, so at first only
    // the shop is stored.
    partial.subdiv.pop_back();
    store(partial);

    TTheList complete = sampleList();
    // The administration now carries a copy of the welder, so the second store adds that
    // subdivision with one position.
    complete.subdiv[1].pos.push_back(complete.subdiv[0].pos[0]);
    RecordingProgress progress;
    EXPECT_TRUE(store(complete, progress));
    EXPECT_EQ(complete.list_id, partial.list_id);
    EXPECT_EQ(complete.subdiv[0].subdiv_id, -1); // found stored, left untouched
    EXPECT_NE(complete.subdiv[1].subdiv_id, -1);
    EXPECT_EQ(rows("List"), 1);
    // The officials and the shop's position and employee are not written a second time.
    EXPECT_EQ(rows("Official"), 3);
    EXPECT_EQ(rows("Subdivision"), 2);
    EXPECT_EQ(rows("ListPos"), 2);
    EXPECT_EQ(rows("Employee"), 1);
}

TEST_F(DbStoreTest, AnErrorInTheMiddleLeavesNothingAndTheIdsAsTheyWere)
{
    TTheList list = sampleList();
    TListPosition broken;
    broken.proff = QStringLiteral("оператор");
    broken.total = QStringLiteral("1,5"); // a comma is no decimal separator here
    list.subdiv[1].pos.push_back(broken);
    // Snapshot of every key; after the failed store each key must read as it does here.
    const std::vector<int> idsBefore = idsOf(list);

    try {
        store(list);
        FAIL() << "a head count that is no number must fail the store";
    } catch (const AppError &e) {
        // The error text names the offending value in quotes.
        EXPECT_TRUE(e.message().contains(QStringLiteral("'1,5'"))) << e.what();
    }
    // Nothing of the list remains in any of the nine tables.
    EXPECT_EQ(allRowCounts(), QStringList(9, QStringLiteral("0")));
    EXPECT_EQ(idsOf(list), idsBefore);

    // The broken position is the administration's only one, at index 0; with a dot as separator
    // the same list now stores.
    list.subdiv[1].pos[0].total = QStringLiteral("1.5");
    EXPECT_TRUE(store(list));
    // The welder and the repaired position.
    EXPECT_EQ(rows("ListPos"), 2);
}

TEST_F(DbStoreTest, AStoreInsideAnOuterTransactionIsUndoneWithIt)
{
    TTheList list = sampleList();
    {
        // Leaving the block without committing the outer transaction must undo the store made
        // inside it, so List stays empty.
        SqlTransaction outer(db());
        store(list);
    }
    EXPECT_EQ(rows("List"), 0);
}

TEST_F(DbStoreTest, AListWhoseIdNoLongerExistsIsStoredWhole)
{
    TTheList list = sampleList();
    // A key that no List row has.
    list.list_id = 4711;
    store(list);
    EXPECT_NE(list.list_id, 4711);
    // The join counts only subdivisions whose list key names an existing List row, so both
    // subdivisions must belong to the newly made list.
    EXPECT_EQ(count(QStringLiteral("select count(*) from Subdivision s join List l on l.list_id=s.list_id")), 2);
}

TEST_F(DbStoreTest, WholeStoreStopsAtTheFirstEmptyBasisSlotAndZeroesEmptyCounts)
{
    TTheList list = sampleList();
    TListPosition &position = list.subdiv[0].pos[0];
    // The middle slot is empty: the whole store writes 'А' and stops there, so 'Б' is not stored.
    position.basis = {QStringLiteral("А"), QString(), QStringLiteral("Б")};
    // Empty head counts are written as zero, and the position in memory is set to '0' as well.
    position.total.clear();
    position.fact.clear();
    store(list);

    EXPECT_EQ(position.total, QStringLiteral("0"));
    EXPECT_EQ(position.fact, QStringLiteral("0"));
    // Index 1 is the shop, after the loader's name order.
    const TListPosition loaded = load(list.list_id).subdiv[1].pos[0];
    EXPECT_EQ(loaded.basis, (std::array<QString, 3>{QStringLiteral("А"), QString(), QString()}));
    EXPECT_EQ(loaded.total, QStringLiteral("0"));

    // savePosition on the same position passes over the empty slot instead of stopping, so 'Б'
    // moves up into the second slot.
    ObjectStore(db()).savePosition(list.subdiv[0], position);
    EXPECT_EQ(load(list.list_id).subdiv[1].pos[0].basis,
              (std::array<QString, 3>{QStringLiteral("А"), QStringLiteral("Б"), QString()}));
}

TEST_F(DbStoreTest, SavePositionSynchronisesBasisCodesAndKeepsAClearedEndDate)
{
    TTheList list = sampleList();
    // The stored position gets an end date that the edit below clears.
    list.subdiv[0].pos[0].period.fEnd = QStringLiteral("31.12.2023");
    store(list);
    // A copy taken after the store, so it carries the stored position's key.
    TListPosition position = list.subdiv[0].pos[0];
    position.period.fEnd.clear();
    position.basis = {QStringLiteral("28-пд"), QStringLiteral("27-1"), QString()}; // case of a stored code differs
    ObjectStore(db()).savePosition(list.subdiv[0], position);

    const TListPosition loaded = load(list.list_id).subdiv[1].pos[0];
    // A cleared end date given to savePosition leaves the stored one in place.
    EXPECT_EQ(loaded.period.fEnd, QStringLiteral("31.12.2023"));
    // '28-пд' matches the stored '28-ПД' and the stored spelling is kept, '27-1' is added, and the
    // welder's old code '27-2' is gone.
    EXPECT_EQ(loaded.basis, (std::array<QString, 3>{QStringLiteral("28-ПД"), QStringLiteral("27-1"), QString()}));
}

TEST_F(DbStoreTest, SaveEmplAdoptsAnIdenticalEmployeeAndWritesNothing)
{
    TTheList list = sampleList();
    // Stored with no pension date, to be matched by the empty date mask below.
    list.subdiv[0].empl[0].pensionDate.clear();
    store(list);
    const int subdivId = list.subdiv[0].subdiv_id;

    TEmployee copy = sampleList().subdiv[0].empl[0];
    copy.fam = copy.fam.toUpper(); // names compare without regard to case
    // The empty date mask counts as the same empty date.
    copy.pensionDate = DateFormat::emptyDateMask();
    ObjectStore(db()).saveEmpl(subdivId, copy);
    // saveEmpl found the stored employee and took over its key.
    EXPECT_EQ(copy.empl_id, list.subdiv[0].empl[0].empl_id);
    EXPECT_EQ(rows("Employee"), 1);

    TEmployee other = copy;
    other.empl_id = -1;
    // Only the patronymic differs, and that is enough to make a new employee.
    other.ot = QStringLiteral("Д'Арк-Иная");
    ObjectStore(db()).saveEmpl(subdivId, other);
    EXPECT_NE(other.empl_id, copy.empl_id);

    // A stored employee is updated even when its searched fields are unchanged.
    other.address = QStringLiteral("новый адрес");
    ObjectStore(db()).saveEmpl(subdivId, other);
    EXPECT_EQ(count(QStringLiteral("select count(*) from Employee where address='новый адрес'")), 1);
}

TEST_F(DbStoreTest, SaveSubdivRefusesANewDuplicateNumberAndSection)
{
    TTheList list = sampleList();
    store(list);
    ObjectStore objects(db());

    // Same number and section as the shop, differing only in the case of one letter, so it counts
    // as a duplicate.
    TSubdivision duplicate;
    duplicate.num = QStringLiteral("12");
    duplicate.sectName = QStringLiteral("участок 1");
    // saveSubdiv returns an error text rather than throwing, and an empty text on success.
    EXPECT_EQ(objects.saveSubdiv(list, duplicate), ObjectStore::duplicateSubdivisionMessage());
    EXPECT_EQ(duplicate.subdiv_id, -1);

    TSubdivision quoted;
    quoted.num = QStringLiteral("12");
    // A section with apostrophes that is new for number 12 is stored and then found again by
    // number and section.
    quoted.sectName = QStringLiteral("Участок 'Б'");
    EXPECT_EQ(objects.saveSubdiv(list, quoted), QString());
    EXPECT_EQ(objects.findSubdivision(list.list_id, QStringLiteral("12"), QStringLiteral("Участок 'Б'")), quoted.subdiv_id);
    // Editing a stored subdivision does not test for duplicates.
    quoted.sectName = QStringLiteral("Участок 1");
    EXPECT_EQ(objects.saveSubdiv(list, quoted), QString());
}

TEST_F(DbStoreTest, ActivitiesAreSynchronisedWithoutRegardToCase)
{
    TTheList list = sampleList();
    store(list);
    // 'ЁЛКИ' matches the stored 'ёлки', '01.1' is dropped and '02.2' is added.
    list.actTypes = {QStringLiteral("ЁЛКИ"), QStringLiteral("02.2")};
    ObjectStore(db()).saveOrgActivity(list);
    // The stored spelling 'ёлки' survives the sync.
    EXPECT_EQ(load(list.list_id).actTypes, (QStringList{QStringLiteral("ёлки"), QStringLiteral("02.2")}));
    list.actTypes.clear();
    ObjectStore(db()).saveOrgActivity(list);
    // An empty list of activities removes every activity row of the list.
    EXPECT_EQ(rows("Org_ActType"), 0);
}

TEST_F(DbStoreTest, WizardStagesStoreTheListRowAndItsOfficials)
{
    TTheList list = sampleList();
    ObjectStore objects(db());
    // A year that is not a number makes saveListData throw before the list gets a key.
    list.year = QStringLiteral("20x3");
    EXPECT_THROW(objects.saveListData(list), AppError);
    EXPECT_EQ(list.list_id, -1);
    list.year = QStringLiteral("2023");
    objects.saveListData(list);
    // saveOrgData is called twice. The second call carries the new phone and updates the three
    // officials instead of adding rows, as the count of 3 below shows.
    objects.saveOrgData(list);
    list.dir->phone = QStringLiteral("99-99");
    objects.saveOrgData(list);

    const TTheList loaded = load(list.list_id);
    EXPECT_EQ(loaded.name, list.name);
    EXPECT_EQ(loaded.year, QStringLiteral("2023"));
    ASSERT_TRUE(loaded.dir.has_value());
    EXPECT_EQ(*loaded.dir, *list.dir);
    EXPECT_EQ(rows("Official"), 3);
}

TEST_F(DbStoreTest, SavePeriodWritesRateOnlyWhenGivenAndKeepsTheOldOne)
{
    TTheList list = sampleList();
    store(list);
    TEmployee &employee = list.subdiv[0].empl[0];
    TWorkPeriod period = employee.workPeriod[0];
    // An empty rate leaves the stored 0.75 in place, while the hours are written.
    period.rate.clear();
    period.hours = QStringLiteral("40.5");
    // With all slots empty the period's basis rows go, so the first loaded key is -1.
    period.basis = {QString(), QString(), QString()};
    ObjectStore(db()).savePeriod(employee, period);
    const TWorkPeriod loaded = load(list.list_id).subdiv[1].empl[0].workPeriod[0];
    EXPECT_EQ(loaded.rate, QStringLiteral("0.75"));
    EXPECT_EQ(loaded.hours, QStringLiteral("40.5"));
    EXPECT_EQ(loaded.basisID[0], -1);
}

TEST_F(DbStoreTest, BasisCodesOfAnotherListBetweenTheKeysOfALoadedListStayOut)
{
    TTheList first = sampleList();
    store(first);
    TTheList second = sampleList();
    second.year = QStringLiteral("2024");
    // The second list's periods and position get codes the first list never uses, so any of them
    // turning up in the loaded first list would show rows from the wrong list.
    for (TWorkPeriod &w : second.subdiv[0].empl[0].workPeriod)
        w.basis = {QStringLiteral("Х-1"), QStringLiteral("Х-2"), QString()};
    second.subdiv[0].pos[0].basis = {QStringLiteral("Х-3"), QString(), QString()};
    store(second);
    // A period and a position added to the first list later get keys beyond the second list's.
    TEmployee &employee = first.subdiv[0].empl[0];
    TWorkPeriod added;
    added.period.fBeg = QStringLiteral("01.01.2024");
    added.basis = {QStringLiteral("27-1"), QString(), QString()};
    // These rows are saved after the second list was stored, so they get the highest keys, and the
    // second list's basis rows lie between the first list's keys.
    ObjectStore(db()).savePeriod(employee, added);
    TListPosition position;
    position.proff = QStringLiteral("Я-последний");
    position.basis = {QStringLiteral("27-1"), QString(), QString()};
    ObjectStore(db()).savePosition(first.subdiv[0], position);

    const TTheList loaded = load(first.list_id);
    QStringList codes;
    for (const TSubdivision &s : loaded.subdiv) {
        for (const TListPosition &p : s.pos)
            codes << p.basis[0] << p.basis[1] << p.basis[2];
        for (const TEmployee &e : s.empl) {
            for (const TWorkPeriod &w : e.workPeriod)
                codes << w.basis[0] << w.basis[1] << w.basis[2];
        }
    }
    codes.removeAll(QString());
    // The shop's positions come first (the welder, then the added one), then the employee's
    // periods in order, with none of the 'Х' codes.
    EXPECT_EQ(codes, (QStringList{QStringLiteral("27-2"), QStringLiteral("28-ПД"), QStringLiteral("27-1"), QStringLiteral("27-2"),
                                  QStringLiteral("27-2"), QStringLiteral("28-ПД"), QStringLiteral("СЕЛО"), QStringLiteral("27-1")}));
}
