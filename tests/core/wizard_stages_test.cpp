/*
 * Tests the wizard's stage classes against a test database: each stage's checks of missing fields,
 * enabled buttons and captions, and each leave call, which writes the entry only when it is
 * complete and updates the same rows on later calls. WizardSession holds the list and organisation
 * that all stages share; a SubdivisionStage is built on the session, PositionStage and
 * EmployeeStage on a subdivision, and PeriodEditor on an employee prepared for periods together
 * with the subdivision's positions. Helpers build complete entries, and tests spoil one field at a
 * time and count rows with SQL. Stages are driven in the wizard's order: the list row first, then
 * the organisation and its activities, then the subdivision and what lies under it.
 */
#include "check_test_support.h"
#include "db_test_support.h"

#include "db/ObjectStore.h"
#include "db/SqliteConnection.h"
#include "wizard/EmployeeStage.h"
#include "wizard/ListDataStage.h"
#include "wizard/OrgStage.h"
#include "wizard/PeriodEditor.h"
#include "wizard/PositionStage.h"
#include "wizard/SubdivisionStage.h"
#include "wizard/WizardSession.h"
#include "wizard/XmlSaveStage.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// A fixed date, so the stored creation date ("15.03.2024") and the year buttons do not depend on
// the clock.
const QDate today(2024, 3, 15);
// The reporting period a yearly list of 2024 with a progressive total has.
const TPeriod year2024(QStringLiteral("01.01.2024"), QStringLiteral("31.12.2024"));

// Year 2021 with period index 3, which the period test shows offers 01.10.2021–31.12.2021, the
// last quarter; indexes 0 to 3 pick the quarters in order.
ListDataStage::Entry yearlyList()
{
    ListDataStage::Entry entry;
    entry.year = QStringLiteral("2021");
    entry.periodIndex = 3;
    return entry;
}

// A complete organisation; an off_id of -1 marks an official not yet written, and the stored rows
// get their own ids.
OrgStage::Entry organisation()
{
    OrgStage::Entry entry;
    entry.regNum = QStringLiteral("123-456-789012");
    entry.name = QStringLiteral("ООО \"Ромашка\"");
    entry.orgType = QStringLiteral("ЧАСТНОЕ");
    entry.dir = TOfficial{-1, QStringLiteral("Иванов И.И."), QStringLiteral("Директор"), QStringLiteral("111")};
    entry.bossOK = TOfficial{-1, QStringLiteral("Петрова П.П."), QString(), QStringLiteral("222")};
    return entry;
}

// The number defaults to "1", so two default workshops collide on number and section.
SubdivisionStage::Entry workshop(const QString &num = QStringLiteral("1"))
{
    SubdivisionStage::Entry entry;
    entry.num = num;
    entry.name = QStringLiteral("Литейный цех");
    return entry;
}

// A complete position; the end date is the empty date mask, which is stored as an empty string,
// and list code 1010100а under basis 27-1 is a code whose tariff mark may not be unticked.
PositionStage::Entry founder()
{
    PositionStage::Entry entry;
    entry.proff = QStringLiteral("Литейщик");
    entry.total = QStringLiteral("2");
    entry.fact = QStringLiteral("1");
    entry.begDate = QStringLiteral("01.01.2000");
    entry.endDate = QStringLiteral("  .  .    ");
    entry.basis = {QStringLiteral("27-1"), QString(), QString()};
    entry.list12 = QStringLiteral("1010100а");
    entry.addTariff = true;
    entry.docs = QStringLiteral("Штатное расписание");
    return entry;
}

// The insurance number's control number 95 is correct, as the refusal test confirms.
EmployeeStage::Entry worker()
{
    EmployeeStage::Entry entry;
    entry.regNum = QStringLiteral("112-233-445 95");
    entry.fam = QStringLiteral("Сидоров");
    entry.nam = QStringLiteral("Пётр");
    entry.ot = QStringLiteral("Ильич");
    return entry;
}

class WizardStagesTest : public DbTest
{
protected:
    // The organisation types are set before the session is built from the reference, so the type
    // check accepts exactly these two names.
    void SetUp() override
    {
        DbTest::SetUp();
        reference = sampleReference();
        reference.orgTypes = {QStringLiteral("ЧАСТНОЕ"), QStringLiteral("ГОСУДАРСТВЕННОЕ")};
        session = std::make_unique<WizardSession>(*m_module, reference);
    }

    // The list row and the organisation stored, with the activity kinds given.
    void storeOrganisation(const QStringList &kinds = {QStringLiteral("01.1")})
    {
        ListDataStage::leave(*session, yearlyList(), today);
        OrgStage::leave(*session, organisation());
        OrgStage::leaveActivities(*session, kinds);
    }

    TReferenceData reference;
    std::unique_ptr<WizardSession> session;
};

// Up to the end of May the three year buttons end with the current year; from the first of June
// they end with the next year.
TEST(WizardListData, theYearButtonsFollowTheMonth)
{
    using Years = std::array<QString, 3>;
    EXPECT_EQ(ListDataStage::yearChoices(QDate(2024, 3, 15)), (Years{"2022", "2023", "2024"}));
    EXPECT_EQ(ListDataStage::yearChoices(QDate(2024, 5, 31)), (Years{"2022", "2023", "2024"}));
    EXPECT_EQ(ListDataStage::yearChoices(QDate(2024, 6, 1)), (Years{"2023", "2024", "2025"}));
    EXPECT_EQ(ListDataStage::yearChoices(QDate(2024, 8, 1)), (Years{"2023", "2024", "2025"}));
    EXPECT_EQ(ListDataStage::currentDateCaption(QDate(2024, 3, 5)), "текущую дату (05.03.2024)");
}

// An other-date with a blank year disables Next, and leaving then stores nothing, so list_id stays
// -1.
TEST_F(WizardStagesTest, anIncompleteOtherDateStoresNothing)
{
    ListDataStage::Entry entry = yearlyList();
    entry.currentDate = false;
    entry.otherDate = QStringLiteral("12.03.    ");
    EXPECT_FALSE(ListDataStage::nextEnabled(entry));
    ListDataStage::leave(*session, entry, today);
    EXPECT_EQ(session->list().list_id, -1);
    EXPECT_EQ(count("select count(*) from List"), 0);

    // Completing the date allows the row; firstTime false is stored as the correcting list type,
    // and the year and period are taken from the entry.
    entry.otherDate = QStringLiteral("12.03.2022");
    EXPECT_TRUE(ListDataStage::nextEnabled(entry));
    entry.firstTime = false;
    entry.periodIndex = 1;
    ListDataStage::leave(*session, entry, today);
    ASSERT_NE(session->list().list_id, -1);
    SqliteStatement &row = db().cached("select crDate, type, lstYear, lstPeriod from List");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.text(0), "12.03.2022");
    EXPECT_EQ(row.text(1), "КОРРЕКТИРУЮЩИЙ");
    EXPECT_EQ(row.integer(2), 2021);
    EXPECT_EQ(row.integer(3), 6);
    row.reset();
}

// "Нарастающим итогом" is asked where it changes the reporting period; a new work period is
// offered as that period, so that taking it as offered fits the list.
TEST_F(WizardStagesTest, aNewWorkPeriodIsOfferedAsTheReportingPeriodChosen)
{
    // asked is whether the progressive-total box matters, begin and end are the offered work
    // period, and stored is the isProgrTotal value written.
    struct Case
    {
        int periodIndex;
        bool progressive;
        bool asked;
        const char *begin;
        const char *end;
        int stored;
    };
    // The first quarter's progressive total equals the quarter itself, so the box is not asked and
    // 0 is stored even though it is ticked; for later quarters a ticked box stretches the period
    // back to 1 January.
    for (const Case &c : {Case{3, false, true, "01.10.2021", "31.12.2021", 0}, Case{3, true, true, "01.01.2021", "31.12.2021", 1},
                          Case{1, false, true, "01.04.2021", "30.06.2021", 0}, Case{2, true, true, "01.01.2021", "30.09.2021", 1},
                          Case{0, true, false, "01.01.2021", "31.03.2021", 0}}) {
        ListDataStage::Entry entry = yearlyList();
        entry.periodIndex = c.periodIndex;
        entry.progressive = c.progressive;
        EXPECT_EQ(ListDataStage::progressiveMatters(entry), c.asked) << c.periodIndex;
        ListDataStage::leave(*session, entry, today);
        const PeriodEditor::Entry offered = PeriodEditor::cleared(session->reportingPeriod());
        EXPECT_EQ(offered.begDate, QString::fromLatin1(c.begin)) << c.periodIndex << c.progressive;
        EXPECT_EQ(offered.endDate, QString::fromLatin1(c.end)) << c.periodIndex << c.progressive;
        EXPECT_EQ(ListDataStage::periodCaption(entry),
                  QStringLiteral("Сведения за период с %1 по %2").arg(QString::fromLatin1(c.begin), QString::fromLatin1(c.end)));
        // Each case leaves into the same session, so the query takes the session's current list
        // id.
        EXPECT_EQ(count(QStringLiteral("select isProgrTotal from List where list_id = %1").arg(session->list().list_id)), c.stored)
            << c.periodIndex << c.progressive;
    }
}

// A second leave rewrites the row with the same key instead of adding one, and the list date comes
// from the date passed in.
TEST_F(WizardStagesTest, leavingTheListDataAgainUpdatesTheSameRow)
{
    ListDataStage::leave(*session, yearlyList(), today);
    const int key = session->list().list_id;
    ListDataStage::Entry changed = yearlyList();
    changed.year = QStringLiteral("2022");
    ListDataStage::leave(*session, changed, today);
    EXPECT_EQ(session->list().list_id, key);
    EXPECT_EQ(count("select count(*) from List"), 1);
    EXPECT_EQ(count("select lstYear from List"), 2022);
    EXPECT_EQ(session->list().date, "15.03.2024");
}

// Each lambda spoils one field of a complete organisation: an insurance number with its last digit
// blank, a blank name, a type not in the reference, or a cleared name or telephone; missing must
// then name exactly that field.
TEST_F(WizardStagesTest, eachMissingOrganisationFieldIsNamed)
{
    using Field = OrgStage::Field;
    const std::vector<std::pair<std::function<void(OrgStage::Entry &)>, Field>> cases = {
        {[](OrgStage::Entry &e) { e.regNum = QStringLiteral("123-456-78901 "); }, Field::RegNum},
        {[](OrgStage::Entry &e) { e.name = QStringLiteral("  "); }, Field::Name},
        {[](OrgStage::Entry &e) { e.orgType = QStringLiteral("ЧАСТН"); }, Field::OrgType},
        {[](OrgStage::Entry &e) { e.dir.fio.clear(); }, Field::DirFio},
        {[](OrgStage::Entry &e) { e.bossOK.fio.clear(); }, Field::BossOKFio},
        {[](OrgStage::Entry &e) { e.bossOK.phone.clear(); }, Field::BossOKPhone},
    };
    EXPECT_TRUE(OrgStage::missing(organisation(), reference.orgTypes).empty());
    for (const auto &[spoil, field] : cases) {
        OrgStage::Entry entry = organisation();
        spoil(entry);
        EXPECT_EQ(OrgStage::missing(entry, reference.orgTypes), std::vector<Field>{field}) << static_cast<int>(field);
    }
}

// An incomplete organisation is kept in the session's list for the next try, but no official is
// written and the director keeps off_id -1.
TEST_F(WizardStagesTest, theOrganisationIsStoredOnlyWhenComplete)
{
    ListDataStage::leave(*session, yearlyList(), today);
    OrgStage::Entry incomplete = organisation();
    incomplete.bossOK.phone.clear();
    OrgStage::leave(*session, incomplete);
    EXPECT_EQ(session->list().name, incomplete.name); // kept in the model for the next try
    EXPECT_EQ(count("select count(*) from Official"), 0);
    EXPECT_EQ(session->list().dir->off_id, -1);

    // The complete organisation writes three Official rows and the list's registration number,
    // name and type.
    OrgStage::leave(*session, organisation());
    EXPECT_NE(session->list().dir->off_id, -1);
    EXPECT_EQ(count("select count(*) from Official"), 3);
    SqliteStatement &row = db().cached("select regNum, name, orgType from List");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.text(0), "123-456-789012");
    EXPECT_EQ(row.text(1), "ООО \"Ромашка\"");
    EXPECT_EQ(row.text(2), "ЧАСТНОЕ");
    row.reset();

    // Leaving again updates the officials' rows rather than adding new ones.
    OrgStage::leave(*session, organisation());
    EXPECT_EQ(count("select count(*) from Official"), 3);
    OrgStage::leaveActivities(*session, {QStringLiteral("01.1"), QStringLiteral("02")});
    EXPECT_EQ(count("select count(*) from org_acttype"), 2);
}

// The organisation was never stored, so cancelling deletes the list row and resets the session's
// list id to -1.
TEST_F(WizardStagesTest, cancellingBeforeTheOrganisationWasStoredRemovesTheList)
{
    ListDataStage::leave(*session, yearlyList(), today);
    OrgStage::Entry incomplete = organisation();
    incomplete.dir.fio.clear();
    OrgStage::leave(*session, incomplete);
    session->cancel();
    EXPECT_EQ(session->list().list_id, -1);
    EXPECT_EQ(count("select count(*) from List"), 0);
}

// Once the organisation is stored, cancelling keeps the list row and the subdivision under it.
TEST_F(WizardStagesTest, cancellingAfterTheOrganisationWasStoredKeepsEverything)
{
    storeOrganisation();
    SubdivisionStage subdivision(*session, 1);
    subdivision.leave(workshop());
    const int key = session->list().list_id;
    session->cancel();
    EXPECT_EQ(session->list().list_id, key);
    EXPECT_EQ(count("select count(*) from List"), 1);
    EXPECT_EQ(count("select count(*) from Subdivision"), 1);
}

// Nothing was left, so cancelling has no row to remove.
TEST_F(WizardStagesTest, cancellingOnTheFirstPageStoresNothing)
{
    session->cancel();
    EXPECT_EQ(count("select count(*) from List"), 0);
}

// The second constructor argument shows up as the node number 4.2; a ticked section requires a
// section name, and leave returns an empty message even when the entry is incomplete, with
// stored() telling whether a row was written.
TEST_F(WizardStagesTest, aSubdivisionIsStoredWhenCompleteAndGetsTheOnlyOrganisationKind)
{
    storeOrganisation();
    SubdivisionStage stage(*session, 2);
    SubdivisionStage::Entry entry = workshop();
    entry.section = true;
    EXPECT_EQ(SubdivisionStage::missing(entry), std::vector<SubdivisionStage::Field>{SubdivisionStage::Field::SectName});
    EXPECT_EQ(stage.leave(entry), QString());
    EXPECT_FALSE(stage.stored());

    // The manufacture name is not ticked and is therefore stored empty; with a single organisation
    // activity kind, the subdivision is given that kind without asking.
    entry.sectName = QStringLiteral("Участок 1");
    entry.manufName = QStringLiteral("не отмечено, не хранится");
    EXPECT_EQ(stage.leave(entry), QString());
    ASSERT_TRUE(stage.stored());
    EXPECT_EQ(stage.nodeText(entry), "4.2 Литейный цех");
    SqliteStatement &row = db().cached("select num, name, sectionName, manufactureName from Subdivision");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.text(0), "1");
    EXPECT_EQ(row.text(2), "Участок 1");
    EXPECT_EQ(row.text(3), "");
    row.reset();
    EXPECT_EQ(count("select count(*) from subdiv_acttype where name='01.1'"), 1);
}

// With two organisation kinds nothing is copied; the subdivision's own choice is written by
// leaveActivities.
TEST_F(WizardStagesTest, withTwoOrganisationKindsTheSubdivisionChoosesItsOwn)
{
    storeOrganisation({QStringLiteral("01.1"), QStringLiteral("02")});
    SubdivisionStage stage(*session, 1);
    stage.leave(workshop());
    EXPECT_EQ(count("select count(*) from subdiv_acttype"), 0);
    stage.leaveActivities({QStringLiteral("02")});
    EXPECT_EQ(count("select count(*) from subdiv_acttype where name='02'"), 1);
}

// The second workshop repeats number 1 and gets the store's duplicate message without being
// stored; changing the number to 2 stores it.
TEST_F(WizardStagesTest, aSubdivisionNumberAndSectionTakenAlreadyIsRefusedAndCanBeCorrected)
{
    storeOrganisation();
    SubdivisionStage first(*session, 1);
    first.leave(workshop());
    SubdivisionStage second(*session, 2);
    EXPECT_EQ(second.leave(workshop()), ObjectStore::duplicateSubdivisionMessage());
    EXPECT_FALSE(second.stored());
    EXPECT_EQ(second.leave(workshop(QStringLiteral("2"))), QString());
    EXPECT_TRUE(second.stored());
    EXPECT_EQ(count("select count(*) from Subdivision"), 2);
}

// The codes offered follow the bases: 27-1 with 27-2 gives the combined list, 27-1 alone (in any
// slot) list 1, 27-2 list 2, and 27-ПД no codes at all.
TEST_F(WizardStagesTest, theListCodeIsRequiredAndOfferedByTheListBases)
{
    storeOrganisation();
    SubdivisionStage subdivision(*session, 1);
    PositionStage stage(subdivision);
    using B = std::array<QString, 3>;
    EXPECT_EQ(stage.listCodes(B{"27-1", "27-2", ""}), reference.list12);
    EXPECT_EQ(stage.listCodes(B{"", "27-1", ""}), reference.list1only);
    EXPECT_EQ(stage.listCodes(B{"27-2", "", ""}), reference.list2only);
    EXPECT_TRUE(stage.listCodes(B{"27-ПД", "", ""}).isEmpty());

    using Field = PositionStage::Field;
    // A list-2 code under 27-1 marks the code as missing; 27-ПД needs no code; an unknown basis
    // marks the basis.
    PositionStage::Entry entry = founder();
    EXPECT_TRUE(stage.missing(entry).empty());
    entry.list12 = QStringLiteral("2010100а"); // a list No. 2 code under 27-1
    EXPECT_EQ(stage.missing(entry), std::vector<Field>{Field::List12});
    entry.basis = {QStringLiteral("27-ПД"), QString(), QString()};
    entry.list12.clear();
    EXPECT_TRUE(stage.missing(entry).empty());
    entry.basis = {QStringLiteral("27-XX"), QString(), QString()};
    EXPECT_EQ(stage.missing(entry), std::vector<Field>{Field::Basis});
}

TEST_F(WizardStagesTest, eachMissingPositionFieldIsNamed)
{
    storeOrganisation();
    SubdivisionStage subdivision(*session, 1);
    PositionStage stage(subdivision);
    using Field = PositionStage::Field;
    // A default entry with the blank date mask lacks six fields, reported in this order; the end
    // date is not among them.
    PositionStage::Entry empty;
    empty.begDate = QStringLiteral("  .  .    ");
    EXPECT_EQ(stage.missing(empty),
              (std::vector<Field>{Field::Proff, Field::Total, Field::Fact, Field::Docs, Field::BegDate, Field::Basis}));
}

// The tariff mark is due under 27-1 and not under 27-2; under 27-1 it may be unticked for 1010200а
// but not for 1010100а.
TEST_F(WizardStagesTest, theTariffIsDueForItsBasesAndMayBeUntickedOnlyForAnExemptCode)
{
    storeOrganisation();
    SubdivisionStage subdivision(*session, 1);
    PositionStage stage(subdivision);
    using B = std::array<QString, 3>;
    EXPECT_TRUE(stage.tariffDue(B{"27-1", "", ""}));
    EXPECT_FALSE(stage.tariffDue(B{"27-2", "", ""}));
    EXPECT_TRUE(stage.tariffMayBeUnticked(B{"27-1", "", ""}, QStringLiteral("1010200а")));
    EXPECT_FALSE(stage.tariffMayBeUnticked(B{"27-1", "", ""}, QStringLiteral("1010100а")));
}

// The classifier is cut down to a single known code; the name is filled only when the current name
// is empty and the code is known, and an unknown code leaves it empty.
TEST_F(WizardStagesTest, aListCodeFillsAnEmptyOkpdtrNameOnly)
{
    m_module->classifConnection().exec(QStringLiteral("delete from OKPDTR"));
    m_module->classifConnection().exec(QStringLiteral("insert into OKPDTR (kod, name) values ('1010100а', 'Горнорабочий')"));
    storeOrganisation();
    SubdivisionStage subdivision(*session, 1);
    PositionStage stage(subdivision);
    EXPECT_EQ(stage.okpdtrAfterListCode(QString(), QStringLiteral("1010100а")), "Горнорабочий");
    EXPECT_EQ(stage.okpdtrAfterListCode(QStringLiteral("Своё"), QStringLiteral("1010100а")), "Своё");
    EXPECT_EQ(stage.okpdtrAfterListCode(QString(), QStringLiteral("9999")), "");
}

// Without documents the stage still holds a position object, with id -1 and no row written.
TEST_F(WizardStagesTest, aPositionIsStoredWhenCompleteWithItsTariffMarkAndBases)
{
    storeOrganisation();
    SubdivisionStage subdivision(*session, 1);
    subdivision.leave(workshop());
    PositionStage stage(subdivision);
    PositionStage::Entry entry = founder();
    entry.docs.clear();
    stage.leave(entry);
    ASSERT_TRUE(stage.position());
    EXPECT_EQ(stage.position()->position_id, -1);
    EXPECT_EQ(count("select count(*) from ListPos"), 0);

    // The complete entry writes ДТ for the tariff mark, an empty end date for the blank mask, the
    // list code, and one basis row.
    entry = founder();
    stage.leave(entry);
    ASSERT_NE(stage.position()->position_id, -1);
    SqliteStatement &row = db().cached("select profession, dopTariff, endDate, list1_2 from ListPos");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.text(0), "Литейщик");
    EXPECT_EQ(row.text(1), "ДТ");
    EXPECT_EQ(row.text(2), "");
    EXPECT_EQ(row.text(3), "1010100а");
    row.reset();
    EXPECT_EQ(count("select count(*) from PrivilegeBasis where name='27-1'"), 1);

    // Leaving again with the mark unticked updates the same row to an empty mark, and the
    // subdivision still lists one position.
    entry.addTariff = false;
    stage.leave(entry);
    EXPECT_EQ(count("select count(*) from ListPos where dopTariff=''"), 1);
    EXPECT_EQ(subdivision.positions().size(), 1u);
}

// The subdivision lacks its number and is not stored, so neither the position nor the employee is
// written, and prepareForPeriods gives an employee with id -1.
TEST_F(WizardStagesTest, nothingIsStoredUnderASubdivisionThatIsNotStored)
{
    storeOrganisation();
    SubdivisionStage subdivision(*session, 1);
    SubdivisionStage::Entry incomplete = workshop();
    incomplete.num.clear();
    subdivision.leave(incomplete);
    PositionStage position(subdivision);
    position.leave(founder());
    EmployeeStage employee(subdivision);
    employee.leave(worker());
    EXPECT_EQ(employee.prepareForPeriods(worker()).empl_id, -1); // no work periods for it yet
    EXPECT_EQ(count("select count(*) from ListPos"), 0);
    EXPECT_EQ(count("select count(*) from Employee"), 0);
}

// A position that was never left has no delete question and deleting it removes no row.
TEST_F(WizardStagesTest, deletingAPositionNeverLeftAsksNothingAndAStoredOneIsRemoved)
{
    storeOrganisation();
    SubdivisionStage subdivision(*session, 1);
    subdivision.leave(workshop());
    PositionStage kept(subdivision);
    kept.leave(founder());
    PositionStage fresh(subdivision);
    EXPECT_EQ(fresh.deleteQuestion(), QString());
    fresh.deleteStored();
    EXPECT_EQ(count("select count(*) from ListPos"), 1);

    // Deleting the stored second position removes its row and its basis row, leaving the first
    // position's, and drops it from the subdivision's list.
    PositionStage stored(subdivision);
    PositionStage::Entry entry = founder();
    entry.proff = QStringLiteral("Формовщик");
    stored.leave(entry);
    EXPECT_EQ(subdivision.positions().size(), 2u);
    EXPECT_EQ(stored.deleteQuestion(), "Вы действительно хотите удалить запись о професии Формовщик?");
    stored.deleteStored();
    EXPECT_EQ(count("select count(*) from ListPos"), 1);
    EXPECT_EQ(count("select count(*) from PrivilegeBasis"), 1);
    ASSERT_EQ(subdivision.positions().size(), 1u);
    EXPECT_EQ(subdivision.positions().front().proff, "Литейщик");
}

// A wrong control number and a missing patronymic are both reported; ticking noOt removes the
// patronymic requirement, and a number with a digit blank is still refused.
TEST_F(WizardStagesTest, anEmployeeNeedsAValidNumberNamesAndAPeriodToGoOn)
{
    using Field = EmployeeStage::Field;
    EmployeeStage::Entry entry = worker();
    EXPECT_TRUE(EmployeeStage::missing(entry).empty());
    entry.regNum = QStringLiteral("112-233-445 96"); // wrong control number
    entry.ot.clear();
    EXPECT_EQ(EmployeeStage::missing(entry), (std::vector<Field>{Field::RegNum, Field::Ot}));
    entry.noOt = true;
    entry.regNum = QStringLiteral("112-233-44  95");
    EXPECT_EQ(EmployeeStage::missing(entry), std::vector<Field>{Field::RegNum});

    storeOrganisation();
    SubdivisionStage subdivision(*session, 1);
    subdivision.leave(workshop());
    EmployeeStage stage(subdivision);
    // Periods can be opened at once, but Next stays disabled until the employee has a work period.
    EmployeeStage::Buttons buttons = stage.buttons(worker());
    EXPECT_TRUE(buttons.periods);
    EXPECT_FALSE(buttons.next);

    // prepareForPeriods writes the employee so that the period editor has an id to attach periods
    // to; after one period is added, Next is enabled.
    const TEmployee &employee = stage.prepareForPeriods(worker());
    ASSERT_NE(employee.empl_id, -1);
    PeriodEditor editor(db(), reference, employee, {});
    PeriodEditor::Entry period = PeriodEditor::cleared(year2024);
    period.basis[0] = QStringLiteral("27-ПД");
    editor.add(period, year2024);
    buttons = stage.buttons(worker());
    EXPECT_TRUE(buttons.next);
    EXPECT_EQ(stage.periods().size(), 1u);
}

// "Дальше" that stays disabled says why: the first thing wrong, the insurance number's right control
// number included, so that a typing slip in the number can be found.
TEST_F(WizardStagesTest, aRefusedEmployeeSaysWhy)
{
    // Each case gives an insurance number, a surname and the refusal expected; only the first
    // problem is reported, so a bad number hides an empty surname.
    struct Case
    {
        const char16_t *regNum;
        const char16_t *fam;
        const char16_t *refusal;
    };
    const Case cases[] = {
        {u"112-233-445 96", u"Сидоров",
         u"Страховой номер 112-233-445 96 неверен: его контрольное число (две последние цифры) должно быть 95, "
         u"проверьте цифры номера."},
        {u"050-234-316 01", u"Сидоров",
         u"Страховой номер 050-234-316 01 неверен: его контрольное число (две последние цифры) должно быть 00, "
         u"проверьте цифры номера."},
        {u"112-233-44  95", u"Сидоров", u"Страховой номер введен не полностью: нужны все 11 цифр."},
        {u"112-233-445 96", u"", u"Страховой номер 112-233-445 96 неверен: его контрольное число (две последние "
                                 u"цифры) должно быть 95, проверьте цифры номера."},
        {u"112-233-445 95", u" ", u"Укажите фамилию работника."},
        {u"112-233-445 95", u"Сидоров", u"Введите период работы кнопкой «Периоды работы...»."},
    };
    // No organisation is stored here; the refusal is worked out from the entry alone.
    SubdivisionStage subdivision(*session, 1);
    EmployeeStage stage(subdivision);
    for (const Case &c : cases) {
        EmployeeStage::Entry entry = worker();
        entry.regNum = QString::fromUtf16(c.regNum);
        entry.fam = QString::fromUtf16(c.fam);
        const EmployeeStage::Buttons buttons = stage.buttons(entry);
        EXPECT_FALSE(buttons.next) << entry.regNum.toStdString();
        EXPECT_EQ(buttons.refusal, QString::fromUtf16(c.refusal)) << entry.regNum.toStdString();
    }
    // The patronymic refusal names the noOt box; once it is ticked the remaining refusal is the
    // missing work period.
    EmployeeStage::Entry noPatronymic = worker();
    noPatronymic.ot.clear();
    EXPECT_EQ(stage.buttons(noPatronymic).refusal, QStringLiteral("Укажите отчество работника или отметьте «нет отчества»."));
    noPatronymic.noOt = true;
    EXPECT_EQ(stage.buttons(noPatronymic).refusal, QStringLiteral("Введите период работы кнопкой «Периоды работы...»."));
}

// Before anything is stored there is no delete question; with noOt the patronymic is stored empty.
TEST_F(WizardStagesTest, anEmployeeIsStoredWithoutPatronymicAndDeletedWithItsPeriods)
{
    storeOrganisation();
    SubdivisionStage subdivision(*session, 1);
    subdivision.leave(workshop());
    EmployeeStage stage(subdivision);
    EXPECT_EQ(stage.deleteQuestion(worker()), QString());
    EmployeeStage::Entry entry = worker();
    entry.noOt = true;
    stage.leave(entry);
    SqliteStatement &row = db().cached("select num, fam, nam, ot from Employee");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.text(0), "112-233-445 95");
    EXPECT_EQ(row.text(1), "Сидоров");
    EXPECT_EQ(row.text(3), "");
    row.reset();

    // After a period exists, the question names the employee in full, and deleting removes the
    // employee, its periods and the periods' basis rows; no position exists here, so no basis row
    // remains.
    PeriodEditor editor(db(), reference, *stage.employee(), {});
    PeriodEditor::Entry period = PeriodEditor::cleared(year2024);
    period.basis[0] = QStringLiteral("27-ПД");
    editor.add(period, year2024);
    EXPECT_EQ(count("select count(*) from WorkPeriod"), 1);
    EXPECT_EQ(stage.deleteQuestion(worker()), "Вы действительно хотите удалить запись о работнике (Сидоров Пётр Ильич)?");
    stage.deleteStored();
    EXPECT_EQ(count("select count(*) from Employee"), 0);
    EXPECT_EQ(count("select count(*) from WorkPeriod"), 0);
    EXPECT_EQ(count("select count(*) from PrivilegeBasis"), 0);
}

// Builds the chain a period editor needs: stored organisation, subdivision, one position
// (Литейщик) and an employee prepared for periods, with the subdivision's positions given to the
// editor.
class PeriodEditorTest : public WizardStagesTest
{
protected:
    void SetUp() override
    {
        WizardStagesTest::SetUp();
        storeOrganisation();
        subdivision = std::make_unique<SubdivisionStage>(*session, 1);
        subdivision->leave(workshop());
        position = std::make_unique<PositionStage>(*subdivision);
        position->leave(founder());
        employee = std::make_unique<EmployeeStage>(*subdivision);
        editor = std::make_unique<PeriodEditor>(db(), reference, employee->prepareForPeriods(worker()), subdivision->positions());
    }

    // A form cleared to 2024's dates whose profession is Литейщик; takeProfession copies the
    // position's bases and list code into it.
    PeriodEditor::Entry validPeriod() const
    {
        PeriodEditor::Entry entry = PeriodEditor::cleared(year2024);
        entry.profession = QStringLiteral("Литейщик");
        editor->takeProfession(entry);
        return entry;
    }

    std::unique_ptr<SubdivisionStage> subdivision;
    std::unique_ptr<PositionStage> position;
    std::unique_ptr<EmployeeStage> employee;
    std::unique_ptr<PeriodEditor> editor;
};

// The known professions are those of the subdivision's positions; an unknown profession clears the
// bases and the code and makes both profession and basis invalid.
TEST_F(PeriodEditorTest, aProfessionBringsItsPositionsBasesAndListCode)
{
    EXPECT_EQ(editor->professions(), QStringList{"Литейщик"});
    PeriodEditor::Entry entry = validPeriod();
    EXPECT_EQ(entry.basis[0], "27-1");
    EXPECT_EQ(entry.list12, "1010100а");
    EXPECT_EQ(entry.begDate, "01.01.2024");
    EXPECT_EQ(entry.endDate, "31.12.2024");
    EXPECT_TRUE(editor->valid(entry));
    entry.profession = QStringLiteral("Другая");
    editor->takeProfession(entry);
    EXPECT_EQ(entry.basis, (std::array<QString, 3>{}));
    EXPECT_EQ(entry.list12, "");
    EXPECT_EQ(editor->invalid(entry), (std::vector<PeriodEditor::Field>{PeriodEditor::Field::Profession, PeriodEditor::Field::Basis}));
}

// An empty rate is accepted; a rate above 2 or text that is not a number is refused.
TEST_F(PeriodEditorTest, aRateAboveTwoIsRefused)
{
    for (const auto &[rate, valid] : {std::pair{"2.5", false}, std::pair{"2", true}, std::pair{"0.5", true},
                                      std::pair{"", true}, std::pair{"abc", false}}) {
        PeriodEditor::Entry entry = validPeriod();
        entry.rate = QString::fromUtf8(rate);
        EXPECT_EQ(editor->valid(entry), valid) << rate;
    }
}

// An impossible end date (month 13) makes close write nothing; the valid form writes one row, with
// the profession as post_staff and the post separately, and its basis row attached to the period.
TEST_F(PeriodEditorTest, closingWritesTheShownPeriodOnlyWhenValid)
{
    PeriodEditor::Entry entry = validPeriod();
    entry.endDate = QStringLiteral("31.13.2024");
    editor->close(entry);
    EXPECT_EQ(count("select count(*) from WorkPeriod"), 0);
    entry.endDate = QStringLiteral("30.06.2024");
    entry.rate = QStringLiteral("1.5");
    entry.post = QStringLiteral("Литейщик 5 разряда");
    editor->close(entry);
    SqliteStatement &row = db().cached("select begDate, endDate, post_staff, post, list1_2, rate from WorkPeriod");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.text(0), "01.01.2024");
    EXPECT_EQ(row.text(1), "30.06.2024");
    EXPECT_EQ(row.text(2), "Литейщик");
    EXPECT_EQ(row.text(3), "Литейщик 5 разряда");
    EXPECT_EQ(row.text(4), "1010100а");
    EXPECT_EQ(row.text(5), "1.5");
    row.reset();
    EXPECT_EQ(count("select count(*) from PrivilegeBasis where period_id is not null"), 1);
}

// After add, the form belongs to no stored period, so currentPeriodId is -1; the second form gets
// the profession and its bases again before it is added.
TEST_F(PeriodEditorTest, choosingAnotherPeriodWritesTheShownOneAndReadsTheChosen)
{
    PeriodEditor::Entry first = validPeriod();
    first.endDate = QStringLiteral("30.06.2024");
    PeriodEditor::Entry second = editor->add(first, year2024);
    EXPECT_EQ(editor->currentPeriodId(), -1);
    second.profession = QStringLiteral("Литейщик");
    editor->takeProfession(second);
    second.begDate = QStringLiteral("01.07.2024");
    editor->add(second, year2024);
    const auto rows = editor->rows();
    ASSERT_EQ(rows.size(), 2u);

    // Choosing a period returns its stored values, equal to the first form; choosing another
    // writes the shown form first, so the changed post reaches the database.
    PeriodEditor::Entry shown = editor->choose(rows[0].periodId, PeriodEditor::cleared(year2024));
    EXPECT_EQ(shown, first);
    shown.post = QStringLiteral("изменено");
    const PeriodEditor::Entry other = editor->choose(rows[1].periodId, shown);
    EXPECT_EQ(other.begDate, "01.07.2024");
    EXPECT_EQ(count("select count(*) from WorkPeriod where post='изменено'"), 1);
}

// Deleting the only period returns a form cleared to the given period with no current id, and
// removes the period's row and basis rows.
TEST_F(PeriodEditorTest, deletingTheLastPeriodLeavesAClearedFormForANewOne)
{
    PeriodEditor::Entry entry = validPeriod();
    editor->add(entry, year2024);
    editor->choose(editor->rows().front().periodId, PeriodEditor::cleared(year2024));
    EXPECT_EQ(PeriodEditor::deleteQuestion(entry), "Вы действительно хотите удалить период 01.01.2024 - 31.12.2024?");
    const PeriodEditor::Entry after = editor->deleteCurrent(year2024);
    EXPECT_EQ(after, PeriodEditor::cleared(year2024));
    EXPECT_EQ(editor->currentPeriodId(), -1);
    EXPECT_EQ(count("select count(*) from WorkPeriod"), 0);
    EXPECT_EQ(count("select count(*) from PrivilegeBasis where period_id is not null"), 0);
}

// dopTariff and utClass are set directly in the database, outside the form; closing after a change
// to the hours must keep them as they were.
TEST_F(PeriodEditorTest, whatTheFormDoesNotShowIsWrittenBackUnchanged)
{
    editor->add(validPeriod(), year2024);
    const int id = editor->rows().front().periodId;
    db().exec(QStringLiteral("update WorkPeriod set dopTariff='ДТ', utClass='В3.1' where period_id=%1").arg(id));
    PeriodEditor::Entry shown = editor->choose(id, PeriodEditor::cleared(year2024));
    shown.hours = QStringLiteral("10");
    editor->close(shown);
    EXPECT_EQ(count(QStringLiteral("select count(*) from WorkPeriod where dopTariff='ДТ' and utClass='В3.1' and hours=10")), 1);
}

} // namespace

// The wizard's file is judged by the main window's check of the general data: no file without the
// director's telephone.
TEST_F(WizardStagesTest, theFileIsJudgedByTheGeneralDataCheckOfTheMainWindowsSave)
{
    // The list types are set for the general-data check; without the director's telephone the
    // check reports it and refuses the file.
    reference.listTypes = {QStringLiteral("ИСХОДНЫЙ"), QStringLiteral("КОРРЕКТИРУЮЩИЙ")};
    ListDataStage::leave(*session, yearlyList(), today);
    OrgStage::Entry entry = organisation();
    entry.dir.phone.clear();
    OrgStage::leave(*session, entry);
    OrgStage::leaveActivities(*session, {QStringLiteral("01.1")});
    NullProgress progress;
    const ExportVerdict refused = XmlSaveStage::check(*session, progress, TSubdivisionSession::Switches{true, false});
    EXPECT_EQ(refused.generalDataProblem(), QStringLiteral("Укажите телефон руководителя!"));
    EXPECT_FALSE(refused.allowed());

    // With the telephone given and the organisation left again, the general-data check reports no
    // problem.
    entry.dir.phone = QStringLiteral("22-33-45");
    OrgStage::leave(*session, entry);
    EXPECT_EQ(XmlSaveStage::check(*session, progress, TSubdivisionSession::Switches{true, false}).generalDataProblem(), QString());
}

// The question after saving tells, before it asks, when the file could not be kept among the
// submitted files; otherwise it is the plain question.
TEST(XmlSaveStageTest, TheSavedMessageTellsWhenTheFileWasNotKept)
{
    // savedMessage takes the file name and a note; an empty note gives the plain question, and a
    // note is put between the name and the question with the same "\n\r" separators.
    const QString name = QStringLiteral("PERECH-Y-2023-P-0-ORG-000-000-065754.XML");
    EXPECT_EQ(XmlSaveStage::savedMessage({name, QString()}),
              QStringLiteral("Перечень был успешно сохранен в файл \n\r") + name + QStringLiteral("\n\rХотите просмотреть этот файл?"));
    EXPECT_EQ(XmlSaveStage::savedMessage({name, QStringLiteral("Копия не сохранена.")}),
              QStringLiteral("Перечень был успешно сохранен в файл \n\r") + name
                  + QStringLiteral("\n\rКопия не сохранена.\n\rХотите просмотреть этот файл?"));
}
