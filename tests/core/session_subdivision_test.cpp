/*
 * Exercises TSubdivisionSession from typing through saving and reloading. The fixture stores one
 * list header for 2021. Each session shares the database, reference data and the fixture's
 * RowClipboard, so rows copied in one session can be pasted in another. Helpers type cells through
 * finishCellEdit as an editor would and build a subdivision with two positions and two employees.
 * They also turn tables and database rows into text lists, so whole states can be compared. Saving
 * goes through saveOnly, whose result says saved, refused or confirmation needed.
 */
#include "check_test_support.h"
#include "db_test_support.h"
#include "db/ObjectStore.h"
#include "session/RowClipboard.h"
#include "session/TSubdivisionSession.h"
#include "session/TSubdivisionWriter.h"

namespace {

const QString snils1 = QStringLiteral("112-233-445 95");
const QString snils2 = QStringLiteral("112-233-446 96");

class SessionTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        reference = sampleReference();
        org.listType = QStringLiteral("ИСХОДНЫЙ");
        org.year = QStringLiteral("2021");
        org.period = 12;
        org.isProgrTotal = true;
        org.name = QStringLiteral("ООО Ромашка");
        org.num = QStringLiteral("000-000-065754");
        // The list header is stored before any session opens, and org is then handed to every
        // prepareSubdivToOpen call.
        ObjectStore(db()).saveListData(org);
        session = newSession();
    }

    std::unique_ptr<TSubdivisionSession> newSession()
    {
        return std::make_unique<TSubdivisionSession>(db(), buffer, reference);
    }

    // Passing -1 opens a new subdivision; after the first save, currSubdivId holds the stored id
    // instead. The checking flag goes into the first switch, and the second is false in every call
    // here.
    void open(TSubdivisionSession &s, int subdivId, bool checking = true)
    {
        s.prepareSubdivToOpen(org, subdivId, -1, -1, TSubdivisionSession::Switches{checking, false});
        s.show(progress);
    }

    void type(TEditorTable &table, int row, const std::map<int, QString> &cells)
    {
        // std::map visits its keys in ascending order, so cells are entered by column number, not
        // in the order written at the call site.
        for (const auto &[column, text] : cells)
            session->finishCellEdit(table, row, column, text);
    }

    void typeHeader(const QString &num, const QString &section = QString())
    {
        session->setField(TEditFields::fNum, num);
        session->setField(TEditFields::fName, QStringLiteral("Сварочный цех"));
        session->setField(TEditFields::fSectionName, section);
    }

    // A position that passes every check, in the entry row.
    int typePosition(const QString &profession, const QString &fact, const QString &basis = QStringLiteral("27-2"),
                     const QString &list12 = QStringLiteral("2010100а"))
    {
        // The last row of the positions table is the entry row. Each call types into it and
        // returns its index, so callers can edit that row further.
        const int row = session->positions().rowCount() - 1;
        type(session->positions(), row,
             {{PosCol::Profession, profession}, {PosCol::Staff, QStringLiteral("2")}, {PosCol::Fact, fact},
              {PosCol::Basis1, basis}, {PosCol::List12, list12}, {PosCol::Docs, QStringLiteral("Приказ №5")},
              {PosCol::DateIn, QStringLiteral("01.01.2000")}, {PosCol::ChangeType, QStringLiteral("НОВАЯ")}});
        return row;
    }

    // An employee's period that passes every check, in the given row.
    void typePeriod(int row, const QString &snils, const QString &surname, const QString &post,
                    const QString &basis = QStringLiteral("27-2"), const QString &list12 = QStringLiteral("2010100а"))
    {
        std::map<int, QString> cells{{NameCol::PeriodBeg, QStringLiteral("01.01.2021")},
                                     {NameCol::PeriodEnd, QStringLiteral("30.06.2021")},
                                     {NameCol::Post, post},
                                     {NameCol::PostStaff, post},
                                     {NameCol::Basis1, basis},
                                     {NameCol::List12, list12}};
        // Only a row of type 1 takes the SNILS and names. A row added by addPeriod gets just the
        // period fields, as a further period of the employee above it.
        if (session->nameList().data(row).rowType == 1) {
            cells[NameCol::Snils] = snils;
            cells[NameCol::Surname] = surname;
            cells[NameCol::FirstName] = QStringLiteral("Иван");
        }
        type(session->nameList(), row, cells);
    }

    // Number and name, one position, one employee with two periods.
    void enterSubdivision(const QString &num = QStringLiteral("1"))
    {
        typeHeader(num);
        typePosition(QStringLiteral("Резчик"), QStringLiteral("1"));
        typePosition(QStringLiteral("Сварщик"), QStringLiteral("2"));
        typePeriod(1, snils1, QStringLiteral("Петров"), QStringLiteral("Сварщик"));
        // addPeriod(1) returns the row of the new period under the first employee. That row is
        // retyped as Резчик for July to December, so the first employee ends with two periods and
        // the second employee moves to row 3.
        const int period = session->addPeriod(1);
        typePeriod(period, snils1, QStringLiteral("Петров"), QStringLiteral("Резчик"));
        session->finishCellEdit(session->nameList(), period, NameCol::PeriodBeg, QStringLiteral("01.07.2021"));
        session->finishCellEdit(session->nameList(), period, NameCol::PeriodEnd, QStringLiteral("31.12.2021"));
        typePeriod(3, snils2, QStringLiteral("Сидоров"), QStringLiteral("Сварщик"));
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (auto id : session->messages().ids())
            texts << session->messages().message(id)->text;
        return texts;
    }

    // The data rows of a table as text, ids left out.
    static QStringList rows(const TEditorTable &table)
    {
        QStringList result;
        // Rows run from 1 to lastDataRow, so the entry row is left out. Ids are also left out, so
        // a reloaded table carrying database ids compares equal to the typed one, while rowType
        // and the fired flag still count.
        for (int row = 1; row <= table.lastDataRow(); ++row)
            result << table.rowCells(row).join(QLatin1Char('|')) + QStringLiteral("|type=%1|fired=%2")
                                                                       .arg(table.data(row).rowType)
                                                                       .arg(table.isFired(row));
        return result;
    }

    QStringList dump(const QString &sql)
    {
        QStringList result;
        auto query = db().prepare(sql);
        while (query->next()) {
            QStringList values;
            for (int c = 0; c < query->columnCount(); ++c)
                values << (query->isNull(c) ? QStringLiteral("NULL") : query->text(c));
            result << values.join(QLatin1Char('|'));
        }
        return result;
    }

    QStringList databaseDump()
    {
        // The five tables are ordered by their first column, so two dumps taken at different times
        // compare row for row.
        return dump(QStringLiteral("select * from Subdivision order by 1")) + dump(QStringLiteral("select * from ListPos order by 1"))
               + dump(QStringLiteral("select * from Employee order by 1")) + dump(QStringLiteral("select * from WorkPeriod order by 1"))
               + dump(QStringLiteral("select * from PrivilegeBasis order by 1"));
    }

    // Passing true answers the confirmation that warnings raise, so only errors or other refusals
    // stop this save.
    TSaveResult saveConfirmed() { return session->saveOnly(true, progress); }

    TReferenceData reference;
    TTheList org;
    RowClipboard buffer;
    NullProgress progress;
    std::unique_ptr<TSubdivisionSession> session;
};

} // namespace

TEST_F(SessionTest, EnteredRowByRowSavedAndReloadedEqual)
{
    open(*session, -1);
    enterSubdivision();
    // Messages are cleared before CheckFields, so the error count reflects only this run.
    session->messages().clear();
    session->CheckFields();
    EXPECT_EQ(session->messages().errorCount(), 0) << messageTexts().join(QLatin1Char('\n')).toStdString();

    const TSaveResult result = saveConfirmed();
    ASSERT_TRUE(result.saved()) << result.message.toStdString();
    EXPECT_NE(session->currSubdivId(), -1);
    // needUpdate turns true on the saving session, while a session that only loaded keeps it
    // false, as the reload below shows.
    EXPECT_TRUE(session->needUpdate());
    EXPECT_EQ(count(QStringLiteral("select count(*) from ListPos")), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from Employee")), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from WorkPeriod")), 3);
    // Five bases: one for each of the two positions and one for each of the three work periods,
    // since every row was typed with Basis1.
    EXPECT_EQ(count(QStringLiteral("select count(*) from PrivilegeBasis")), 5);

    auto reloaded = newSession();
    open(*reloaded, session->currSubdivId());
    EXPECT_EQ(rows(reloaded->positions()), rows(session->positions()));
    EXPECT_EQ(rows(reloaded->nameList()), rows(session->nameList()));
    EXPECT_EQ(reloaded->fields().value(TEditFields::fNum), QStringLiteral("1"));
    EXPECT_FALSE(reloaded->needUpdate());
    EXPECT_EQ(reloaded->employeeCount(), 2);

    // The row asked for by employee and work period is selected after loading.
    const TDBData &sidorov = session->nameList().data(3);
    // Passing an employee's id and period_id in place of -1, -1 selects that row when the data is
    // shown again.
    reloaded->prepareSubdivToOpen(org, session->currSubdivId(), sidorov.id, sidorov.period_id,
                                  TSubdivisionSession::Switches{true, false});
    reloaded->show(progress);
    EXPECT_EQ(reloaded->selectedNameListRow(), 3);
    // "Закрыть" after a successful "Сохранить" answers OK, so the main window refreshes.
    EXPECT_TRUE(session->close());
}

TEST_F(SessionTest, UnchangedRowIsNotWrittenAgainAndNeverStoredDeletedRowChangesNothing)
{
    open(*session, -1);
    enterSubdivision();
    ASSERT_TRUE(saveConfirmed().saved());
    const int subdivId = session->currSubdivId();
    session = newSession();
    open(*session, subdivId);
    // The ids are read right after reopening so the raw SQL below can target the stored rows.
    const int firstId = session->positions().data(1).id;
    const int secondId = session->positions().data(2).id;
    // Changed behind the session's back: a rewrite of the unchanged row would undo it.
    db().exec(QStringLiteral("update ListPos set docs='чужая правка' where position_id=%1").arg(firstId));
    session->finishCellEdit(session->positions(), 2, PosCol::Docs, QStringLiteral("Приказ №6"));
    const int added = typePosition(QStringLiteral("Маляр"), QStringLiteral("0"));
    // A row that was never stored is deleted without entering posDeleted, which stays empty.
    session->deleteRows(session->positions(), added);
    EXPECT_TRUE(session->posDeleted().empty());
    ASSERT_TRUE(saveConfirmed().saved()) << messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dump(QStringLiteral("select position_id, docs from ListPos order by 1")),
              (QStringList{QStringLiteral("%1|чужая правка").arg(firstId), QStringLiteral("%1|Приказ №6").arg(secondId)}));

    // An empty row is now added and deleted again, and the save that follows must leave every
    // table exactly as it was.
    const QStringList before = databaseDump();
    session->addPositionRowBelow(1);
    session->deleteRows(session->positions(), 2);
    ASSERT_TRUE(saveConfirmed().saved());
    EXPECT_EQ(databaseDump(), before);
}

// Closing asks before dropping changes: every kind of change counts, walking and empty rows do not.
TEST_F(SessionTest, UnsavedChangesAreEverythingTypedAddedOrDeletedSinceOpeningOrSaving)
{
    open(*session, -1);
    EXPECT_FALSE(session->hasUnsavedChanges());
    const int empty = session->addPositionRowBelow(1);
    EXPECT_FALSE(session->hasUnsavedChanges()) << "an empty row holds nothing to lose";
    session->deleteRows(session->positions(), empty);
    session->setField(TEditFields::fDiscription, QStringLiteral("Сварка"));
    EXPECT_TRUE(session->hasUnsavedChanges());
    session->setField(TEditFields::fDiscription, QString());
    EXPECT_FALSE(session->hasUnsavedChanges());

    enterSubdivision();
    EXPECT_TRUE(session->hasUnsavedChanges());
    ASSERT_TRUE(saveConfirmed().saved());
    EXPECT_FALSE(session->hasUnsavedChanges());

    const int subdivId = session->currSubdivId();
    session = newSession();
    open(*session, subdivId);
    EXPECT_FALSE(session->hasUnsavedChanges()) << "a loaded subdivision";
    session->finishCellEdit(session->positions(), 1, PosCol::Docs, QStringLiteral("Приказ №7"));
    EXPECT_TRUE(session->hasUnsavedChanges());
    session->finishCellEdit(session->positions(), 1, PosCol::Docs, session->positions().cell(1, PosCol::Docs));

    auto reopened = newSession();
    open(*reopened, subdivId);
    // Clicking the fired box twice returns the row to its loaded state, so nothing is left
    // unsaved.
    reopened->clickBox(reopened->nameList(), 1, NameCol::Fired, false);
    EXPECT_TRUE(reopened->hasUnsavedChanges()) << "the fired flag";
    reopened->clickBox(reopened->nameList(), 1, NameCol::Fired, false);
    EXPECT_FALSE(reopened->hasUnsavedChanges());
    reopened->deleteRows(reopened->positions(), 1);
    EXPECT_TRUE(reopened->hasUnsavedChanges()) << "a deleted stored row";
}

TEST_F(SessionTest, SummaryCountsFilledPositionsTheirStaffEmployeesAndErrors)
{
    open(*session, -1);
    enterSubdivision();
    // Staff is summed as decimal text: 2.5 from the edited first position plus 2 from the second
    // gives 4.5.
    session->finishCellEdit(session->positions(), 1, PosCol::Staff, QStringLiteral("2.5"));
    session->addPositionRowBelow(1);
    const TSubdivisionSession::Summary summary = session->summary();
    EXPECT_EQ(summary.positions, 2) << "the empty row between them is no position";
    EXPECT_EQ(summary.staff, QStringLiteral("4.5"));
    EXPECT_EQ(summary.employees, 2) << "a further work period is no employee";
    EXPECT_EQ(summary.errors, session->messages().errorCount());
}

TEST_F(SessionTest, DeletingAnEmployeesFirstRowRemovesItsPeriodsAndAtSaveItsRowsAndBases)
{
    open(*session, -1);
    enterSubdivision();
    ASSERT_TRUE(saveConfirmed().saved());
    const int petrov = session->nameList().data(1).id;
    // Deleting a row of type 1 asks about the employee and all his periods. It removes both of the
    // first employee's rows and leaves the second as the only data row, numbered 1.
    EXPECT_EQ(session->deleteQuestion(session->nameList(), 1),
              QStringLiteral("Вы действительно хотите удалить информацию об этом сотруднике и всех его периодах работы?"));
    session->deleteRows(session->nameList(), 1);
    ASSERT_EQ(session->nameList().lastDataRow(), 1);
    EXPECT_EQ(session->nameList().cell(1, NameCol::Surname), QStringLiteral("Сидоров"));
    EXPECT_EQ(session->nameList().cell(1, NameCol::Number), QStringLiteral("1"));
    // The positions' actual counts must follow the smaller named list to pass the full check.
    session->finishCellEdit(session->positions(), 1, PosCol::Fact, QStringLiteral("0"));
    session->finishCellEdit(session->positions(), 2, PosCol::Fact, QStringLiteral("1"));
    ASSERT_TRUE(saveConfirmed().saved()) << messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(count(QStringLiteral("select count(*) from Employee where empl_id=%1").arg(petrov)), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from WorkPeriod where empl_id=%1").arg(petrov)), 0);
    // Only the remaining employee's single period keeps a basis, one per period as typed.
    EXPECT_EQ(count(QStringLiteral("select count(*) from PrivilegeBasis where period_id is not null")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from Employee")), 1);
}

TEST_F(SessionTest, PastedRowsOfAnotherSubdivisionAreInserted)
{
    open(*session, -1);
    enterSubdivision();
    ASSERT_TRUE(saveConfirmed().saved());
    const int source = session->currSubdivId();
    // Copying puts position row 2 and name-list row 3 into the fixture's clipboard, which outlives
    // the session replaced below.
    session->copyRows(session->positions(), 2);
    session->copyRows(session->nameList(), 3);

    session = newSession();
    open(*session, -1);
    typeHeader(QStringLiteral("2"));
    // With a position on the clipboard, the menu on the positions table offers to paste a
    // position.
    EXPECT_EQ(session->popupMenu(session->positions(), 1, 2).pasteLabel,
              QStringLiteral("Вставить позицию штатного расписания"));
    session->pasteRows(session->positions(), 1);
    session->pasteRows(session->nameList(), 1);
    session->finishCellEdit(session->positions(), 1, PosCol::Fact, QStringLiteral("1"));
    ASSERT_TRUE(saveConfirmed().saved()) << messageTexts().join(QLatin1Char('\n')).toStdString();
    const int target = session->currSubdivId();
    EXPECT_EQ(dump(QStringLiteral("select profession from ListPos where subdiv_id=%1").arg(target)),
              QStringList{QStringLiteral("Сварщик")});
    EXPECT_EQ(dump(QStringLiteral("select fam from Employee where subdiv_id=%1").arg(target)),
              QStringList{QStringLiteral("Сидоров")});
    // The source subdivision still has both positions and both employees, so pasting copies rather
    // than moves.
    EXPECT_EQ(count(QStringLiteral("select count(*) from ListPos where subdiv_id=%1").arg(source)), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from Employee where subdiv_id=%1").arg(source)), 2);
}

TEST_F(SessionTest, TariffAndUtClassMarkersAreStoredWithoutTheirStars)
{
    open(*session, -1);
    typeHeader(QStringLiteral("1"));
    // 27-1 requires the additional tariff: the system sets "ДТ*".
    const int required = typePosition(QStringLiteral("Сварщик"), QStringLiteral("1"), QStringLiteral("27-1"),
                                      QStringLiteral("1010100а"));
    // The UT class is chosen on the position that requires the tariff, so this row draws no
    // warning for lacking one.
    session->chooseFromCombo(session->positions(), required, PosCol::UtClasses, QStringLiteral("В3.1"));
    // A tariff given where none is required becomes a lone "*".
    const int notRequired = typePosition(QStringLiteral("Резчик"), QStringLiteral("0"));
    session->finishCellEdit(session->positions(), notRequired, PosCol::DopTariff, QStringLiteral("ДТ"));
    typePeriod(1, snils1, QStringLiteral("Петров"), QStringLiteral("Сварщик"), QStringLiteral("27-1"),
               QStringLiteral("1010100а"));
    session->chooseFromCombo(session->nameList(), 1, NameCol::UtClass, QStringLiteral("В3.1"));
    const TSaveResult result = saveConfirmed();
    ASSERT_TRUE(result.saved()) << result.message.toStdString() << messageTexts().join(QLatin1Char('\n')).toStdString();
    // The table keeps the markers after saving, while the database stores ДТ without its star and
    // an empty tariff for the lone star.
    EXPECT_EQ(session->positions().cell(required, PosCol::DopTariff), QStringLiteral("ДТ*"));
    EXPECT_EQ(session->positions().cell(notRequired, PosCol::DopTariff), QStringLiteral("*"));
    EXPECT_EQ(dump(QStringLiteral("select profession, dopTariff, utClass from ListPos order by profession")),
              (QStringList{QStringLiteral("Резчик||"), QStringLiteral("Сварщик|ДТ|В3.1")}));
    // WorkPeriod also leaves factMH, factDM, rate and hours NULL, since none of them was typed.
    EXPECT_EQ(dump(QStringLiteral("select dopTariff, utClass, factMH, factDM, rate, hours from WorkPeriod")),
              QStringList{QStringLiteral("ДТ|В3.1|NULL|NULL|NULL|NULL")});
}

TEST_F(SessionTest, StoredValuesOfTheMarkers)
{
    const QString code = QStringLiteral("ДТ");
    // storedTariff returns the code for ДТ with or without the star and an empty string for a lone
    // star; storedUtClass drops a trailing star.
    EXPECT_EQ(TSubdivisionWriter::storedTariff(QStringLiteral("ДТ*"), code), code);
    EXPECT_EQ(TSubdivisionWriter::storedTariff(QStringLiteral("ДТ"), code), code);
    EXPECT_EQ(TSubdivisionWriter::storedTariff(QStringLiteral("*"), code), QString());
    EXPECT_EQ(TSubdivisionWriter::storedUtClass(QStringLiteral("В3.2*")), QStringLiteral("В3.2"));
    EXPECT_EQ(TSubdivisionWriter::storedUtClass(QStringLiteral("*")), QString());
}

TEST_F(SessionTest, WarningsAloneSaveAfterConfirmationAndOneErrorRefusesWhetherCheckingIsOnOrOff)
{
    open(*session, -1);
    enterSubdivision();
    // A position that needs the additional tariff but names no UT class gives a warning only.
    const int warned = typePosition(QStringLiteral("Маляр"), QStringLiteral("0"), QStringLiteral("27-1"),
                                    QStringLiteral("1010100а"));
    session->messages().clear();
    session->CheckFields();
    ASSERT_GT(session->messages().warningCount(), 0);
    ASSERT_EQ(session->messages().errorCount(), 0) << messageTexts().join(QLatin1Char('\n')).toStdString();
    // Without confirmation, a save with warnings only asks, and nothing reaches the Subdivision
    // table.
    TSaveResult result = session->saveOnly(false, progress);
    EXPECT_EQ(result.status, TSaveResult::Confirm);
    EXPECT_EQ(result.message, QStringLiteral("Сохранить несмотря на наличие предупреждений?"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from Subdivision")), 0);
    EXPECT_TRUE(session->saveOnly(true, progress).saved());

    // 31 February is no real date, so the warned position's end date becomes an error.
    session->finishCellEdit(session->positions(), warned, PosCol::DateOut, QStringLiteral("31.02.2021"));
    result = session->saveOnly(true, progress);
    EXPECT_EQ(result.status, TSaveResult::Refused);
    EXPECT_EQ(result.message, QStringLiteral("Перед сохранением Перечня необходимо исправить все ошибки"));
    // With the check before save switched off, a known error still refuses the save, only with a
    // different message.
    session->setCheckBeforeSave(false);
    result = session->saveOnly(true, progress);
    EXPECT_EQ(result.status, TSaveResult::Refused);
    EXPECT_EQ(result.message, QStringLiteral("Несмотря на то, что проверка данных отключена,\n\rперед сохранением "
                                             "Перечня необходимо исправить указанные в списке ошибки"));
    // The bad end date was never written.
    EXPECT_EQ(dump(QStringLiteral("select count(*) from ListPos where endDate='31.02.2021'")), QStringList{"0"});
}

TEST_F(SessionTest, DuplicateNumberAndSectionIsRefused)
{
    open(*session, -1);
    enterSubdivision(QStringLiteral("7"));
    ASSERT_TRUE(saveConfirmed().saved());
    // Nulling sectionName in the database means a stored null must still match the empty section
    // typed in the next session.
    db().exec(QStringLiteral("update Subdivision set sectionName=null"));

    session = newSession();
    open(*session, -1);
    enterSubdivision(QStringLiteral("7"));
    const TSaveResult result = saveConfirmed();
    EXPECT_EQ(result.status, TSaveResult::Refused);
    EXPECT_EQ(result.message, QStringLiteral("Запись о подразделении с таким номером и таким участком уже существует!"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from Subdivision")), 1);
    // Changing only the section makes the number and section pair unique, so the save goes
    // through.
    session->setField(TEditFields::fSectionName, QStringLiteral("Участок 2"));
    EXPECT_TRUE(saveConfirmed().saved());
    // Saving a stored subdivision again does not find itself.
    EXPECT_TRUE(saveConfirmed().saved());
}

TEST_F(SessionTest, AttestationDateOutsideTheYears1950To2080IsRefusedAtSave)
{
    open(*session, -1);
    enterSubdivision();
    const struct
    {
        const char *field;
        const char *date;
        const char *message;
    } cases[] = {
        {"fAttest", "01.01.1949", "Вы неверно заполнили дату аттестации рабочих мест!"},
        {"fAttest", "01.01.2081", "Вы неверно заполнили дату аттестации рабочих мест!"},
        {"fSpec", "31.13.2020", "Вы неверно заполнили дату специальной оценки рабочих мест!"},
    };
    // Each bad date is refused with its own message, and focus names the field to return to. The
    // field is then reset to the blank mask, so each case tests a single bad date.
    for (const auto &c : cases) {
        session->setField(QString::fromUtf8(c.field), QString::fromUtf8(c.date));
        const TSaveResult result = saveConfirmed();
        EXPECT_EQ(result.status, TSaveResult::Refused) << c.date;
        EXPECT_EQ(result.message, QString::fromUtf8(c.message)) << c.date;
        EXPECT_EQ(result.focus, QString::fromUtf8(c.field)) << c.date;
        session->setField(QString::fromUtf8(c.field), QStringLiteral("  .  .    "));
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from Subdivision")), 0);
    session->setField(TEditFields::fAttest, QStringLiteral("01.01.1950"));
    ASSERT_TRUE(saveConfirmed().saved());
    // The blank mask is stored as an empty specDate, not NULL, and 01.01.1950 at the lower bound
    // is accepted.
    EXPECT_EQ(dump(QStringLiteral("select attDate, specDate from Subdivision")), QStringList{QStringLiteral("01.01.1950|")});
}

TEST_F(SessionTest, PeriodDependentChoicesHoldEachCodeOnceAfterManyOpenings)
{
    reference.terrConds = {QStringLiteral("РКС"), QStringLiteral("МКС")};
    reference.stagBases = {QStringLiteral("ВОДОЛАЗ")};
    reference.basisCodes.append(QStringLiteral("СЕЛО"));
    org.year = QStringLiteral("2022");
    session = newSession();
    // Opening the same session three times must not add the period's extra choices again, so each
    // code appears once.
    for (int opening = 0; opening < 3; ++opening)
        open(*session, -1);
    EXPECT_EQ(session->choices().positionTerrConds(), reference.terrConds);
    EXPECT_EQ(session->choices().nameListTerrConds(), reference.terrConds);
    EXPECT_FALSE(session->choices().nameListBases().contains(QStringLiteral("СЕЛО")));
    // For 2022 the stag bases gain ПОЛЕ after the reference's own ВОДОЛАЗ, and the named list
    // leaves СЕЛО out of its bases.
    EXPECT_EQ(session->choices().stagBases(), (QStringList{QStringLiteral("ВОДОЛАЗ"), QStringLiteral("ПОЛЕ")}));

    org.year = QStringLiteral("2014");
    for (int opening = 0; opening < 2; ++opening)
        open(*session, -1);
    // For 2014 positionTerrConds is empty, the named list still has two rows after repeated
    // openings, and СЕЛО and КВАЛИФ each appear once.
    EXPECT_TRUE(session->choices().positionTerrConds().isEmpty());
    EXPECT_EQ(session->nameList().rowCount(), 2);
    EXPECT_EQ(session->choices().nameListBases().count(QStringLiteral("СЕЛО")), 1);
    EXPECT_EQ(session->choices().nameListBases().count(QStringLiteral("КВАЛИФ")), 1);
    EXPECT_EQ(session->choices().stagBases(), QStringList{QStringLiteral("ВОДОЛАЗ")});
}

TEST_F(SessionTest, AnUndoneDeletionDeletesNothingAtSaveAndNothingGoesBackBeyondASave)
{
    open(*session, -1);
    enterSubdivision();
    ASSERT_TRUE(saveConfirmed().saved());
    EXPECT_FALSE(session->canUndo()) << "the rows now carry their stored ids";
    const QStringList stored = databaseDump();

    // The two deletions are undone in reverse order, after which the session sees no change and a
    // save leaves every table as it was.
    session->deleteRows(session->nameList(), 1);
    session->deleteRows(session->positions(), 1);
    ASSERT_TRUE(session->hasUnsavedChanges());
    session->undo();
    session->undo();
    EXPECT_FALSE(session->hasUnsavedChanges());
    ASSERT_TRUE(saveConfirmed().saved()) << messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(databaseDump(), stored);

    // An edit saved afterwards again leaves nothing to undo, so undo never reaches back past a
    // save.
    session->finishCellEdit(session->positions(), 1, PosCol::Docs, QStringLiteral("Приказ №7"));
    ASSERT_TRUE(saveConfirmed().saved());
    EXPECT_FALSE(session->canUndo());
}
