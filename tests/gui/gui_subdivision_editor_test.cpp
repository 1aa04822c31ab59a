/*
 * Tests the subdivision editor, TSubdivisionForm, opened from the main window. Before each test,
 * init starts a new shell in a fresh temporary folder, stores a sample list with one subdivision,
 * shows it in the main form and switches to the subdivision tab; cleanup destroys the shell and
 * then the folder. The editor and the questions run as modal dialogs, so checks on them are
 * written as ModalScript steps, each handed the current modal widget in turn.
 * openStoredSubdivision answers the general-data question with Yes before its steps run. Most
 * steps end with session().close() and done(Rejected) so that leaving asks nothing. The helpers
 * address table rows and translate them to model rows through EditorTableModel::modelRowOf.
 */
#include "editor/EditorTableView.h"
#include "AccessibleNames.h"
#include "ModalScript.h"
#include "SampleList.h"
#include "app/TApplicationShell.h"
#include "mainwindow/TMainForm.h"
#include "editor/TSubdivisionForm.h"
#include "app/TalvenApplication.h"
#include "ui_TMainForm.h"
#include "ui_TSubdivisionForm.h"

#include "app/IProgress.h"
#include "app/TLogger.h"
#include "db/ListStore.h"
#include "db/SqliteConnection.h"
#include "db/SqliteStatement.h"
#include "db/TListDBModule.h"
#include "workspace/ProgramDatabase.h"
#include "editor/TableColumns.h"
#include "session/TSubdivisionSession.h"
#include "workspace/EditorTableModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QTabWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <memory>

namespace {

// The database of the program the test started.
ProgramDatabase *g_database = nullptr;

// Valid only after init has set g_database for the running test.
SqliteConnection &database()
{
    return g_database->connection();
}

// Returns the first column of the first result row, or an empty string when the query returns no
// rows.
QString firstText(const QString &sql)
{
    auto statement = database().prepare(sql);
    return statement->next() ? statement->text(0) : QString();
}

// A stored yearly list of 2023 with one subdivision holding one position and one employee.
int storeSampleList()
{
    // The employee's single period names the position's profession as its staff post.
    const TSubdivision subdivision = SampleList::subdivision(
        {.num = QStringLiteral("7"),
         .name = QStringLiteral("Литейный цех"),
         .positions = {SampleList::position({.profession = QStringLiteral("Литейщик")})},
         .employees = {SampleList::employee({.num = QStringLiteral("112-233-445 95"),
                                             .fam = QStringLiteral("Петров"),
                                             .nam = QStringLiteral("Пётр"),
                                             .periods = {SampleList::workPeriod({.begin = QStringLiteral("01.01.2023"),
                                                                                 .end = QStringLiteral("31.12.2023"),
                                                                                 .staffPost = QStringLiteral("Литейщик")})}})}});
    TTheList list = SampleList::list({.num = QStringLiteral("000-000-065754"),
                                      .name = QStringLiteral("ООО Ромашка"),
                                      .orgType = QStringLiteral("ЧАСТНОЕ"),
                                      .year = QStringLiteral("2023"),
                                      .period = 12,
                                      .listType = QStringLiteral("ИСХОДНЫЙ")},
                                     {subdivision});
    NullProgress progress;
    ListStore(database()).saveListToDB(list, QString(), progress);
    // Returns list_id as it stands after saveListToDB; init passes it to the main form.
    return list.list_id;
}

// Opens the cell's editor, selects what it holds, types the text over it and presses Enter, as a
// user does.
void typeIntoCell(EditorTableView *view, int tableRow, int column, const QString &text)
{
    view->setFocus();
    // setCurrentTableCell takes a table row, not a model row.
    view->setCurrentTableCell(tableRow, column);
    view->edit(view->currentIndex());
    // The open editor is found through focus: the viewport's focus widget, or else the
    // application's; if focus is still on the view itself, no editor opened.
    QWidget *editor = view->viewport()->focusWidget() ? view->viewport()->focusWidget() : nullptr;
    if (!editor)
        editor = QApplication::focusWidget();
    QVERIFY2(editor && editor != view, "the cell's editor opened");
    // Ctrl+A and then Backspace clear what the cell held, so the typed text replaces it and is not
    // appended.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Backspace);
    typeText(editor, text);
    // Return commits the edit; in the new-subdivision test it also moves the current cell one
    // column to the right.
    QTest::keyClick(editor, Qt::Key_Return);
}

QString cell(EditorTableView *view, int tableRow, int column)
{
    // Table rows and model rows are numbered differently, so the row passes through modelRowOf
    // before the lookup.
    return view->model()->index(EditorTableModel::modelRowOf(tableRow), column).data().toString();
}

// Collects the text of each row in column 0 of the list's model.
QStringList shownMessages(const QListView *list)
{
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        texts << list->model()->index(row, 0).data().toString();
    return texts;
}

// Chooses the menu item named so in the pop-up menu that opens next; notes whether it was enabled.
void chooseInNextMenu(const char *name, bool &enabled)
{
    // The 50 ms delay lets the timer fire after the menu has opened and is running its own loop,
    // so it is the active pop-up. The action's enabled state is noted before it is triggered. A
    // failing QVERIFY here returns only from the lambda.
    QTimer::singleShot(50, [name, &enabled] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        auto *action = menu->findChild<QAction *>(QString::fromLatin1(name));
        QVERIFY(action);
        enabled = action->isEnabled();
        action->trigger();
        menu->close();
    });
}

} // namespace

class SubdivisionEditorTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aNewSubdivisionTypedInIsSavedAndListedInTheMainWindow();
    void theKeyboardOpensTheCurrentSubdivisionAndSwitchesItsTabs();
    void closingWithChangesAsksAndNothingTypedIsLostWithoutTheAnswer();
    void cellsTakeOnlyWhatTheirColumnAccepts();
    void aListPositionIsChosenByItsCodeAndName();
    void aClickOnAMessageGoesToItsCell();
    void aPositionCopiedThroughTheMenuIsPastedBelow();
    void deletingTheTickedFirstRowOfAnEmployeeTellsAllThatGoesAndCtrlZBringsItBack();
    void deleteEmptiesTheCurrentCellAndTheMenuUndoesIt();
    void theWholeWindowWithItsFrameFitsTheScreen();
    void everyControlHasAnAccessibleName();

private:
    // Both accessors go through the shell, which exists only between init and cleanup.
    TMainForm *mainForm() const { return m_shell->mainForm(); }
    // Returns null when no editor has been created under the main form.
    TSubdivisionForm *editor() const { return mainForm()->findChild<TSubdivisionForm *>(); }
    // Opens the stored subdivision from the main window's table and runs the steps on the editor.
    void openStoredSubdivision(const ModalScript::Step &inEditor, QList<ModalScript::Step> answers = {});

    // A new folder for each test, so no test sees another test's database.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<TApplicationShell> m_shell;
    // Stays -1 until init has stored the sample list.
    int m_listId = -1;
};

void SubdivisionEditorTest::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    // Clears the shared logger before each new start.
    TLogger::instance().clearForTesting();
    m_shell = std::make_unique<TApplicationShell>(*static_cast<TalvenApplication *>(qApp), m_home->path());
    QVERIFY2(m_shell->start(), qPrintable(m_shell->failureText()));
    // Must be set before storeSampleList, which writes through database().
    g_database = m_shell->database();
    m_listId = storeSampleList();
    // The id is set before showCurrentList so the main form shows the stored list.
    mainForm()->currentListId = m_listId;
    mainForm()->showCurrentList();
    QVERIFY(QTest::qWaitForWindowExposed(mainForm()));
    // Tab 1 is the subdivision grid's page.
    mainForm()->controls()->PageControl1->setCurrentIndex(1);
}

void SubdivisionEditorTest::cleanup()
{
    // The shell goes first because its database lives in the folder that m_home deletes.
    m_shell.reset();
    m_home.reset();
}

void SubdivisionEditorTest::openStoredSubdivision(const ModalScript::Step &inEditor, QList<ModalScript::Step> answers)
{
    Ui::TMainForm *main = mainForm()->controls();
    // Row 0 is the one stored subdivision.
    main->SubdivDBGrid->selectRow(0);
    // Order of answers: Yes to the general-data question, then the editor steps, then the caller's
    // answers to later boxes in the order they appear.
    ModalScript script(QList<ModalScript::Step>{ModalScript::press(QMessageBox::Yes), inEditor} + answers);
    QTest::mouseClick(main->bEditSubdiv, Qt::LeftButton);
    QVERIFY(script.finished());
    QCOMPARE(script.messages.first(),
             QStringLiteral("Вы уверены в корректности общих данных перечня, в частности выставленного отчетного периода?"));
}

void SubdivisionEditorTest::aNewSubdivisionTypedInIsSavedAndListedInTheMainWindow()
{
    Ui::TMainForm *main = mainForm()->controls();
    QVERIFY(main->bNewSubdiv->isVisible());
    // The editor step runs first; Ok then answers the question raised when cbCheck is unticked.
    ModalScript script({
        [this](QWidget *modal) {
            QCOMPARE(modal, editor());
            Ui::TSubdivisionForm *ui = editor()->controls();
            QCOMPARE(editor()->windowTitle(), QStringLiteral("000-000-065754 ООО Ромашка"));
            QCOMPARE(ui->pcSubdiv->currentIndex(), 0);
            typeText(ui->fNum, QStringLiteral("12"));
            typeText(ui->fName, QStringLiteral("Сварочный цех"));
            ui->pcSubdiv->setCurrentIndex(1);
            // Table row 1 is the entry row of an empty position table; filling it adds a new entry
            // row, so rowCount goes from 1 to 2.
            typeIntoCell(ui->tPosition, 1, PosCol::Profession, QStringLiteral("Сварщик"));
            // The entry row took the position, a new entry row is below it, Enter moved right.
            QCOMPARE(ui->tPosition->model()->rowCount(), 2);
            QCOMPARE(ui->tPosition->currentIndex().column(), int(PosCol::Okpdtr));
            // Dates are typed as eight digits; the column inserts the separators.
            typeIntoCell(ui->tPosition, 1, PosCol::DateIn, QStringLiteral("01012023"));
            typeIntoCell(ui->tNameList, 1, NameCol::Surname, QStringLiteral("Сидоров"));
            typeIntoCell(ui->tNameList, 1, NameCol::PeriodBeg, QStringLiteral("01012023"));
            typeIntoCell(ui->tNameList, 1, NameCol::PeriodEnd, QStringLiteral("31122023"));
            // The counters count filled rows only, without the entry rows.
            QCOMPARE(ui->lStatPositionCount->text(), QStringLiteral("1"));
            QCOMPARE(ui->lStatEmplCount->text(), QStringLiteral("1"));
            ui->cbCheck->click(); // switching checking off asks first
            QTest::mouseClick(ui->bSave, Qt::LeftButton);
        },
        ModalScript::press(QMessageBox::Ok),
    });
    QTest::mouseClick(main->bNewSubdiv, Qt::LeftButton);
    QVERIFY(script.finished());
    QVERIFY(!editor()->isVisible());
    // The checking question is asked before bSave is pressed, so it is the first message.
    QVERIFY(script.messages.first().startsWith(QStringLiteral("Проверка данных в настоящий момент включена.")));

    QCOMPARE(firstText(QStringLiteral("select name from Subdivision where num = '12'")),
             QStringLiteral("Сварочный цех"));
    QCOMPARE(firstText(QStringLiteral("select profession from ListPos where subdiv_id = "
                                                  "(select subdiv_id from Subdivision where num = '12')")),
             QStringLiteral("Сварщик"));
    QCOMPARE(firstText(QStringLiteral("select fam from Employee where subdiv_id = "
                                                  "(select subdiv_id from Subdivision where num = '12')")),
             QStringLiteral("Сидоров"));
    // The main grid now shows the stored subdivision and the new one.
    QCOMPARE(main->SubdivDBGrid->model()->rowCount(), 2);
}

// A keyboard user arriving on the subdivisions tab is in the table, on its first row, and Enter
// opens that subdivision; in the editor Ctrl+Shift+Tab leaves a table for the other tab, and
// closing it unchanged asks nothing.
void SubdivisionEditorTest::theKeyboardOpensTheCurrentSubdivisionAndSwitchesItsTabs()
{
    Ui::TMainForm *main = mainForm()->controls();
    // Leaving the tab and returning puts focus in the grid on row 0, as a keyboard user would find
    // it.
    main->PageControl1->setCurrentIndex(0);
    main->PageControl1->setCurrentIndex(1);
    QCOMPARE(mainForm()->focusWidget(), main->SubdivDBGrid);
    QCOMPARE(main->SubdivDBGrid->currentIndex().row(), 0);
    QString openedName;
    int tabAfterKeys = -1;
    ModalScript script({ModalScript::press(QMessageBox::Yes), [this, &openedName, &tabAfterKeys](QWidget *) {
                            Ui::TSubdivisionForm *ui = editor()->controls();
                            openedName = ui->fName->text();
                            ui->tPosition->setFocus();
                            // With Shift held, Qt reports Tab as Key_Backtab; with Ctrl as well,
                            // it moves the editor from tab 1 back to tab 0.
                            QTest::keyClick(ui->tPosition, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
                            tabAfterKeys = ui->pcSubdiv->currentIndex();
                            QTest::keyClick(editor(), Qt::Key_Escape);
                        }});
    QTest::keyClick(main->SubdivDBGrid, Qt::Key_Return);
    QVERIFY(script.finished());
    QCOMPARE(openedName, QStringLiteral("Литейный цех"));
    QCOMPARE(tabAfterKeys, 0);
    QVERIFY(!editor()->isVisible());
    // Escape on an unchanged editor asks nothing, so the only message is the opening question.
    QCOMPARE(script.messages.size(), 1);
}

void SubdivisionEditorTest::closingWithChangesAsksAndNothingTypedIsLostWithoutTheAnswer()
{
    openStoredSubdivision(
        [this](QWidget *) {
            Ui::TSubdivisionForm *ui = editor()->controls();
            // A stored subdivision opens on tab 1, the tables.
            QCOMPARE(ui->pcSubdiv->currentIndex(), 1);
            QCOMPARE(cell(ui->tPosition, 1, PosCol::Profession), QStringLiteral("Литейщик"));
            QCOMPARE(cell(ui->tNameList, 1, NameCol::Surname), QStringLiteral("Петров"));
            // Walking into a cell and out again changes nothing: no question.
            ui->tPosition->setCurrentTableCell(1, PosCol::Docs);
            ui->tPosition->edit(ui->tPosition->currentIndex());
            ui->tPosition->closeOpenEditor();
            QVERIFY(!editor()->session().hasUnsavedChanges());

            typeIntoCell(ui->tPosition, 1, PosCol::Docs, QStringLiteral("Приказ №3"));
            // Cancel comes from the answers list, and the editor keeps the typed value.
            QTest::mouseClick(ui->bCancel, Qt::LeftButton); // answered Cancel: stays open
            QVERIFY(editor()->isVisible());
            QCOMPARE(cell(ui->tPosition, 1, PosCol::Docs), QStringLiteral("Приказ №3"));
            // No, the next answer, closes the editor without saving; the count at the end checks
            // that.
            QTest::keyClick(editor(), Qt::Key_Escape); // answered No: closes without saving
        },
        {ModalScript::press(QMessageBox::Cancel), ModalScript::press(QMessageBox::No)});
    QVERIFY(!editor()->isVisible());
    QCOMPARE(database().scalarInt(QStringLiteral("select count(*) from ListPos where docs = 'Приказ №3'")), 0);
}

void SubdivisionEditorTest::cellsTakeOnlyWhatTheirColumnAccepts()
{
    openStoredSubdivision([this](QWidget *) {
        Ui::TSubdivisionForm *ui = editor()->controls();
        // Each column filters what is typed: "1,5.2" is kept as "1.52", "2а" as "2", "27-гр" is
        // upper-cased to "27-ГР", and "01021980" becomes "01.02.1980".
        typeIntoCell(ui->tPosition, 1, PosCol::Staff, QStringLiteral("1,5.2"));
        QCOMPARE(cell(ui->tPosition, 1, PosCol::Staff), QStringLiteral("1.52"));
        typeIntoCell(ui->tPosition, 1, PosCol::Fact, QStringLiteral("2а"));
        QCOMPARE(cell(ui->tPosition, 1, PosCol::Fact), QStringLiteral("2"));
        typeIntoCell(ui->tPosition, 1, PosCol::Basis1, QStringLiteral("27-гр"));
        QCOMPARE(cell(ui->tPosition, 1, PosCol::Basis1), QStringLiteral("27-ГР"));
        typeIntoCell(ui->tNameList, 1, NameCol::BirthDate, QStringLiteral("01021980"));
        QCOMPARE(cell(ui->tNameList, 1, NameCol::BirthDate), QStringLiteral("01.02.1980"));
        editor()->session().close();
        editor()->done(QDialog::Rejected);
    });
}

// A list position's code alone says nothing to a clerk: the in-cell list and its hint show the
// professions table's name beside it.
void SubdivisionEditorTest::aListPositionIsChosenByItsCodeAndName()
{
    openStoredSubdivision([this](QWidget *) {
        Ui::TSubdivisionForm *ui = editor()->controls();
        // Basis1 is filled before the List12 cell is opened.
        typeIntoCell(ui->tPosition, 1, PosCol::Basis1, QStringLiteral("27-2"));
        ui->tPosition->setCurrentTableCell(1, PosCol::List12);
        ui->tPosition->edit(ui->tPosition->currentIndex());
        // The in-cell list may hold focus itself or in a child widget, so both the focus widget
        // and its parent are tried.
        auto *combo = qobject_cast<QComboBox *>(QApplication::focusWidget()->parentWidget());
        if (!combo)
            combo = qobject_cast<QComboBox *>(QApplication::focusWidget());
        QVERIFY2(combo, "the list position's cell opens a list");
        // findText matches the whole item text, so the item reads exactly as the code.
        const int welders = combo->findText(QStringLiteral("23200000-19756"));
        QVERIFY(welders >= 0);
        combo->setCurrentIndex(welders);
        // The tooltip pairs the code with the profession name.
        QVERIFY2(combo->toolTip().contains(QStringLiteral("23200000-19756 — Электрогазосварщики, занятые на резке")),
                 qPrintable(combo->toolTip()));
        ui->tPosition->closeOpenEditor();
        editor()->session().close();
        editor()->done(QDialog::Rejected);
    });
}

void SubdivisionEditorTest::aClickOnAMessageGoesToItsCell()
{
    openStoredSubdivision([this](QWidget *) {
        Ui::TSubdivisionForm *ui = editor()->controls();
        // The loaded subdivision's named-list row has no privilege basis: an error tied to its cell.
        QAbstractItemModel *messages = ui->lErrors->model();
        QModelIndex message;
        for (int row = 0; row < messages->rowCount(); ++row)
            if (messages->index(row, 0).data().toString()
                == QStringLiteral("Поименный список, строка 1: Не указано ни одно из оснований пенсионной льготы"))
                message = messages->index(row, 0);
        QVERIFY(message.isValid());
        QCOMPARE(message.data(Qt::ForegroundRole).value<Qt::GlobalColor>(), Qt::red);
        // Both the cell and the tab are moved away first, so the click must bring back the tab,
        // the row and the column.
        ui->tNameList->setCurrentTableCell(1, NameCol::Comment);
        ui->pcSubdiv->setCurrentIndex(0);
        // Scrolled into view so that visualRect gives a point inside the viewport.
        ui->lErrors->scrollTo(message);
        QTest::mouseClick(ui->lErrors->viewport(), Qt::LeftButton, {}, ui->lErrors->visualRect(message).center());
        QCOMPARE(ui->pcSubdiv->currentIndex(), 1);
        QCOMPARE(ui->tNameList->currentTableRow(), 1);
        // The click lands on Basis1, the cell the message is about, and that cell is painted red
        // too.
        QCOMPARE(ui->tNameList->currentIndex().column(), int(NameCol::Basis1));
        QCOMPARE(ui->tNameList->currentIndex().data(Qt::ForegroundRole).value<Qt::GlobalColor>(), Qt::red);
        editor()->session().close();
        editor()->done(QDialog::Rejected);
    });
}

void SubdivisionEditorTest::aPositionCopiedThroughTheMenuIsPastedBelow()
{
    openStoredSubdivision([this](QWidget *) {
        Ui::TSubdivisionForm *ui = editor()->controls();
        EditorTableView *view = ui->tPosition;
        // Model row 0 holds the stored position.
        const QPoint onFirstRow = view->visualRect(view->model()->index(0, PosCol::Profession)).center();
        QStringList labels;
        // Records every label in the menu before triggering, so the test can check the item texts.
        auto chooseInMenu = [&labels](const char *name) {
            QTimer::singleShot(50, [&labels, name] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                QVERIFY(menu);
                for (QAction *action : menu->actions())
                    labels << action->text();
                menu->findChild<QAction *>(QString::fromLatin1(name))->trigger();
                menu->close();
            });
        };
        chooseInMenu("miPosCopy");
        // Emitting the signal opens the same menu a right-click would.
        emit view->customContextMenuRequested(onFirstRow);
        QCOMPARE(labels.first(), QStringLiteral("Копировать позицию"));
        labels.clear();
        // A copy on the empty entry row has nothing to take: the copied position stays.
        chooseInMenu("miPosCopy");
        // Model row 1 is the empty entry row; copying there leaves the earlier copy in place.
        emit view->customContextMenuRequested(view->visualRect(view->model()->index(1, PosCol::Profession)).center());
        labels.clear();
        chooseInMenu("miPosPaste");
        emit view->customContextMenuRequested(onFirstRow);
        // The paste adds a row, and table row 2 holds the pasted profession.
        QCOMPARE(labels.at(1), QStringLiteral("Вставить позицию штатного расписания"));
        QCOMPARE(view->model()->rowCount(), 3);
        QCOMPARE(cell(view, 2, PosCol::Profession), QStringLiteral("Литейщик"));
        editor()->session().close();
        editor()->done(QDialog::Rejected);
    });
}

void SubdivisionEditorTest::deletingTheTickedFirstRowOfAnEmployeeTellsAllThatGoesAndCtrlZBringsItBack()
{
    QString question;
    openStoredSubdivision(
        [this](QWidget *) {
            Ui::TSubdivisionForm *ui = editor()->controls();
            EditorTableView *view = ui->tNameList;
            view->setFocus();
            view->setCurrentTableCell(1, NameCol::Comment);
            // F7 adds a second period for the employee on the row below, table row 2.
            QTest::keyClick(view, Qt::Key_F7);
            QCOMPARE(cell(view, 2, NameCol::Surname), QStringLiteral("Петров"));
            // Ticking the Mark box on model row 0 marks the employee's first row.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(view->model()->index(0, NameCol::Mark)).center());
            QCOMPARE(view->model()->index(0, NameCol::Mark).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
            QTest::mouseClick(ui->bNamDelEmpl, Qt::LeftButton); // answered OK
            QCOMPARE(view->model()->rowCount(), 1);
            QCOMPARE(ui->lStatEmplCount->text(), QStringLiteral("0"));

            view->setCurrentTableCell(1, NameCol::Comment);
            // After the message box closes, the editor is made active again so the Ctrl+Z shortcut
            // reaches it.
            QApplication::setActiveWindow(editor());
            view->setFocus();
            QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
            // One undo brings back both periods, three rows with the entry row, and the employee
            // count.
            QCOMPARE(view->model()->rowCount(), 3);
            QCOMPARE(cell(view, 1, NameCol::Surname), QStringLiteral("Петров"));
            QCOMPARE(cell(view, 2, NameCol::Surname), QStringLiteral("Петров"));
            QCOMPARE(ui->lStatEmplCount->text(), QStringLiteral("1"));
            QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier); // the added period
            QCOMPARE(view->model()->rowCount(), 2);
            // After both undos the tables match the opening state, so nothing is unsaved.
            QVERIFY(!editor()->session().hasUnsavedChanges());
            editor()->session().close();
            editor()->done(QDialog::Rejected);
        },
        {[&question](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            question = box->text();
            box->button(QMessageBox::Ok)->click();
        }});
    QCOMPARE(question, QStringLiteral("Вы действительно хотите удалить выбранные строки (2 шт.)?\nСотрудники, которые "
                                      "будут удалены вместе со всеми периодами работы:\n- Петров Пётр (112-233-445 95)"));
}

void SubdivisionEditorTest::deleteEmptiesTheCurrentCellAndTheMenuUndoesIt()
{
    openStoredSubdivision([this](QWidget *) {
        Ui::TSubdivisionForm *ui = editor()->controls();
        EditorTableView *view = ui->tNameList;
        const QString noSurname = QStringLiteral("Поименный список, строка 1: Не указана фамилия работника");
        // Kept as text and compared as numbers, so one new error adds exactly one.
        const QString errorsBefore = ui->lStatErrorsCount->text();
        QVERIFY(!shownMessages(ui->lErrors).contains(noSurname));
        view->setFocus();
        view->setCurrentTableCell(1, NameCol::Surname);
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(cell(view, 1, NameCol::Surname), QString());
        QVERIFY(shownMessages(ui->lErrors).contains(noSurname));
        QCOMPARE(ui->lStatErrorsCount->text(), QString::number(errorsBefore.toInt() + 1));

        bool undoEnabled = false;
        // Armed before the emit, because the menu blocks until the timer closes it.
        chooseInNextMenu("miUndo", undoEnabled);
        emit view->customContextMenuRequested(view->visualRect(view->model()->index(0, NameCol::Comment)).center());
        QVERIFY(undoEnabled);
        // Undo refills the surname and removes its error and the extra count.
        QCOMPARE(cell(view, 1, NameCol::Surname), QStringLiteral("Петров"));
        QVERIFY(!shownMessages(ui->lErrors).contains(noSurname));
        QCOMPARE(ui->lStatErrorsCount->text(), errorsBefore);

        chooseInNextMenu("miUndo", undoEnabled);
        emit view->customContextMenuRequested(view->visualRect(view->model()->index(0, NameCol::Comment)).center());
        // The second undo finds nothing left, so the item is disabled.
        QVERIFY2(!undoEnabled, "nothing left to take back since the opening");
        editor()->session().close();
        editor()->done(QDialog::Rejected);
    });
}

// On a small screen the title bar and the save buttons at the foot stay on it.
void SubdivisionEditorTest::theWholeWindowWithItsFrameFitsTheScreen()
{
    QRect frame;
    QRect saveButton;
    openStoredSubdivision([this, &frame, &saveButton](QWidget *) {
        // frameGeometry includes the title bar and frame, not just the client area.
        frame = editor()->frameGeometry();
        QPushButton *save = editor()->controls()->bSave;
        // Mapped to global coordinates so it can be compared with the screen's available area.
        saveButton = QRect(save->mapToGlobal(QPoint(0, 0)), save->size());
        editor()->session().close();
        editor()->done(QDialog::Rejected);
    });
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1 %2 %3 %4 on %5x%6").arg(frame.x()).arg(frame.y())
                                                        .arg(frame.width()).arg(frame.height())
                                                        .arg(available.width()).arg(available.height())));
    QVERIFY(available.contains(saveButton));
}

void SubdivisionEditorTest::everyControlHasAnAccessibleName()
{
    openStoredSubdivision([this](QWidget *) {
        // Names every editor control that has no accessible name, joined into the failure text.
        const QStringList unnamed = controlsWithoutAccessibleName(*editor());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        editor()->session().close();
        editor()->done(QDialog::Rejected);
    });
}

int main(int argc, char *argv[])
{
    // The logger instance is created before the application object, then the slots run.
    TLogger::instance();
    TalvenApplication app(argc, argv);
    SubdivisionEditorTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "gui_subdivision_editor_test.moc"
