/*
 * Checks opening a stored subdivision whose work period lacks the additional tariff its position
 * carries. The fixture writes such a list through ListStore and keeps the list header in org along
 * with the saved subdivision's id. Each session is built over the same database, clipboard and
 * reference data. The tests look at unsaved-change tracking, the tariff that gets stored and the
 * texts handed to a progress object.
 */
#include "check_test_support.h"
#include "db_test_support.h"
#include "db/ListStore.h"
#include "session/RowClipboard.h"
#include "session/TSubdivisionSession.h"

namespace {

// A stored subdivision whose work period lacks the additional tariff that the rules require for
// its basis, as the wizard's work-periods window stores it; its position carries the tariff.
class SessionOpeningTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        reference = sampleReference();
        TTheList list;
        list.listType = QStringLiteral("ИСХОДНЫЙ");
        list.year = QStringLiteral("2021");
        list.period = 12;
        list.name = QStringLiteral("ООО Литейщик");
        list.num = QStringLiteral("123-456-789012");

        TListPosition position;
        position.proff = QStringLiteral("Литейщик");
        position.total = QStringLiteral("1");
        position.fact = QStringLiteral("1");
        position.basis = {QStringLiteral("27-1"), QString(), QString()};
        position.list12 = QStringLiteral("1010100а");
        position.dopTariff = QStringLiteral("ДТ");
        position.docs = QStringLiteral("Штатное расписание");
        position.period = TPeriod(QStringLiteral("01.01.2000"), QString());

        TWorkPeriod period;
        // The work period copies the position's profession, basis and list code but gets no
        // dopTariff, so only opening can supply it.
        period.period = TPeriod(QStringLiteral("01.10.2021"), QStringLiteral("31.12.2021"));
        period.post_staff = position.proff;
        period.basis = position.basis;
        period.list12 = position.list12;

        TEmployee employee;
        employee.num = QStringLiteral("112-233-445 95");
        employee.fam = QStringLiteral("Сидоров");
        employee.nam = QStringLiteral("Пётр");
        employee.workPeriod = {period};

        TSubdivision subdivision;
        subdivision.num = QStringLiteral("1");
        subdivision.name = QStringLiteral("Литейный цех");
        subdivision.pos = {position};
        subdivision.empl = {employee};
        list.subdiv = {subdivision};
        ListStore(db()).saveListToDB(list, QString(), progress);
        // subdivId is read from the list after saving, so the fixture relies on saveListToDB
        // writing the new id back into the list it was given.
        org = list;
        org.subdiv.clear();
        subdivId = list.subdiv.front().subdiv_id;
    }

    std::unique_ptr<TSubdivisionSession> opened()
    {
        auto session = std::make_unique<TSubdivisionSession>(db(), buffer, reference);
        // The two -1 arguments ask for no particular employee and work period, unlike the later
        // call that passes an employee's id and period_id to have its row selected.
        session->prepareSubdivToOpen(org, subdivId, -1, -1, TSubdivisionSession::Switches{true, false});
        session->show(progress);
        return session;
    }

    TReferenceData reference;
    TTheList org;
    int subdivId = -1;
    RowClipboard buffer;
    NullProgress progress;
};

} // namespace

// Opening fills the tariff in; that is the program's doing, not the user's, so closing at once asks
// nothing. The next save still stores the filled-in tariff.
TEST_F(SessionOpeningTest, TheTariffFilledInOnOpeningIsNoUnsavedChangeAndTheNextSaveStoresIt)
{
    auto session = opened();
    // After opening, row 1 of the named list shows the tariff with a trailing star, yet the
    // session reports no unsaved change.
    ASSERT_EQ(session->nameList().cell(1, NameCol::DopTariff), QStringLiteral("ДТ*"));
    EXPECT_FALSE(session->hasUnsavedChanges());

    session->finishCellEdit(session->nameList(), 1, NameCol::Comment, QStringLiteral("переведен"));
    EXPECT_TRUE(session->hasUnsavedChanges());
    // Clearing the comment again brings back the state with nothing unsaved, so an edit undone by
    // hand leaves nothing to ask about.
    session->finishCellEdit(session->nameList(), 1, NameCol::Comment, QString());
    EXPECT_FALSE(session->hasUnsavedChanges());

    ASSERT_TRUE(session->saveOnly(true, progress).saved());
    EXPECT_FALSE(session->hasUnsavedChanges());
    // The star is dropped when storing: exactly one WorkPeriod row holds plain ДТ, and a fresh
    // opening of the saved data again reports nothing unsaved.
    EXPECT_EQ(count(QStringLiteral("select count(*) from WorkPeriod where dopTariff = 'ДТ'")), 1);
    EXPECT_FALSE(opened()->hasUnsavedChanges());
}

// The full check run on opening and before a save is told in the progress window; in the
// whole-list check it follows that check's own text.
TEST_F(SessionOpeningTest, TheChecksOnOpeningAndSavingAreToldInTheProgressWindow)
{
    // RecordingProgress collects every text shown, so the check's caption can be counted: once at
    // show, at least once during a save, and in whole-list form the given prefix followed by the
    // caption in parentheses.
    RecordingProgress shown;
    auto session = std::make_unique<TSubdivisionSession>(db(), buffer, reference);
    session->prepareSubdivToOpen(org, subdivId, -1, -1, TSubdivisionSession::Switches{true, false});
    session->show(shown);
    EXPECT_EQ(shown.texts.count(QStringLiteral("Проверка данных подразделения")), 1) << shown.texts.join('|').toStdString();

    RecordingProgress saving;
    session->saveOnly(true, saving);
    ASSERT_FALSE(saving.texts.isEmpty());
    EXPECT_TRUE(saving.texts.contains(QStringLiteral("Проверка данных подразделения"))) << saving.texts.join('|').toStdString();

    RecordingProgress collecting;
    auto inWholeListCheck = std::make_unique<TSubdivisionSession>(db(), buffer, reference);
    inWholeListCheck->prepareSubdivToOpen(org, subdivId, -1, -1, TSubdivisionSession::Switches{true, false});
    inWholeListCheck->show(collecting, QStringLiteral("Подразделение 1 из 1"));
    EXPECT_TRUE(collecting.texts.contains(QStringLiteral("Подразделение 1 из 1 (Проверка)"))) << collecting.texts.join('|').toStdString();
}
