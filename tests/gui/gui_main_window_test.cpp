/*
 * Drives the program's main window end to end through a real application shell whose home is a
 * temporary folder, so each test starts on an empty database. QtTest runs init before every test
 * and cleanup after it: init makes the folder and starts the shell, and cleanup destroys the shell
 * before the folder. Tests seed lists directly through ListStore or ObjectStore on the shell's
 * database. They then act through clicks, keys or menu actions. ModalScript answers each modal
 * window that comes up and records the texts of the message boxes. The database helpers work only
 * after start has set g_database.
 */
#include "AccessibleNames.h"
#include "ModalScript.h"
#include "SampleList.h"
#include "widgets/TActivityChooser.h"
#include "mainwindow/TActivitySelectForm.h"
#include "app/TApplicationShell.h"
#include "mainwindow/TMainForm.h"
#include "progress/ProtocolWindow.h"
#include "mainwindow/TOfficialForm.h"
#include "mainwindow/TOrgSelect.h"
#include "mainwindow/TPeriodSelectForm.h"
#include "progress/TProcessForm.h"
#include "app/TalvenApplication.h"
#include "ui_TActivityChooser.h"
#include "ui_TMainForm.h"
#include "ui_ProtocolWindow.h"
#include "namedimport/TNameListLoadForm.h"
#include "namedimport/TSheetMappingForm.h"
#include "ui_TSheetMappingForm.h"
#include "ui_TOfficialForm.h"
#include "ui_TOrgSelect.h"
#include "ui_TPeriodSelectForm.h"

#include "progress/TProcessForm.h"
#include "app/AppError.h"
#include "app/IProgress.h"
#include "app/OpenFailure.h"
#include "app/ProgramDir.h"
#include "app/TLogger.h"
#include "db/ListQueries.h"
#include "db/ListStore.h"
#include "db/ObjectStore.h"
#include "db/SqliteConnection.h"
#include "db/TListDBModule.h"
#include "workspace/ProgramDatabase.h"
#include "model/ReportingPeriods.h"
#include "workspace/GeneralDataChanges.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// Step for any modal window the test only needs gone. It rejects the window as a QDialog. At
// startup this is the list choice, and rejecting it ends the program.
ModalScript::Step closeDialog()
{
    return [](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); };
}

// Notes which window came up and closes it.
ModalScript::Step noteAndClose(QString &className)
{
    // The string is captured by reference, so the caller's variable must outlive the script.
    // Recording the class name lets a test check which window opened without knowing its type in
    // advance.
    return [&className](QWidget *modal) {
        className = QString::fromLatin1(modal->metaObject()->className());
        qobject_cast<QDialog *>(modal)->reject();
    };
}

// The official dialog: type the telephone and accept.
ModalScript::Step officialPhone(const QString &phone)
{
    // The phone is captured by value, so the step stays valid after the caller's argument is gone.
    // QVERIFY inside the lambda returns only from the lambda, but it still marks the test failed.
    return [phone](QWidget *modal) {
        auto *form = qobject_cast<TOfficialForm *>(modal);
        QVERIFY(form);
        form->ui()->fPhone->setText(phone);
        // Goes through the form's own OK button rather than accepting directly, so whatever the
        // form does on OK runs as it would for a user.
        QTest::mouseClick(form->ui()->bOK, Qt::LeftButton);
    };
}

// Builds a stored-ready list from the sample organisation for the given year and period, under the
// given registration number. The third official gets id -1 and empty strings. The period codes the
// tests use are 12 and 6: the year menu test shows 12 as "(год)" and 6 as "(полугодие)".
TTheList storedGeneralData(const QString &regNum, const QString &year, int period)
{
    SampleList::Organisation organisation = SampleList::romashka(year, period);
    organisation.num = regNum;
    organisation.bossPK = TOfficial{-1, QString(), QString(), QString()};
    return SampleList::list(organisation);
}

// Adds `employees` sample employees with consecutive insurance numbers starting at 10. For
// example, 3 gives "112-233-445 10", "… 11" and "… 12", with surnames Работник0 to Работник2. Zero
// gives a subdivision with no employees, which the sort and delete tests rely on.
TSubdivision subdivisionWith(const QString &num, const QString &name, int employees)
{
    TSubdivision s = SampleList::subdivision({.num = num, .name = name});
    for (int i = 0; i < employees; ++i)
        s.empl.push_back(
            SampleList::employee({.num = QStringLiteral("112-233-445 %1").arg(10 + i), .fam = QStringLiteral("Работник%1").arg(i)}));
    return s;
}

// The database of the program the test started.
ProgramDatabase *g_database = nullptr;

// g_database is replaced on every start, including the restarts inside a test, so this always
// reaches the current shell's connection. It must not be called before init has run start.
SqliteConnection &database()
{
    return g_database->connection();
}

// The list is taken by value because saving fills in list_id on this copy, and that id is what the
// caller gets back for showList. NullProgress keeps the save from showing any progress.
int storeList(TTheList list)
{
    NullProgress progress;
    ListStore(database()).saveListToDB(list, QString(), progress);
    return list.list_id;
}

// Row count of the List table. Tests use it to prove that a refused or cancelled command stored or
// deleted nothing.
int listCount()
{
    return database().scalarInt(QStringLiteral("select count(*) from List"));
}

} // namespace

// Each private slot is one test. QtTest calls init before and cleanup after each of them, so no
// test sees another's lists, windows or log.
class MainWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aListTypedInIsSavedAndShownAfterARestart();
    void withSeveralListsTheStartAsksWhichOneAndCancelEndsTheProgram();
    void eachRefusalOfTheGeneralDataFocusesItsFieldOrOpensItsChoice_data();
    void eachRefusalOfTheGeneralDataFocusesItsFieldOrOpensItsChoice();
    void aNewListOfAStoredPeriodIsRefusedAndNothingIsStored();
    void theChosenSortOrderStaysWhenAnotherListIsShown();
    void theYearMenuListsTheOrganisationsListsEarliestFirst();
    void carryingOverThroughItsDialogShowsTheNewList();
    void aCarryOverIntoAStoredPeriodIsRefused();
    void aNewListNotYetSavedCannotBeCarriedOver();
    void deletingTheOnlyListLeavesAnEmptyWindow();
    void deletingSeveralSubdivisionsAsksOnceAndRemovesThem();
    void anExportWithErrorsStopsAtTheProtocol();
    void anExportThatPassesWritesTheFileIntoTheChosenFolder();
    void loadingAFileRefusesABadOneAndShowsAGoodOne();
    void aSpreadsheetIsMappedThenAssignedInTheImportWindow();
    void theCommandsOfLaterWorkAreHiddenNotDisabled();
    void everyControlOfTheWindowHasAnAccessibleName();
    void everyMenuCommandIsReachedFromTheKeyboard();
    void theHintsSpellOutTheAbbreviations();
    void tabAndEnterGoThroughTheFirstTabInTheFormsOrder();
    void theRepairWritesItsProtocolLineByLineAndLetsItBeClosed();
    void aPrintAsksToSaveGeneralDataNotStoredYet();
    void aNewListIsPrintedOnlyOnceSaved();
    void theProgressWindowGoesWhenASubdivisionCannotBeRead();
    void helpWithoutAViewerSaysWhereTheManualIs();

private:
    // Starts the program on the test's folder; waitForWindow: the main window is expected to stay up.
    void start(bool waitForWindow = true);
    // The form belongs to the shell, so the pointer is valid only until the next start or cleanup.
    TMainForm *form() const { return m_shell->mainForm(); }
    // The generated controls of the main form, reached through controls(), so tests can click and
    // read them by their designer names.
    Ui::TMainForm *ui() const;
    QAction *action(const char *name) const;
    void showList(int listId);

    // Folder used as the program's home for one test. The unique_ptr is recreated by init and
    // cleared by cleanup.
    std::unique_ptr<QTemporaryDir> m_home;
    // The running program. start can reset and recreate it within one test to simulate a restart
    // on the same folder.
    std::unique_ptr<TApplicationShell> m_shell;
};

Ui::TMainForm *MainWindowTest::ui() const
{
    // Fetched from the current form each time, so it stays right after a restart within a test.
    return form()->controls();
}

void MainWindowTest::init()
{
    // A new temporary folder per test gives the program an empty database.
    m_home = std::make_unique<QTemporaryDir>();
    start();
}

void MainWindowTest::cleanup()
{
    // The shell, which holds the database opened inside the folder, is destroyed before the folder
    // is deleted.
    m_shell.reset();
    m_home.reset();
}

void MainWindowTest::start(bool waitForWindow)
{
    // The old shell goes first. A restart then opens a new shell over the same m_home folder and
    // finds the lists the previous run stored.
    m_shell.reset();
    // The logger is a single instance shared across tests and restarts, so it is cleared for each
    // start.
    TLogger::instance().clearForTesting();
    // main creates a TalvenApplication, so qApp can be cast to it here.
    m_shell = std::make_unique<TApplicationShell>(*static_cast<TalvenApplication *>(qApp), m_home->path());
    // On failure, the shell's own failure text becomes the test message.
    QVERIFY2(m_shell->start(), qPrintable(m_shell->failureText()));
    // The new shell has its own database object, so the global the helpers use is updated after
    // every start.
    g_database = m_shell->database();
    // false is passed when the test expects the window to close, as when the list choice at
    // startup is cancelled.
    if (waitForWindow)
        QVERIFY(QTest::qWaitForWindowExposed(form()));
}

QAction *MainWindowTest::action(const char *name) const
{
    // Looks the command up by objectName among the form's children. A name that matches nothing
    // gives null.
    return form()->findChild<QAction *>(QString::fromLatin1(name));
}

void MainWindowTest::showList(int listId)
{
    // Selects the list by setting its id and redrawing, without going through the menus that
    // normally choose a list.
    form()->currentListId = listId;
    form()->showCurrentList();
}

void MainWindowTest::aListTypedInIsSavedAndShownAfterARestart()
{
    // A fresh database: the window waits for a new list, proposing the reporting year.
    QCOMPARE(form()->currentListId, -1);
    QCOMPARE(ui()->fYear->text(), QString::number(ReportingPeriods::proposedYear(QDate::currentDate())));
    QCOMPARE(ui()->cbListType->currentText(), QStringLiteral("ИСХОДНЫЙ"));

    // Index 1 of cbCoord shows "Да" after the restart, and index 3 of cbPeriod shows "год".
    ui()->cbCoord->setCurrentIndex(1);
    ui()->fYear->selectAll();
    typeText(ui()->fYear, QStringLiteral("2023"));
    ui()->cbPeriod->setCurrentIndex(3);
    typeText(ui()->eName, QStringLiteral("ООО \"Ромашка\""));
    // Focus and cursor go to the start before typing, so the digits fill the field from its first
    // position. The twelve digits typed come back as "123-456-789012", with the separators added
    // by the field.
    ui()->fRegNum->setFocus();
    ui()->fRegNum->home(false);
    typeText(ui()->fRegNum, QStringLiteral("123456789012"));
    ui()->cbOrgType->setCurrentIndex(ui()->cbOrgType->findText(QStringLiteral("ЧАСТНОЕ")));
    typeText(ui()->fBoss, QStringLiteral("Иванов И.И."));
    typeText(ui()->fBossOK, QStringLiteral("Петрова П.П."));
    ui()->fOt1Beg->setFocus();
    ui()->fOt1Beg->home(false);
    // Dates are typed as bare digits. "30042023" comes back after the restart as "30.04.2023".
    typeText(ui()->fOt1Beg, QStringLiteral("01012023"));
    ui()->fOt1End->setFocus();
    ui()->fOt1End->home(false);
    typeText(ui()->fOt1End, QStringLiteral("30042023"));

    {
        // In the activity chooser, the first entry of the full list is made current and moved to
        // the chosen side with Select. Then the dialog is accepted, which leaves "01.1 " (with its
        // trailing space) in fActivityType.
        ModalScript script({[](QWidget *modal) {
            auto *activities = qobject_cast<TActivitySelectForm *>(modal);
            QVERIFY(activities);
            QListWidget *all = activities->chooser()->ui()->lstAll;
            all->setCurrentRow(0);
            QTest::mouseClick(activities->chooser()->ui()->bSelect, Qt::LeftButton);
            activities->accept();
        }});
        QTest::mouseClick(ui()->bActivity, Qt::LeftButton);
        QVERIFY(script.finished());
    }
    QCOMPARE(ui()->fActivityType->text(), QStringLiteral("01.1 "));
    {
        // Each responsible person's phone is set through their own dialog. The phones are read
        // back after the restart from getOrg's dir and bossOK.
        ModalScript script({officialPhone(QStringLiteral("111-22-33"))});
        QTest::mouseClick(ui()->bBossSettings, Qt::LeftButton);
    }
    {
        ModalScript script({officialPhone(QStringLiteral("444-55-66"))});
        QTest::mouseClick(ui()->bBossOKSettings, Qt::LeftButton);
    }
    QTest::mouseClick(ui()->bSave, Qt::LeftButton);
    // The status line confirms the save, and the form now carries the stored id.
    QCOMPARE(form()->statusText(), QStringLiteral("Данные сохранены"));
    QVERIFY(form()->currentListId != -1);
    QCOMPARE(listCount(), 1);

    // The only stored list is shown at once after a restart, on the subdivisions tab.
    start();
    QVERIFY(form()->currentListId != -1);
    QCOMPARE(ui()->PageControl1->currentIndex(), 1);
    QCOMPARE(ui()->eName->text(), QStringLiteral("ООО \"Ромашка\""));
    QCOMPARE(ui()->fRegNum->text(), QStringLiteral("123-456-789012"));
    // The caption joins the formatted number and the name with a space.
    QCOMPARE(ui()->lName->text(), QStringLiteral("123-456-789012 ООО \"Ромашка\""));
    QCOMPARE(ui()->fYear->text(), QStringLiteral("2023"));
    QCOMPARE(ui()->cbPeriod->currentText(), QStringLiteral("год"));
    QCOMPARE(ui()->cbCoord->currentText(), QStringLiteral("Да"));
    QCOMPARE(ui()->fActivityType->text(), QStringLiteral("01.1 "));
    QCOMPARE(ui()->fOt1End->text(), QStringLiteral("30.04.2023"));
    const TTheList shown = form()->getOrg();
    QCOMPARE(shown.dir->phone, QStringLiteral("111-22-33"));
    QCOMPARE(shown.bossOK->phone, QStringLiteral("444-55-66"));
    QCOMPARE(form()->statusText(), QStringLiteral("Просмотр и редактирование записи о ООО \"Ромашка\""));
}

void MainWindowTest::withSeveralListsTheStartAsksWhichOneAndCancelEndsTheProgram()
{
    // Two lists of the same year and period under different numbers make startup offer TOrgSelect.
    storeList(storedGeneralData(QStringLiteral("000-000-000001"), QStringLiteral("2023"), 12));
    storeList(storedGeneralData(QStringLiteral("000-000-000002"), QStringLiteral("2023"), 12));
    {
        ModalScript script({[](QWidget *modal) {
            auto *choice = qobject_cast<TOrgSelect *>(modal);
            QVERIFY(choice);
            // Return in the list of organisations takes its current row, as a user would.
            QTest::keyClick(choice->ui()->gOrgs, Qt::Key_Return);
        }});
        start();
        // QTRY is used because the choice and the display of the chosen list can come after start
        // has returned, while the event loop keeps running.
        QTRY_VERIFY(script.finished());
        QTRY_VERIFY(form()->currentListId != -1);
        QVERIFY(form()->isVisible());
    }
    // The second restart rejects the choice. Only the window going hidden is then expected, so
    // start is told not to wait for it.
    ModalScript script({closeDialog()});
    start(false);
    QTRY_VERIFY(script.finished());
    QTRY_VERIFY(!form()->isVisible());
}

void MainWindowTest::eachRefusalOfTheGeneralDataFocusesItsFieldOrOpensItsChoice_data()
{
    // Each row spoils one item of the general data. "activities" and "directorPhone" are not line
    // edits and are handled by name in the test. Every other value is the objectName of a
    // QLineEdit to clear.
    QTest::addColumn<QString>("spoil");    // the control to empty
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused");  // objectName of the focused control, or empty
    QTest::addColumn<QString>("opened");   // class of the dialog opened after the message, or empty

    QTest::newRow("name") << "eName" << "Укажите наименование организации!" << "eName" << "";
    QTest::newRow("year") << "fYear" << "Укажите отчетный год!" << "fYear" << "";
    QTest::newRow("number") << "fRegNum"
                            << "Укажите регистрационный номер организации в виде XXX-XXX-XXXXXX. (Например, 000-000-065754)!"
                            << "fRegNum" << "";
    QTest::newRow("director") << "fBoss" << "Укажите ФИО руководителя!" << "fBoss" << "";
    // These two rows expect no focus check. Instead, the named dialog opens after the message.
    QTest::newRow("activities") << "activities" << "Укажите вид деятельности организации" << "" << "TActivitySelectForm";
    QTest::newRow("director's phone") << "directorPhone" << "Укажите телефон руководителя!" << "" << "TOfficialForm";
    QTest::newRow("heating season begin") << "fOt1Beg"
                                          << "Вы должны указать дату начала отопительного сезона\n\r(должны быть "
                                             "введены как начальная, так и кончная даты)!"
                                          << "fOt1Beg" << "";
}

void MainWindowTest::eachRefusalOfTheGeneralDataFocusesItsFieldOrOpensItsChoice()
{
    QFETCH(QString, spoil);
    QFETCH(QString, message);
    QFETCH(QString, focused);
    QFETCH(QString, opened);

    // A stored list with a heating season and period 12, so only the item the row spoils can block
    // the save.
    TTheList list = storedGeneralData(QStringLiteral("000-000-065754"), QStringLiteral("2023"), 12);
    list.setOt1(QStringLiteral("01.01.2023"), QStringLiteral("30.04.2023"));
    ObjectStore(database()).saveGeneralData(list, QDate::currentDate());
    showList(list.list_id);
    ui()->PageControl1->setCurrentIndex(0);

    // Removing every chosen activity one by one leaves the chooser empty before it is accepted.
    // The loop ends when lstSelected has no rows.
    if (spoil == QStringLiteral("activities")) {
        ModalScript script({[](QWidget *modal) {
            auto *activities = qobject_cast<TActivitySelectForm *>(modal);
            QVERIFY(activities);
            while (activities->chooser()->ui()->lstSelected->count() > 0) {
                activities->chooser()->ui()->lstSelected->setCurrentRow(0);
                QTest::mouseClick(activities->chooser()->ui()->bRemove, Qt::LeftButton);
            }
            activities->accept();
        }});
        QTest::mouseClick(ui()->bActivity, Qt::LeftButton);
    } else if (spoil == QStringLiteral("directorPhone")) {
        // An empty phone is entered through the director's dialog, which is the only way the phone
        // is edited.
        ModalScript script({officialPhone(QString())});
        QTest::mouseClick(ui()->bBossSettings, Qt::LeftButton);
    } else {
        form()->findChild<QLineEdit *>(spoil)->clear();
    }

    QString openedClass;
    // The first step closes the refusal with OK. The second records the class of any dialog that
    // opens next and rejects it. When none opens, openedClass stays empty, which matches the rows
    // whose "opened" is empty.
    ModalScript script({ModalScript::press(QMessageBox::Ok), [&openedClass](QWidget *modal) {
                            openedClass = QString::fromLatin1(modal->metaObject()->className());
                            qobject_cast<QDialog *>(modal)->reject();
                        }});
    QTest::mouseClick(ui()->bSave, Qt::LeftButton);
    // Exactly one message box, with the row's text. The status line repeats the same text after a
    // fixed prefix.
    QCOMPARE(script.messages, QStringList{message});
    QCOMPARE(form()->statusText(), QStringLiteral("Сохранить невозможно: ") + message);
    QCOMPARE(ui()->PageControl1->currentIndex(), 0);
    if (!focused.isEmpty())
        QTRY_COMPARE(form()->focusWidget() ? form()->focusWidget()->objectName() : QString(), focused);
    QCOMPARE(openedClass, opened);
}

void MainWindowTest::aNewListOfAStoredPeriodIsRefusedAndNothingIsStored()
{
    TTheList stored = storedGeneralData(QStringLiteral("000-000-065754"), QStringLiteral("2023"), 12);
    // Stored through ObjectStore's general-data save, not saveListToDB. The refusal below is then
    // checked against a list stored that way.
    ObjectStore(database()).saveGeneralData(stored, QDate::currentDate());
    showList(stored.list_id);

    // "Для другой организации" empties the window; the same number, year and period typed again.
    action("miAddOrg")->trigger();
    QCOMPARE(form()->currentListId, -1);
    QCOMPARE(form()->statusText(), QStringLiteral("Все готово для ввода данных об организации"));
    QVERIFY(ui()->eName->text().isEmpty());
    // The same number, year and period as the stored list. Period index 3 is the year, which
    // stored period 12 shows as.
    TTheList again = storedGeneralData(QStringLiteral("000-000-065754"), QStringLiteral("2023"), 12);
    ui()->eName->setText(again.name);
    ui()->fRegNum->setText(again.num);
    ui()->fYear->setText(again.year);
    ui()->cbPeriod->setCurrentIndex(3);
    ui()->cbOrgType->setCurrentIndex(0);
    ui()->fBoss->setText(QStringLiteral("Сидоров"));
    ui()->fBossOK->setText(QStringLiteral("Сидорова"));
    {
        ModalScript script({[](QWidget *modal) {
            auto *activities = qobject_cast<TActivitySelectForm *>(modal);
            // The activity is chosen by its code instead of clicking through the chooser lists.
            activities->selectActivity(QStringLiteral("01.2"));
            activities->accept();
        }});
        QTest::mouseClick(ui()->bActivity, Qt::LeftButton);
    }
    // Both required officials get a phone, so the duplicate period is the only reason left to
    // refuse.
    for (QPushButton *official : {ui()->bBossSettings, ui()->bBossOKSettings}) {
        ModalScript script({officialPhone(QStringLiteral("1"))});
        QTest::mouseClick(official, Qt::LeftButton);
    }
    ModalScript script({ModalScript::press(QMessageBox::Ok)});
    action("miSaveGeneral")->trigger();
    const QString refusal = QStringLiteral("В базе данных уже есть Перечень для организации 000-000-065754 за 2023 год!");
    QCOMPARE(script.messages, QStringList{refusal});
    QCOMPARE(form()->statusText(), QStringLiteral("Сохранить невозможно: ") + refusal);
    // Nothing new is stored, and the window keeps the unsaved list (id -1).
    QCOMPARE(listCount(), 1);
    QCOMPARE(form()->currentListId, -1);
}

void MainWindowTest::theChosenSortOrderStaysWhenAnotherListIsShown()
{
    TTheList first = storedGeneralData(QStringLiteral("000-000-000001"), QStringLiteral("2023"), 12);
    // First list: "2 Автобаза" with 3 employees and "1 Литейный цех" with 1. Second list: "7
    // Бухгалтерия" with 2 and "8 Склад" with none. So each sort order gives a different row order.
    first.subdiv = {subdivisionWith(QStringLiteral("2"), QStringLiteral("Автобаза"), 3),
                    subdivisionWith(QStringLiteral("1"), QStringLiteral("Литейный цех"), 1)};
    TTheList second = storedGeneralData(QStringLiteral("000-000-000002"), QStringLiteral("2023"), 12);
    second.subdiv = {subdivisionWith(QStringLiteral("7"), QStringLiteral("Бухгалтерия"), 2),
                     subdivisionWith(QStringLiteral("8"), QStringLiteral("Склад"), 0)};
    const int firstId = storeList(first);
    const int secondId = storeList(second);
    showList(firstId);

    QTableView *grid = ui()->SubdivDBGrid;
    // Reads the displayed text of one column, top to bottom.
    auto column = [grid](int col) {
        QStringList values;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            values << grid->model()->index(row, col).data().toString();
        return values;
    };
    // rbSort2 is on by default and orders by name (column 1): Автобаза before Литейный цех.
    QVERIFY(ui()->rbSort2->isChecked());
    QCOMPARE(column(1), (QStringList{QStringLiteral("Автобаза"), QStringLiteral("Литейный цех")}));
    // rbSort5 orders by employee count (column 4): 1 then 3, which reverses the rows.
    QTest::mouseClick(ui()->rbSort5, Qt::LeftButton);
    QCOMPARE(column(4), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    showList(secondId);
    // The second list is still ordered by count: Склад (0) before Бухгалтерия (2), the opposite of
    // its name order.
    QCOMPARE(column(1), (QStringList{QStringLiteral("Склад"), QStringLiteral("Бухгалтерия")}));
    QTest::mouseClick(ui()->rbSort1, Qt::LeftButton);
    // rbSort1 orders by number (column 0): 7 then 8.
    QCOMPARE(column(0), (QStringList{QStringLiteral("7"), QStringLiteral("8")}));
}

void MainWindowTest::theYearMenuListsTheOrganisationsListsEarliestFirst()
{
    const QString regNum = QStringLiteral("000-000-065754");
    // Three lists of one organisation, given out of order, plus one of another number. That fourth
    // list must not appear in the menu.
    const int year2022 = storeList(storedGeneralData(regNum, QStringLiteral("2022"), 12));
    const int half2023 = storeList(storedGeneralData(regNum, QStringLiteral("2023"), 6));
    storeList(storedGeneralData(regNum, QStringLiteral("2023"), 12));
    storeList(storedGeneralData(QStringLiteral("999-999-999999"), QStringLiteral("2023"), 12));
    showList(half2023);

    auto *menu = form()->findChild<QMenu *>(QStringLiteral("miSelectList"));
    QStringList captions;
    for (QAction *item : menu->actions())
        captions << (item->isSeparator() ? QStringLiteral("-") : item->text() + (item->isChecked() ? "*" : ""));
    QCOMPARE(captions, (QStringList{QStringLiteral("За 2022 год (год)"), QStringLiteral("За 2023 год (полугодие)*"),
                                    QStringLiteral("За 2023 год (год)"), QStringLiteral("-"),
                                    QStringLiteral("Выбрать из списка...")}));
    QCOMPARE(action("miChangeOrg")->shortcut(), QKeySequence(Qt::Key_F4));

    // Each list's item in the menu is named "mi" followed by its list id. For example, list 1
    // gives "mi1".
    form()->findChild<QAction *>(QStringLiteral("mi%1").arg(year2022))->trigger();
    QCOMPARE(form()->currentListId, year2022);
    QCOMPARE(ui()->fYear->text(), QStringLiteral("2022"));
}

void MainWindowTest::carryingOverThroughItsDialogShowsTheNewList()
{
    TTheList source = storedGeneralData(QStringLiteral("000-000-065754"), QStringLiteral("2023"), 12);
    source.subdiv = {subdivisionWith(QStringLiteral("1"), QStringLiteral("Цех"), 2)};
    const int sourceId = storeList(source);
    showList(sourceId);

    ModalScript script({[](QWidget *modal) {
                            // The period dialog gets year 2024 and period index 1, which reads
                            // "полугодие" once the new list is shown.
                            auto *period = qobject_cast<TPeriodSelectForm *>(modal);
                            QVERIFY(period);
                            period->ui()->fYear->setText(QStringLiteral("2024"));
                            period->ui()->cbPeriod->setCurrentIndex(1);
                            QTest::mouseClick(period->ui()->bOK, Qt::LeftButton);
                        },
                        ModalScript::press(QMessageBox::Ok)});
    action("miNewYear")->trigger();
    QCOMPARE(script.messages, QStringList{QStringLiteral("Перечень для нового отчетного года подготовлен. Периоды "
                                                         "работы в поименном списке обновлены")});
    QVERIFY(form()->currentListId != sourceId);
    QCOMPARE(ui()->fYear->text(), QStringLiteral("2024"));
    QCOMPARE(ui()->cbPeriod->currentText(), QStringLiteral("полугодие"));
    // The new list keeps the subdivision and its 2 employees, so the copy went beyond the general
    // data.
    QCOMPARE(ui()->SubdivDBGrid->model()->index(0, 4).data().toInt(), 2);
    QCOMPARE(listCount(), 2);
}

void MainWindowTest::aCarryOverIntoAStoredPeriodIsRefused()
{
    const QString regNum = QStringLiteral("000-000-065754");
    const int sourceId = storeList(storedGeneralData(regNum, QStringLiteral("2023"), 12));
    // A list for 2024, period 6, already exists, which is what the dialog's 2024 with index 1 asks
    // for.
    storeList(storedGeneralData(regNum, QStringLiteral("2024"), 6));
    showList(sourceId);
    ModalScript script({[](QWidget *modal) {
                            auto *period = qobject_cast<TPeriodSelectForm *>(modal);
                            period->ui()->fYear->setText(QStringLiteral("2024"));
                            period->ui()->cbPeriod->setCurrentIndex(1);
                            QTest::mouseClick(period->ui()->bOK, Qt::LeftButton);
                        },
                        ModalScript::press(QMessageBox::Ok)});
    action("miNewYear")->trigger();
    QCOMPARE(script.messages, QStringList{QStringLiteral("Перечень за 2024 отчетный год уже есть")});
    QCOMPARE(listCount(), 2);
    // The refusal leaves the source list shown and adds nothing.
    QCOMPARE(form()->currentListId, sourceId);
}

void MainWindowTest::aNewListNotYetSavedCannotBeCarriedOver()
{
    // Right after start on an empty database, the window holds an unsaved list.
    QCOMPARE(form()->currentListId, -1);
    ModalScript script({ModalScript::press(QMessageBox::Ok)});
    action("miNewYear")->trigger();
    QCOMPARE(script.messages, QStringList{QStringLiteral("Сначала сохраните общие данные о Перечне: новый Перечень "
                                                         "составляется на основе сохраненного.")});
    QCOMPARE(listCount(), 0);
}

void MainWindowTest::deletingTheOnlyListLeavesAnEmptyWindow()
{
    TTheList list = storedGeneralData(QStringLiteral("000-000-065754"), QStringLiteral("2023"), 12);
    list.subdiv = {subdivisionWith(QStringLiteral("1"), QStringLiteral("Цех"), 2)};
    showList(storeList(list));

    // Cancel first: nothing goes.
    {
        // Cancel on the confirmation must leave both the list and its count unchanged.
        ModalScript script({ModalScript::press(QMessageBox::Cancel)});
        action("miDelOrg")->trigger();
        QCOMPARE(script.messages, QStringList{QStringLiteral("Вы действительно хотите удалить Перечень за 2023 год для "
                                                             "организации ООО Ромашка?")});
        QCOMPARE(listCount(), 1);
    }
    // One OK confirms the deletion and the other closes the notice. messages.value(1) is that
    // notice.
    ModalScript script({ModalScript::press(QMessageBox::Ok), ModalScript::press(QMessageBox::Ok)});
    action("miDelOrg")->trigger();
    QCOMPARE(script.messages.value(1), QStringLiteral("Предприятие ООО Ромашка удалено. Программа готова к вводу данных "
                                                      "о новом предприятии"));
    QCOMPARE(listCount(), 0);
    // The 2 employees of the list's subdivision are gone with it.
    QCOMPARE(database().scalarInt(QStringLiteral("select count(*) from Employee")), 0);
    QCOMPARE(form()->currentListId, -1);
    QVERIFY(ui()->eName->text().isEmpty());
    QCOMPARE(ui()->PageControl1->currentIndex(), 0);
}

void MainWindowTest::deletingSeveralSubdivisionsAsksOnceAndRemovesThem()
{
    TTheList list = storedGeneralData(QStringLiteral("000-000-065754"), QStringLiteral("2023"), 12);
    // Automobile base and accounts hold all 3 employees, and "Цех" holds none. Deleting the first
    // two must therefore leave the Employee table empty.
    list.subdiv = {subdivisionWith(QStringLiteral("1"), QStringLiteral("Автобаза"), 2),
                   subdivisionWith(QStringLiteral("2"), QStringLiteral("Бухгалтерия"), 1),
                   subdivisionWith(QStringLiteral("3"), QStringLiteral("Цех"), 0)};
    showList(storeList(list));
    QTableView *grid = ui()->SubdivDBGrid;
    // Row 0 is selected, and a Ctrl-click on the middle of row 1's name cell adds it to the
    // selection, giving 2 rows.
    grid->selectRow(0);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      grid->visualRect(grid->model()->index(1, 1)).center());
    QCOMPARE(grid->selectionModel()->selectedRows().size(), 2);

    ModalScript script({ModalScript::press(QMessageBox::Ok)});
    QTest::mouseClick(ui()->bDelSubdiv, Qt::LeftButton);
    // A single question names the count of selected rows instead of asking once per subdivision.
    QCOMPARE(script.messages, QStringList{QStringLiteral("Вы действительно хотите удалить информацию о 2 подразделениях?")});
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("Цех"));
    QCOMPARE(database().scalarInt(QStringLiteral("select count(*) from Employee")), 0);
    // Nothing stays selected after the rows are removed.
    QVERIFY(grid->selectionModel()->selectedRows().isEmpty());
}

void MainWindowTest::anExportWithErrorsStopsAtTheProtocol()
{
    TTheList list = storedGeneralData(QStringLiteral("000-000-065754"), QStringLiteral("2023"), 12);
    TSubdivision faulty = subdivisionWith(QStringLiteral("1"), QStringLiteral("Цех"), 0);
    // A staff position with totals but no profession name, which the export check must report.
    TListPosition nameless;
    nameless.total = QStringLiteral("1");
    nameless.fact = QStringLiteral("1");
    faulty.pos.push_back(nameless);
    list.subdiv = {faulty};
    showList(storeList(list));

    QStringList protocolLines;
    QString title;
    // Reads the protocol window while it is up, checks that Button1 is shown, and closes it with
    // its own Close button.
    ModalScript script({[&](QWidget *modal) {
        auto *protocol = qobject_cast<ProtocolWindow *>(modal);
        QVERIFY(protocol);
        title = protocol->ui()->lTitle->text();
        protocolLines = protocol->lines();
        QVERIFY(protocol->ui()->Button1->isVisible());
        QTest::mouseClick(protocol->ui()->bClose, Qt::LeftButton);
    }});
    // miSave is the export to file. Here it must stop at the protocol.
    action("miSave")->trigger();
    QVERIFY(script.finished());
    QVERIFY2(title.endsWith(QStringLiteral(". Перечень не может быть сохранен.")), qPrintable(title));
    QVERIFY(protocolLines.contains(QStringLiteral("- Позиции шт. расписания, строка 1: Не указано наименование профессии")));
    // No folder was asked for: the next modal window would have been a file dialog.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void MainWindowTest::anExportThatPassesWritesTheFileIntoTheChosenFolder()
{
    TTheList list = storedGeneralData(QStringLiteral("000-000-065754"), QStringLiteral("2023"), 12);
    showList(storeList(list));
    QTemporaryDir target;
    // The folder is chosen in the file dialog. The final message box is closed with Cancel, and
    // its text must name the written file.
    ModalScript script({ModalScript::choosePath(target.path()), ModalScript::press(QMessageBox::Cancel)});
    action("miSave")->trigger();
    QVERIFY(script.finished());
    const QStringList files = QDir(target.path()).entryList(QDir::Files);
    // The chosen folder was created empty, so the export must have written exactly one file.
    QCOMPARE(files.size(), 1);
    QVERIFY2(script.messages.value(0).contains(files.first()), qPrintable(script.messages.join('|')));
    QCOMPARE(form()->statusText(), QStringLiteral("Данные сохранены в файл ") + files.first());
}

// The menu command asks for the file, shows its mapping (the headers give every required field)
// and then the import window with the row read; the row naming its subdivision went into it.
void MainWindowTest::aSpreadsheetIsMappedThenAssignedInTheImportWindow()
{
    // The list holds subdivision 7, which the first data row of the table names in its last
    // column.
    TTheList list = storedGeneralData(QStringLiteral("000-000-065754"), QStringLiteral("2023"), 12);
    list.subdiv.push_back(subdivisionWith(QStringLiteral("7"), QStringLiteral("Литейный цех"), 0));
    showList(storeList(list));
    QTemporaryDir files;
    const QString table = files.filePath(QStringLiteral("list.csv"));
    QFile file(table);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Semicolon-separated UTF-8 text with a header row and two data rows. The second row leaves
    // the subdivision column empty.
    file.write(QStringLiteral("СНИЛС;Фамилия;Дата начала;Дата окончания;Цех\n"
                              "112-233-445 95;Петров;01.01.2023;31.03.2023;7\n"
                              "123-456-789 64;Ёлкина;01.04.2023;30.06.2023;\n")
                   .toUtf8());
    file.close();
    QString mappingHeader;
    int found = -1;
    int placed = -1;
    {
        ModalScript script({ModalScript::choosePath(table),
                            [&](QWidget *modal) {
                                auto *mapping = qobject_cast<TSheetMappingForm *>(modal);
                                QVERIFY(mapping);
                                // Making the fifth column's cell current shows in cbField the
                                // field that the "Цех" header was matched to.
                                mapping->ui()->tPreview->setCurrentIndex(mapping->ui()->tPreview->model()->index(0, 4));
                                mappingHeader = mapping->ui()->cbField->currentText();
                                QTest::mouseClick(mapping->ui()->bOk, Qt::LeftButton);
                            },
                            ModalScript::press(QMessageBox::Ok),
                            [&](QWidget *modal) {
                                auto *import = qobject_cast<TNameListLoadForm *>(modal);
                                QVERIFY(import);
                                found = static_cast<int>(import->import().found().size());
                                placed = static_cast<int>(import->import().subdivs().front().EmplDatas.size());
                                import->reject();
                            }});
        action("miLoadFromTable")->trigger();
        // The four windows come one after another, so the test waits until every step has run.
        QTRY_VERIFY(script.finished());
    }
    QCOMPARE(mappingHeader, QStringLiteral("Номер подразделения"));
    QCOMPARE(found, 1);
    QCOMPARE(placed, 1);
}

void MainWindowTest::loadingAFileRefusesABadOneAndShowsAGoodOne()
{
    // A file of this program: save a stored list, delete it, load the file back.
    showList(storeList(storedGeneralData(QStringLiteral("000-000-065754"), QStringLiteral("2023"), 12)));
    QTemporaryDir files;
    {
        // The export writes the only file in this new folder, which the next lines take as the
        // saved file.
        ModalScript script({ModalScript::choosePath(files.path()), ModalScript::press(QMessageBox::Cancel)});
        action("miSave")->trigger();
    }
    const QString saved = files.filePath(QDir(files.path()).entryList(QDir::Files).first());
    {
        // The list is deleted with both confirmations, so loading the file has something to
        // restore.
        ModalScript script({ModalScript::press(QMessageBox::Ok), ModalScript::press(QMessageBox::Ok)});
        action("miDelOrg")->trigger();
    }
    QCOMPARE(listCount(), 0);

    const QString broken = files.filePath(QStringLiteral("broken.xml"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Well-formed XML whose list element is empty, which the loader must refuse with an error
    // message.
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ПеречниЛьготныхПрофессий><Перечень/></ПеречниЛьготныхПрофессий>");
    file.close();
    {
        ModalScript script({ModalScript::choosePath(broken), ModalScript::press(QMessageBox::Ok)});
        action("miOpenFile")->trigger();
        QVERIFY2(script.messages.value(0).startsWith(QStringLiteral("Ошибка в файле: ")), qPrintable(script.messages.join('|')));
        QCOMPARE(form()->statusText(), QStringLiteral("При чтении файла xml обнаружены ошибки"));
        QCOMPARE(listCount(), 0);
    }
    ModalScript script({ModalScript::choosePath(saved), ModalScript::press(QMessageBox::Ok)});
    action("miOpenFile")->trigger();
    // The first message names the organisation found in the file. After it is closed, the list is
    // stored again and shown.
    QVERIFY2(script.messages.value(0).startsWith(QStringLiteral("В файле находится \r\nООО Ромашка")),
             qPrintable(script.messages.join('|')));
    QCOMPARE(listCount(), 1);
    QVERIFY(form()->currentListId != -1);
    QCOMPARE(ui()->eName->text(), QStringLiteral("ООО Ромашка"));
    QCOMPARE(ui()->fRegNum->text(), QStringLiteral("000-000-065754"));
}

void MainWindowTest::theCommandsOfLaterWorkAreHiddenNotDisabled()
{
    // Checked on an empty database with no list shown: the commands must still be visible and
    // enabled there.
    QVERIFY(form()->findChild<QMenu *>(QStringLiteral("miPrint"))->menuAction()->isVisible());
    for (const char *name : {"miSave", "miOpenFile", "miLoadFromIS", "miLoadFromFile", "miLoadFromOtherList", "miRepairBasis",
                             "miNewYear", "miAddOrg", "miDelOrg", "miHelp", "miFindEmpl", "miToPension", "tbFindEmpl", "tbWizard"})
        QVERIFY2(action(name)->isVisible() && action(name)->isEnabled(), name);
    QCOMPARE(action("miSave")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(action("miOpenFile")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    QCOMPARE(action("miSaveGeneral")->shortcut(), QKeySequence(Qt::Key_F2));
    // The subdivision tools belong to the second tab, the general data's save to the first.
    ui()->PageControl1->setCurrentIndex(0);
    QVERIFY(action("miSaveGeneral")->isVisible());
    QVERIFY(!action("tbDelSubdiv")->isVisible());
    ui()->PageControl1->setCurrentIndex(1);
    QVERIFY(!action("miSaveGeneral")->isVisible());
    QVERIFY(action("tbDelSubdiv")->isVisible());
    QVERIFY(action("tbNewSubdiv")->isVisible() && action("tbEditSubdiv")->isVisible());
}

namespace {
// Every item of the menu and its submenus has an underlined letter of its own in that menu, or a
// shortcut; what is wrong, or an empty text.
QString keyboardGaps(const QMenu *menu)
{
    // Returns one line per problem, so an empty result means the menu passes. A new set of letters
    // is used for each menu level, because a letter only needs to be unique within its own menu.
    QString gaps;
    QSet<QKeySequence> letters;
    for (QAction *item : menu->actions()) {
        // The years of the organisation's lists are chosen with the arrows, as any item can be.
        if (item->isSeparator() || item->isCheckable())
            continue;
        // Derived from the "&" in the item's text. For example, "&Save" and "&Send" would both
        // give Alt+S and be reported as used twice.
        const QKeySequence letter = QKeySequence::mnemonic(item->text());
        if (letter.isEmpty() && item->shortcut().isEmpty())
            gaps += QStringLiteral("no key: ") + item->text() + QLatin1Char('\n');
        if (!letter.isEmpty() && letters.contains(letter))
            gaps += QStringLiteral("letter used twice: ") + item->text() + QLatin1Char('\n');
        letters.insert(letter);
        // Submenus are checked the same way, and their lines are appended to this menu's.
        if (item->menu())
            gaps += keyboardGaps(item->menu());
    }
    return gaps;
}

// A letter typed on the Russian layout: the key event carries the letter as its text.
void typeLetter(QWidget *target, QChar letter, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The key code is the uppercase letter's Unicode value, and the event text is the letter
    // itself, so Cyrillic mnemonics match without switching the keyboard layout.
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(letter.toUpper().unicode()), QString(letter), modifiers);
}
}

void MainWindowTest::everyMenuCommandIsReachedFromTheKeyboard()
{
    const int listId = storeList(storedGeneralData(QStringLiteral("000-000-065754"), QStringLiteral("2023"), 12));
    showList(listId);
    QMenuBar *bar = form()->menuBar();
    QSet<QKeySequence> titles;
    // Each top-level menu title needs its own letter, and everything under it must pass
    // keyboardGaps.
    for (QAction *title : bar->actions()) {
        const QKeySequence letter = QKeySequence::mnemonic(title->text());
        QVERIFY2(!letter.isEmpty() && !titles.contains(letter), qPrintable(title->text()));
        titles.insert(letter);
        QVERIFY2(keyboardGaps(title->menu()).isEmpty(), qPrintable(keyboardGaps(title->menu())));
    }

    // F10 opens the first menu; Escape closes it.
    QTest::keyClick(form(), Qt::Key_F10);
    QTRY_VERIFY(bar->actions().first()->menu()->isVisible());
    QCOMPARE(bar->activeAction(), bar->actions().first());
    // The first Escape closes the open menu and the second leaves the menu bar, after which the
    // first menu must be hidden.
    QTest::keyClick(bar->actions().first()->menu(), Qt::Key_Escape);
    QTest::keyClick(bar, Qt::Key_Escape);
    QTRY_VERIFY(!bar->actions().first()->menu()->isVisible());

    // Alt and a letter open a menu, its item's letter runs the command: the settings, then the
    // pension search, which the tool bar does not offer.
    const struct
    {
        const char *menu;
        const char *item;
        const char *window;
    } commands[] = {{"miProgram", "miParams", "TParamForm"}, {"miSearch", "miToPension", "PensionAgeSearchForm"}};
    for (const auto &command : commands) {
        auto *menu = form()->findChild<QMenu *>(QString::fromLatin1(command.menu));
        // The window must be active to receive the Alt key that opens its menu.
        form()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form()));
        const QString title = menu->title();
        // The letter after "&" in the title. The first loop already checked that every title has
        // one.
        typeLetter(form(), title.at(title.indexOf(QLatin1Char('&')) + 1), Qt::AltModifier);
        QTRY_VERIFY2(menu->isVisible(), command.menu);
        QString opened;
        ModalScript script({[&opened](QWidget *modal) {
            opened = QString::fromLatin1(modal->metaObject()->className());
            // reject is invoked by name, so no cast to a particular dialog class is needed.
            QMetaObject::invokeMethod(modal, "reject");
        }});
        const QString item = action(command.item)->text();
        // Inside an open menu, the item's letter is typed without Alt and in lower case, as a user
        // would type it.
        typeLetter(menu, item.at(item.indexOf(QLatin1Char('&')) + 1).toLower());
        QTRY_VERIFY(script.finished());
        QCOMPARE(opened, QString::fromLatin1(command.window));
    }
}

void MainWindowTest::theHintsSpellOutTheAbbreviations()
{
    // Checks the tooltip for the expansion of the ИС abbreviation and also shows the tooltip if
    // the check fails.
    QVERIFY2(action("miLoadFromIS")->toolTip().contains(QStringLiteral("ИС — индивидуальные сведения")),
             qPrintable(action("miLoadFromIS")->toolTip()));
    // The actions menu must have showing tooltips switched on, or its items' hints would never
    // appear.
    QVERIFY(form()->findChild<QMenu *>(QStringLiteral("miActions"))->toolTipsVisible());
    const QString progressive = ui()->chbProgrTotal->toolTip();
    QVERIFY2(progressive.startsWith(QStringLiteral("Данные будут внесены за период с начала года."))
                 && progressive.contains(QStringLiteral("\n\nКЦВ — ")),
             qPrintable(progressive));
    // The window's own texts stay as they are.
    QCOMPARE(action("miLoadFromIS")->text(), QStringLiteral("Загрузить поименный список из &ИС"));
}

void MainWindowTest::everyControlOfTheWindowHasAnAccessibleName()
{
    // Object names of the controls lacking an accessible name, joined into the failure message.
    const QStringList unnamed = controlsWithoutAccessibleName(*form());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char(' '))));
}

void MainWindowTest::tabAndEnterGoThroughTheFirstTabInTheFormsOrder()
{
    // 28 objectNames, so each key is pressed 27 times from cbListType.
    const QStringList order{QStringLiteral("cbListType"), QStringLiteral("cbCoord"), QStringLiteral("fYear"),
                            QStringLiteral("cbPeriod"), QStringLiteral("chbProgrTotal"), QStringLiteral("eName"),
                            QStringLiteral("fRegNum"), QStringLiteral("bActivity"), QStringLiteral("cbOrgType"),
                            QStringLiteral("fBoss"), QStringLiteral("bBossSettings"), QStringLiteral("fBossOK"),
                            QStringLiteral("bBossOKSettings"), QStringLiteral("eBossPK"), QStringLiteral("bBossPKSettings"),
                            QStringLiteral("fNav1Beg"), QStringLiteral("fNav1End"), QStringLiteral("fNav2Beg"),
                            QStringLiteral("fNav2End"), QStringLiteral("fNavClear"), QStringLiteral("fOt1Beg"),
                            QStringLiteral("fOt1End"), QStringLiteral("fOt2Beg"), QStringLiteral("fOt2End"),
                            QStringLiteral("fOtClear"), QStringLiteral("fAddress"), QStringLiteral("bSave"),
                            QStringLiteral("bClose")};
    ui()->PageControl1->setCurrentIndex(0);
    // Return must move focus through the first tab in the same order as Tab.
    for (const int key : {int(Qt::Key_Tab), int(Qt::Key_Return)}) {
        ui()->cbListType->setFocus();
        QStringList visited{form()->focusWidget()->objectName()};
        // The walk stops once as many controls are visited as expected, so it never wraps past
        // bClose.
        while (visited.size() < order.size()) {
            QTest::keyClick(form()->focusWidget(), Qt::Key(key));
            visited << form()->focusWidget()->objectName();
        }
        QCOMPARE(visited, order);
    }
}

void MainWindowTest::theRepairWritesItsProtocolLineByLineAndLetsItBeClosed()
{
    TTheList list = storedGeneralData(QStringLiteral("000-000-065754"), QStringLiteral("2023"), 12);
    // The second subdivision has a section name, which the protocol line must show after its name.
    TSubdivision sectioned = subdivisionWith(QStringLiteral("2"), QStringLiteral("Цех"), 0);
    sectioned.sectName = QStringLiteral("Участок 1");
    list.subdiv = {subdivisionWith(QStringLiteral("1"), QStringLiteral("Автобаза"), 1), sectioned};
    showList(storeList(list));

    // The repair first asks for confirmation, which is closed with OK.
    ModalScript script({ModalScript::press(QMessageBox::Ok)});
    action("miRepairBasis")->trigger();
    QVERIFY(script.messages.value(0).startsWith(QStringLiteral("Будет запущено автоматическое обновление кодов")));
    // The protocol is a child of the main form and stays visible after the command returns, unlike
    // the modal windows the scripts answer.
    auto *protocol = form()->findChild<ProtocolWindow *>();
    QVERIFY(protocol->isVisible());
    QCOMPARE(protocol->ui()->lTitle->text(), QStringLiteral("Обновление кодов оснований льгот"));
    QCOMPARE(protocol->ui()->bSave->text(), QStringLiteral("Сохранить протокол обновления..."));
    // Each subdivision gives a heading line with its number, name and section, then an indented
    // result line.
    QCOMPARE(protocol->lines(), (QStringList{QStringLiteral("Обработка подразделения (1) Автобаза"),
                                             QStringLiteral("  Нет необходимости обновления кодов оснований льгот"),
                                             QStringLiteral("Обработка подразделения (2) Цех, Участок 1"),
                                             QStringLiteral("  Нет необходимости обновления кодов оснований льгот")}));
    QVERIFY(protocol->ui()->bClose->isEnabled());
    QTest::mouseClick(protocol->ui()->bClose, Qt::LeftButton);
    QVERIFY(!protocol->isVisible());
}

// The prints read the stored list: an edit of the first tab not saved yet is offered for saving
// first, and "Отмена" prints nothing.
void MainWindowTest::aPrintAsksToSaveGeneralDataNotStoredYet()
{
    const int listId = storeList(storedGeneralData(QStringLiteral("000-000-065754"), QStringLiteral("2023"), 12));
    showList(listId);
    // Reads the name straight from the List table, showing whether the form's save reached the
    // database.
    const auto storedName = [listId] {
        auto query = database().prepare(QStringLiteral("select name from List where list_id = ?"));
        query->bind(1, listId);
        return query->next() ? query->text(0) : QString();
    };
    QString shownWindow;
    {
        // Without edits, the print must open ReportPreview with no question first.
        ModalScript script({noteAndClose(shownWindow)});
        action("miPrintList")->trigger();
        QVERIFY(script.finished());
        QCOMPARE(script.messages, QStringList()); // as stored: straight to the preview
        QCOMPARE(shownWindow, QStringLiteral("ReportPreview"));
    }

    ui()->eName->setText(QStringLiteral("ООО Лютик"));
    // The expected question is built from the edited form before printing.
    const QString question = GeneralDataChanges::printQuestion(form()->getOrg());
    {
        // Cancel answers the question, so the script ends after one step, and the stored name
        // stays the old one.
        ModalScript script({ModalScript::press(QMessageBox::Cancel)});
        action("miPrintNameList")->trigger();
        QVERIFY(script.finished());
        QCOMPARE(script.messages, QStringList{question});
        QCOMPARE(storedName(), QStringLiteral("ООО Ромашка"));
    }
    shownWindow.clear();
    // Yes saves the edited name first, then the preview opens.
    ModalScript script({ModalScript::press(QMessageBox::Yes), noteAndClose(shownWindow)});
    action("miPrintList")->trigger();
    QVERIFY(script.finished());
    QCOMPARE(script.messages, QStringList{question});
    QCOMPARE(storedName(), QStringLiteral("ООО Лютик"));
    QCOMPARE(shownWindow, QStringLiteral("ReportPreview"));
}

void MainWindowTest::aNewListIsPrintedOnlyOnceSaved()
{
    QCOMPARE(form()->currentListId, -1);
    // No declines saving the unsaved list, and OK closes the notice that there is nothing to
    // print.
    ModalScript script({ModalScript::press(QMessageBox::No), ModalScript::press(QMessageBox::Ok)});
    action("miReportList")->trigger();
    QVERIFY(script.finished());
    QCOMPARE(script.messages, (QStringList{GeneralDataChanges::printQuestion(form()->getOrg()),
                                           GeneralDataChanges::nothingToPrintMessage()}));
    QCOMPARE(listCount(), 0);
}

void MainWindowTest::theProgressWindowGoesWhenASubdivisionCannotBeRead()
{
    showList(storeList(storedGeneralData(QStringLiteral("000-000-065754"), QStringLiteral("2023"), 12)));
    // The progress form exists as a child of the main form even before it is shown.
    auto *progress = form()->findChild<TProcessForm *>();
    QVERIFY(progress);
    QString error;
    try {
        // An id the test expects no stored subdivision to have. The editor must throw AppError and
        // leave the progress form hidden.
        form()->openSubdivisionEditor(987654); // removed meanwhile, say by another window
    } catch (const AppError &e) {
        error = e.message();
    }
    QCOMPARE(error, QStringLiteral("Подразделение не найдено в базе данных"));
    QVERIFY(!progress->isVisible());
}

// The test platform opens no document: as on a desktop without a PDF viewer, F1 says so.
void MainWindowTest::helpWithoutAViewerSaysWhereTheManualIs()
{
    // The text is built with the same message function and the manual path under the database's
    // folder, so it does not depend on where the test runs.
    ModalScript script({ModalScript::press(QMessageBox::Ok)});
    action("miHelp")->trigger();
    QVERIFY(script.finished());
    QCOMPARE(script.messages, QStringList{OpenFailure::message(OpenFailure::Kind::Manual, ProgramDir::manualFile(g_database->folder()))});
}

// The logger is touched before the application is created, and the TalvenApplication made here is
// the qApp that start casts. qExec runs every private slot of the test object, each between init
// and cleanup.
int main(int argc, char *argv[])
{
    TLogger::instance();
    TalvenApplication app(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "gui_main_window_test.moc"

