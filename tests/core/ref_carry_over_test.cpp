/*
 * Tests ListCarryOver, which moves a list into a new reporting period. The free tests call its
 * steps directly on in-memory lists: trimWorkPeriods and fitWorkPeriods, dropsDismissed, which
 * decides whether dismissed employees go, and refreshDopTariffs, which resets additional-tariff
 * marks from a rule group. CarryOverStoreTest saves a source list through ListStore and runs
 * copyListToNewPeriod. It then loads both lists back with ListLoader to check the stored copy and
 * the untouched source, and checks the refusal of a period the organisation already has.
 */
#include "db_test_support.h"

#include "SampleList.h"

#include "app/AppError.h"
#include "db/ListLoader.h"
#include "db/ListStore.h"
#include "ops/ListCarryOver.h"
#include "model/ReportingPeriods.h"

namespace {
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// The staff post is the post plus " (штат)", and the tariff is always "ДТ", so a test can tell
// from post, basis, list12 and tariff which source period a carried period came from.
TWorkPeriod work(const char *beg, const char *end, const char *post, const char *basis = "27-2",
                 const char *list12 = "23200000-13786")
{
    TWorkPeriod w = SampleList::workPeriod({.begin = u(beg),
                                            .end = u(end),
                                            .post = u(post),
                                            .staffPost = u(post) + u(" (штат)"),
                                            .list12 = u(list12),
                                            .basis = {u(basis), QString(), QString()},
                                            .utClass = u("В3.1")});
    w.dopTariff = u("ДТ");
    return w;
}

// fired stays 0 unless given, and a nonzero value marks the employee as dismissed for the
// carry-over.
TEmployee employee(const char *fam, std::vector<TWorkPeriod> periods, int fired = 0)
{
    TEmployee e = SampleList::employee({.num = u("112-233-445 95"), .fam = u(fam), .nam = u("Иван"), .periods = std::move(periods)});
    e.fired = fired;
    return e;
}

// Every list has one subdivision, belongs to 2023 with period code 12 and has the progressive
// total on.
TTheList listWith(std::vector<TEmployee> employees)
{
    return SampleList::list(
        {.num = u("073-001-000001"), .name = u("Завод"), .year = u("2023"), .period = 12, .progressiveTotal = true},
        {SampleList::subdivision({.num = u("1"), .name = u("Котельная"), .employees = std::move(employees)})});
}

QString interval(const TWorkPeriod &w)
{
    return w.period.fBeg + u("-") + w.period.fEnd;
}

// "beg-end, beg-end, ..." of the employee's work periods.
std::string intervals(const TEmployee &e)
{
    QStringList result;
    for (const TWorkPeriod &w : e.workPeriod)
        result << interval(w);
    return result.join(u(", ")).toStdString();
}

TPeriod year2024(bool progressive)
{
    // The optional is dereferenced without a check, so the test relies on the lookup of 2024 with
    // code 12 succeeding.
    return *ReportingPeriods::getReportingPeriod(u("2024"), 12, progressive);
}

// trim and fit as the carry-over runs them.
void carry(TTheList &list, const TPeriod &newPeriod, bool dropDismissed, bool useLastPosition)
{
    // Trimming runs first, and fitting then works on whatever periods trimming left.
    ListCarryOver::trimWorkPeriods(list, newPeriod, dropDismissed, useLastPosition);
    ListCarryOver::fitWorkPeriods(list, newPeriod);
}

std::vector<TEmployee> twoHalves()
{
    // The two halves differ in post, basis and list12, so the kept period shows which half was
    // chosen.
    return {employee("Первый", {work("01.01.2023", "30.06.2023", "Кочегар", "27-2", "23200000-13786"),
                                work("01.07.2023", "31.12.2023", "Машинист", "27-1", "1010100а")})};
}
}

TEST(CarryOverTest, YearlyListIntoTheNextYearKeepsOneFittedPeriod)
{
    struct Case { bool progressive; bool useLast; const char *interval; const char *post; const char *basis; const char *list12; };
    const Case cases[] = {
        {true, false, "01.01.2024-31.12.2024", "Кочегар", "27-2", "23200000-13786"},
        {true, true, "01.01.2024-31.12.2024", "Машинист", "27-1", "1010100а"},
        // Without the progressive total a yearly list covers its last quarter.
        {false, false, "01.10.2024-31.12.2024", "Кочегар", "27-2", "23200000-13786"},
    };
    for (const Case &c : cases) {
        TTheList list = listWith(twoHalves());
        // A tariff unique to the second half shows whether useLastPosition takes the fields of the
        // last period rather than the first.
        list.subdiv[0].empl[0].workPeriod[1].dopTariff = u("ДТ-последний");
        carry(list, year2024(c.progressive), true, c.useLast);
        const TEmployee &e = list.subdiv[0].empl[0];
        ASSERT_EQ(e.workPeriod.size(), 1u);
        const TWorkPeriod &w = e.workPeriod[0];
        EXPECT_EQ(interval(w), u(c.interval));
        EXPECT_EQ(w.post, u(c.post));
        EXPECT_EQ(w.post_staff, u(c.post) + u(" (штат)"));
        EXPECT_EQ(w.basis[0], u(c.basis));
        EXPECT_EQ(w.list12, u(c.list12));
        // With useLast false the first half gives "Кочегар", 27-2 and "ДТ". With useLast true the
        // second half gives "Машинист", 27-1 and "ДТ-последний". The dates come from the target
        // period either way.
        EXPECT_EQ(w.dopTariff, c.useLast ? u("ДТ-последний") : u("ДТ"));
    }
}

TEST(CarryOverTest, PeriodsInsideTheNewPeriodKeepTheirDates)
{
    // Traced: the December 2023 period is stretched to the whole of 2024, February to mid-May is
    // inside and kept, the open June period is closed at 31.12.2024, and the 31.02 one is dropped.
    TTheList list = listWith({employee("Второй", {work("01.12.2023", "31.12.2023", "Кочегар"),
                                                  work("01.02.2024", "15.05.2024", "Кочегар"),
                                                  work("01.06.2024", "", "Кочегар"),
                                                  work("31.02.2024", "30.04.2024", "Кочегар")})});
    list.subdiv[0].empl.push_back(employee("Третий", {work("01.02.2024", "15.05.2024", "Кочегар")}));
    // The only period of this employee has an impossible date and is kept with its dates
    // unchanged.
    list.subdiv[0].empl.push_back(employee("Четвертый", {work("31.02.2024", "30.04.2024", "Кочегар")}));
    carry(list, year2024(true), true, false);
    // The first period always stays; an open one inside is closed at the period's end; an
    // unreadable later one is dropped, an unreadable first one is left for the user to correct.
    EXPECT_EQ(intervals(list.subdiv[0].empl[0]), "01.01.2024-31.12.2024, 01.02.2024-15.05.2024, 01.06.2024-31.12.2024");
    EXPECT_EQ(intervals(list.subdiv[0].empl[1]), "01.02.2024-15.05.2024");
    EXPECT_EQ(intervals(list.subdiv[0].empl[2]), "31.02.2024-30.04.2024");
}

TEST(CarryOverTest, DismissedEmployeesForwardAndBackward)
{
    const auto withDismissed = [] {
        std::vector<TEmployee> employees = twoHalves();
        // Both halves of the dismissed employee lie inside 2023. The backward case below shows
        // what fitting does to them.
        employees.push_back(employee("Уволенный", {work("01.01.2023", "30.06.2023", "Кочегар"),
                                                   work("01.07.2023", "31.12.2023", "Кочегар")}, 1));
        return listWith(std::move(employees));
    };
    TTheList forward = withDismissed();
    // 2023/12 to 2024/12 counts as a later period, so the dismissed employee is removed and only
    // "Первый" stays.
    ASSERT_TRUE(ListCarryOver::dropsDismissed(2023, 12, 2024, 12));
    carry(forward, year2024(true), true, false);
    ASSERT_EQ(forward.subdiv[0].empl.size(), 1u);
    EXPECT_EQ(forward.subdiv[0].empl[0].fam, u("Первый"));

    TTheList backward = withDismissed();
    ASSERT_FALSE(ListCarryOver::dropsDismissed(2023, 12, 2023, 6));
    // The target is 2023 with code 6, and dropDismissed is false, so both employees stay.
    carry(backward, *ReportingPeriods::getReportingPeriod(u("2023"), 6, true), false, false);
    ASSERT_EQ(backward.subdiv[0].empl.size(), 2u);
    // The July to December half lies wholly after the target's end, yet it is fitted onto the
    // target's dates rather than removed, giving two equal intervals.
    EXPECT_EQ(intervals(backward.subdiv[0].empl[1]), "01.01.2023-30.06.2023, 01.01.2023-30.06.2023")
        << "all periods kept, fitted into the period";
}

TEST(CarryOverTest, DismissedAreDroppedOnlyForALaterPeriod)
{
    struct Case { int year; int code; int newYear; int newCode; bool drops; };
    const Case cases[] = {
        {2023, 12, 2024, 3, true}, {2023, 6, 2023, 9, true}, {2023, 9, 2023, 9, false},
        {2023, 9, 2023, 6, false}, {2024, 3, 2023, 12, false}, {2023, 0, 2023, 3, true}, {2023, -1, 2023, 3, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ListCarryOver::dropsDismissed(c.year, c.code, c.newYear, c.newCode), c.drops)
            << c.year << "/" << c.code << " -> " << c.newYear << "/" << c.newCode;
}

TEST(CarryOverTest, TariffsFollowTheRulesOfTheNewPeriod)
{
    TDopTariffLgotGroup rules;
    TLgot required;
    required.name = u("27-2");
    // 27-2 needs the value "ДТ" from 2013 to 2070, except for the list position 23200000-11453.
    required.period = TPeriod(u("01.01.2013"), u("01.01.2070"));
    required.fExclusion = QStringList{u("23200000-11453")};
    rules.addLgot(required);
    rules.fValues = QStringList{u("ДТ")};

    TTheList list = listWith({employee("Первый", {work("01.01.2024", "31.12.2024", "Кочегар", "27-2", "23200000-13786")})});
    list.year = u("2024");
    // needs carries 27-2 in its second basis slot with a list position that is not excluded.
    // exempt carries the excluded list position and keeps its own "прежний". none has a basis
    // outside the rules, so its "ДТ" is cleared.
    TListPosition needs, exempt, none;
    needs.basis = {QString(), u("27-2"), QString()};
    needs.list12 = u("23200000-13786");
    exempt.basis = {u("27-2"), QString(), QString()};
    exempt.list12 = u("23200000-11453");
    exempt.dopTariff = u("прежний");
    none.basis = {u("27-ПД"), QString(), QString()};
    none.dopTariff = u("ДТ");
    list.subdiv[0].pos = {needs, exempt, none};
    // The work period's tariff is cleared so that only the refresh can set it back to "ДТ".
    list.subdiv[0].empl[0].workPeriod[0].dopTariff.clear();

    ListCarryOver::refreshDopTariffs(list, rules);
    EXPECT_EQ(list.subdiv[0].pos[0].dopTariff, u("ДТ"));
    EXPECT_EQ(list.subdiv[0].pos[1].dopTariff, u("прежний"));
    EXPECT_EQ(list.subdiv[0].pos[2].dopTariff, QString());
    EXPECT_EQ(list.subdiv[0].empl[0].workPeriod[0].dopTariff, u("ДТ"));
}

namespace {
class CarryOverStoreTest : public DbTest
{
protected:
    int storeSource()
    {
        TTheList source = listWith(twoHalves());
        // The source has a director, act types, a dismissed employee and one 27-2 position, so the
        // copy can be checked for each of them.
        source.dir = TOfficial{-1, u("Директоров Д. Д."), u("Директор"), u("1-22-33")};
        source.actTypes = QStringList{u("35.3")};
        source.subdiv[0].empl.push_back(employee("Уволенный", {work("01.01.2023", "31.12.2023", "Кочегар")}, 1));
        TListPosition position;
        position.proff = u("Машинист (кочегар) котельной");
        position.basis = {u("27-2"), QString(), QString()};
        position.list12 = u("23200000-13786");
        source.subdiv[0].pos.push_back(position);
        NullProgress progress;
        EXPECT_TRUE(ListStore(db()).saveListToDB(source, u("Сохранение данных..."), progress));
        // The whole-list store leaves the dismissal mark at its default; the editor sets it.
        db().exec(u("update employee set fired=1 where fam='Уволенный'"));
        return source.list_id;
    }

    TTheList load(int listId)
    {
        TTheList list;
        NullProgress progress;
        // All subdivisions are loaded, with employees ordered by name.
        ListLoader(db(), EmployeeOrder::ByName).loadOrgFromDB(listId, ListLoader::allSubdivisions, list, progress);
        return list;
    }

    TDopTariffLgotGroup rules()
    {
        // This rule has no exclusions, so the stored 27-2 position must come out of the carry with
        // "ДТ".
        TDopTariffLgotGroup result;
        TLgot lgot;
        lgot.name = u("27-2");
        lgot.period = TPeriod(u("01.01.2013"), u("01.01.2070"));
        result.addLgot(lgot);
        result.fValues = QStringList{u("ДТ")};
        return result;
    }
};
}

TEST_F(CarryOverStoreTest, StoresTheCarriedCopyBesideTheSource)
{
    const int sourceId = storeSource();
    const TTheList before = load(sourceId);
    const TDopTariffLgotGroup tariffRules = rules();
    ListCarryOver carryOver(db(), tariffRules, EmployeeOrder::ByName);
    NullProgress progress;
    // The target is 2024, code 12, progressive. Dismissed employees are dropped and the first
    // period's fields are used.
    const int newId = carryOver.copyListToNewPeriod(sourceId, {u("2024"), 12, true}, true, false, progress);
    ASSERT_NE(newId, sourceId);

    const TTheList copy = load(newId);
    EXPECT_EQ(copy.year, u("2024"));
    EXPECT_EQ(copy.period, 12);
    EXPECT_TRUE(copy.isProgrTotal);
    EXPECT_EQ(copy.name, u("Завод"));
    EXPECT_EQ(copy.actTypes, QStringList{u("35.3")});
    ASSERT_TRUE(copy.dir.has_value());
    EXPECT_EQ(copy.dir->fio, u("Директоров Д. Д."));
    // The director is written as a new official row instead of sharing the source's row.
    EXPECT_NE(copy.dir->off_id, before.dir->off_id) << "a new official row";
    ASSERT_EQ(copy.subdiv.size(), 1u);
    ASSERT_EQ(copy.subdiv[0].pos.size(), 1u);
    EXPECT_EQ(copy.subdiv[0].pos[0].dopTariff, u("ДТ"));
    ASSERT_EQ(copy.subdiv[0].empl.size(), 1u) << "the dismissed employee stays behind";
    EXPECT_EQ(intervals(copy.subdiv[0].empl[0]), "01.01.2024-31.12.2024");

    const TTheList after = load(sourceId);
    // The whole loaded source must compare equal to its state before the copy.
    EXPECT_EQ(after, before) << "the source is untouched";
}

TEST_F(CarryOverStoreTest, RefusesAPeriodTheOrganisationAlreadyHas)
{
    const int sourceId = storeSource();
    const TDopTariffLgotGroup tariffRules = rules();
    ListCarryOver carryOver(db(), tariffRules, EmployeeOrder::ByName);
    const ListCarryOver::Target same{u("2023"), 12, true};
    // duplicateRefusal returns the refusal text for a period the organisation has and an empty
    // string for a free one.
    EXPECT_EQ(carryOver.duplicateRefusal(sourceId, same), u("Перечень за 2023 отчетный год уже есть"));
    EXPECT_EQ(carryOver.duplicateRefusal(sourceId, {u("2024"), 12, true}), QString());
    const int listsBefore = count(u("select count(*) from list"));
    const int employeesBefore = count(u("select count(*) from employee"));
    NullProgress progress;
    // copyListToNewPeriod must throw AppError with that same text before writing anything, which
    // the row counts below confirm.
    try {
        carryOver.copyListToNewPeriod(sourceId, same, false, false, progress);
        FAIL() << "no refusal";
    } catch (const AppError &e) {
        EXPECT_EQ(e.message(), u("Перечень за 2023 отчетный год уже есть"));
    }
    EXPECT_EQ(count(u("select count(*) from list")), listsBefore);
    EXPECT_EQ(count(u("select count(*) from employee")), employeesBefore) << "nothing merged into the stored list";
}
