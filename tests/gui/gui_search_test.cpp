/*
 * GUI tests for the employee search window and the pension-age search window, driven through Qt
 * Test with simulated clicks, key presses and typing. Each fixture stores one sample list into a
 * database in a test folder: two subdivisions, three employees and four work periods. SearchHome
 * serves the forms on their own, while RunningProgram starts the whole application so that its
 * menu and toolbar actions can be triggered. Modal windows that open during a trigger are handled
 * by ModalScript steps: usually searchAndChoose in the search window, then readAndCloseEditor,
 * which records into EditorShown what the subdivision editor showed. The checks cover result
 * columns, the result label, employeeChosen arguments (subdivision id, employee id, period id or
 * -1), preview pages, tab order and accessible names.
 */
#include "search/SearchResultPanel.h"
#include "editor/EditorTableView.h"
#include "AccessibleNames.h"
#include "ModalScript.h"
#include "SampleList.h"
#include "preview/ReportPageView.h"
#include "preview/ReportPreview.h"
#include "app/TApplicationShell.h"
#include "TestHome.h"
#include "search/TFindEmplForm.h"
#include "mainwindow/TMainForm.h"
#include "editor/TSubdivisionForm.h"
#include "search/PensionAgeSearchForm.h"
#include "app/TalvenApplication.h"
#include "ui_TFindEmplForm.h"
#include "ui_TMainForm.h"
#include "ui_TSubdivisionForm.h"
#include "ui_PensionAgeSearchForm.h"

#include "app/IProgress.h"
#include "app/ProgramDir.h"
#include "app/TLogger.h"
#include "db/ListStore.h"
#include "db/TListDBModule.h"
#include "workspace/ProgramDatabase.h"
#include "editor/TableColumns.h"
#include "model/TReferenceData.h"
#include "report/ReportRenderer.h"
#include "session/TSubdivisionSession.h"
#include "workspace/EditorTableModel.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// Builds a work period covering all of 2023 with the fixed list-12 code, the given profession and
// the given basis code in the first of the three basis slots; the other two basis slots stay
// empty.
TWorkPeriod workPeriod(const QString &profession, const QString &basis)
{
    return SampleList::workPeriod({.begin = QStringLiteral("01.01.2023"),
                                   .end = QStringLiteral("31.12.2023"),
                                   .post = profession,
                                   .list12 = QStringLiteral("23200000-19756"),
                                   .basis = {basis, QString(), QString()}});
}

// Every sample employee shares the same patronymic, so only the number, surname, name, pension
// date and periods tell them apart.
TEmployee employee(const QString &snils, const QString &fam, const QString &nam, const QString &pensionDate,
                   std::vector<TWorkPeriod> periods)
{
    return SampleList::employee({.num = snils,
                                 .fam = fam,
                                 .nam = nam,
                                 .ot = QStringLiteral("Петрович"),
                                 .pensionDate = pensionDate,
                                 .periods = std::move(periods)});
}

// "Цех 1" holds Ёлкин (pension 01.03.2030; two work periods, the second of another profession) and
// Яковлев (pension 15.01.2030); "Цех 2", "Участок 3" holds Елкина (pension date unreadable).
TTheList searchedList()
{
    const TSubdivision first = SampleList::subdivision(
        {.num = QStringLiteral("1"),
         .name = QStringLiteral("Цех 1"),
         .employees = {employee(QStringLiteral("027-040-001 01"), QStringLiteral("Ёлкин"), QStringLiteral("Пётр"),
                                QStringLiteral("01.03.2030"),
                                {workPeriod(QStringLiteral("Сварщик"), QStringLiteral("27-2")),
                                 workPeriod(QStringLiteral("Электрик"), QStringLiteral("27-1"))}),
                       employee(QStringLiteral("027-040-002 02"), QStringLiteral("Яковлев"), QStringLiteral("Иван"),
                                QStringLiteral("15.01.2030"), {workPeriod(QStringLiteral("Токарь"), QStringLiteral("27-2"))})}});
    const TSubdivision second = SampleList::subdivision(
        {.num = QStringLiteral("2"),
         .name = QStringLiteral("Цех 2"),
         .section = QStringLiteral("Участок 3"),
         .employees = {employee(QStringLiteral("128-040-003 03"), QStringLiteral("Елкина"), QStringLiteral("Мария"),
                                QStringLiteral("31.02.2030"), {workPeriod(QStringLiteral("Сварщик"), QStringLiteral("27-1"))})}});
    // The list number and name given here make up the editor caption that
    // aChosenEmployeeOpensTheEditorOnTheirRow expects, and its year 2030 is the year all the
    // pension searches look in.
    return SampleList::list({.num = QStringLiteral("071-001-000001"),
                             .name = QStringLiteral("ООО \"Ромашка\""),
                             .year = QStringLiteral("2030"),
                             .period = 12},
                            {first, second});
}

// Reads the display text of one column for every row, in the order the table's model holds them
// now. After a header click the result therefore follows the sort, which is what the sorting
// checks rely on.
QStringList column(const QTableView *table, int column)
{
    QStringList values;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        values << table->model()->index(row, column).data().toString();
    return values;
}

void clickRow(QTableView *table, int row)
{
    // Clicks the centre of column 3, the surname column that the checks read, so the click lands
    // on a cell of the wanted row and selects it.
    const QRect cell = table->visualRect(table->model()->index(row, 3));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

void doubleClickRow(QTableView *table, int row)
{
    // A click first makes the row current, then the double click chooses it, as a user's two
    // clicks on the same spot would.
    const QPoint place = table->visualRect(table->model()->index(row, 3)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, place);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, place);
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, place);
}

void clickTitle(QTableView *table, int column)
{
    QHeaderView *header = table->horizontalHeader();
    // The section's left edge in viewport coordinates plus half its width gives its middle: a
    // section starting at 200 and 100 wide is clicked at x 250, halfway down the header.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2));
}

// The control a focus lands on, by the name of the form's control it belongs to (a date picker's
// or an editable combo's inner line edit stands for the picker or the combo).
QString controlName(QWidget *focus)
{
    // Climbs past unnamed widgets and Qt's own "qt_" inner widgets up to the first named one. A
    // null focus, or no named ancestor, gives an empty string.
    while (focus && (focus->objectName().isEmpty() || focus->objectName().startsWith(QLatin1String("qt_"))))
        focus = focus->parentWidget();
    return focus ? focus->objectName() : QString();
}

void showAndActivate(QWidget &window)
{
    // Key clicks reach the form only when its window is active, so each test waits for activation
    // before typing.
    window.show();
    window.activateWindow();
    // QVERIFY inside a void helper returns only from this helper on failure; the test is marked
    // failed, but its code after the call still runs.
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Runs step on the first modal window that opens while action runs.
void onModal(const std::function<void(QWidget *)> &step, const std::function<void()> &action)
{
    // The script lives only for this call, so its step applies to modals opened while action runs
    // and is gone once onModal returns.
    ModalScript script({step});
    action();
}

// A program folder with the report templates and the searched list stored, and the reference data
// the combos are filled from.
class SearchHome
{
public:
    // Members are built in declaration order: list and reference first, then the folder, with the
    // module created here in the body. The module is destroyed before the folder because it is
    // declared after it.
    SearchHome()
    {
        // The logger is shared by every test, so it is cleared before this fixture's module and
        // store write to it.
        TLogger::instance().clearForTesting();
        ProgramDir::installMissingDataFiles(m_dir.path());
        // The module is opened on the folder only after the data files are installed there, and
        // the list is then saved through its connection.
        m_module = std::make_unique<TListDBModule>(m_dir.path(), TLogger::instance());
        NullProgress progress;
        ListStore(connection()).saveListToDB(list, QString(), progress);
        // Three basis codes and two list-12 codes fill the combos; theBasisComboNarrowsTheSearch
        // checks exactly these counts.
        reference.basisCodes = {QStringLiteral("27-1"), QStringLiteral("27-2"), QStringLiteral("28-ПД")};
        reference.list12 = {QStringLiteral("23200000-19756"), QStringLiteral("23200000-19905")};
        // Only the first list-12 code has a name, so the tooltip check sees a name for one code
        // and no name for the other.
        reference.list12Names = {{QStringLiteral("23200000-19756"), QStringLiteral("Электрогазосварщики")}};
    }

    SqliteConnection &connection() { return m_module->connection(); }
    const QString &folder() const { return m_dir.path(); }
    // Built anew on each call from the stored list's id, name, number, year and period, so every
    // form is pointed at the same list.
    SearchedList searched() const { return {list.list_id, list.name, list.num, list.year, list.period}; }

    TTheList list = searchedList();
    TReferenceData reference;

private:
    TestHome m_dir;
    std::unique_ptr<TListDBModule> m_module;
};
// Both search windows over the stored list, the pension window asking about the year 2030.
struct BothWindows
{
    // home is declared before find and pension, so the database is filled before their member
    // initializers take its connection, reference and folder.
    BothWindows()
    {
        find.setSearchedList(home.searched());
        pension.setSearchedList(home.searched());
        // The whole of 2030 is asked for, which takes in both valid pension dates of the sample
        // list: 01.03.2030 and 15.01.2030.
        pension.ui()->fFormDate->setDate(QDate(2030, 1, 1));
        pension.ui()->fToDate->setDate(QDate(2030, 12, 31));
    }

    SearchHome home;
    TFindEmplForm find{home.connection(), home.reference, home.folder()};
    PensionAgeSearchForm pension{home.connection(), home.folder()};
};

// The program started on a folder of its own with the searched list stored and shown.
class RunningProgram
{
public:
    // The cast is valid only because main creates a TalvenApplication. m_folder is declared before
    // m_shell, so the folder exists when its path is handed to the shell.
    RunningProgram() : m_shell(*static_cast<TalvenApplication *>(qApp), m_folder.path()) {}

    // False, with the reason in failureText(), when the program did not start.
    bool start()
    {
        // The logger is cleared before the shell starts, so each program run begins with an empty
        // log.
        TLogger::instance().clearForTesting();
        // On failure the caller reports failureText(), and the list is never saved.
        if (!m_shell.start())
            return false;
        NullProgress progress;
        // The list goes into the database that the started shell opened, not into a SearchHome
        // folder, so the menu's search windows find it.
        ListStore(m_shell.database()->connection()).saveListToDB(list, QString(), progress);
        // The id has to be set before showCurrentList, which shows the list with this id; the
        // search windows then report it as their searched list.
        main()->currentListId = list.list_id;
        main()->showCurrentList();
        return QTest::qWaitForWindowExposed(main());
    }
    QString failureText() const { return m_shell.failureText(); }

    TMainForm *main() const { return m_shell.mainForm(); }
    // Finds an action by object name among the main form's children, for example "miFindEmpl",
    // "miToPension" or "tbFindEmpl".
    QAction *action(const QString &name) const { return main()->findChild<QAction *>(name); }

    TTheList list = searchedList();

private:
    QTemporaryDir m_folder;
    TApplicationShell m_shell;
};

// Searches in the search window that is open ("miFindEmpl": the surname condition; "miToPension":
// the pension dates "from to") and chooses the result row as the user does: "button" (the row,
// then "Перейти к подразделению"), "double click" or "Enter".
void searchAndChoose(QWidget *window, const QString &condition, int resultRow, const QString &way)
{
    // The employee search takes the surname condition: the old text is cleared, the new text is
    // typed, and Enter starts the search.
    if (auto *find = qobject_cast<TFindEmplForm *>(window)) {
        find->ui()->fFam->clear();
        typeText(find->ui()->fFam, condition);
        QTest::keyClick(find->ui()->fFam, Qt::Key_Return);
    } else {
        // Any window other than the two search forms fails here, with its class name in the
        // message.
        auto *pension = qobject_cast<PensionAgeSearchForm *>(window);
        QVERIFY2(pension, qPrintable(window->metaObject()->className()));
        // The condition "from to" is split on the space, so "15.01.2030 01.03.2030" searches from
        // 15 January to 1 March 2030; a single date would serve as both ends.
        const QStringList range = condition.split(QLatin1Char(' '));
        pension->ui()->fFormDate->setDate(QDate::fromString(range.first(), QStringLiteral("dd.MM.yyyy")));
        pension->ui()->fToDate->setDate(QDate::fromString(range.last(), QStringLiteral("dd.MM.yyyy")));
        QTest::mouseClick(pension->ui()->bFind, Qt::LeftButton);
    }
    auto *table = window->findChild<QTableView *>(QStringLiteral("tResult"));
    // Makes sure the wanted row exists before clicking it; a failure returns from this helper
    // without choosing anything.
    QVERIFY(table->model()->rowCount() > resultRow);
    // A double click chooses the row by itself, so nothing more is done.
    if (way == QLatin1String("double click")) {
        doubleClickRow(table, resultRow);
        return;
    }
    clickRow(table, resultRow);
    // Any way other than "double click" or "Enter" falls through to the "bGoToSubdiv" button.
    if (way == QLatin1String("Enter"))
        QTest::keyClick(table, Qt::Key_Return);
    else
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("bGoToSubdiv")), Qt::LeftButton);
}

// What the subdivision editor showed when it came up, and whether "Закрыть" closed it at once.
struct EditorShown
{
    // Polled by QTRY_VERIFY, because the editor opens only after the search window has closed.
    bool seen = false;
    QString caption, number, name, section;
    int tab = -1;
    QString surname, profession;
    // Stays -1 unless the editor came up.
    int periodId = -1;
    // Read straight after the "bCancel" click. It is true only when the editor hides at once, with
    // no question box left open.
    bool closedByCloseButton = false;
};

ModalScript::Step readAndCloseEditor(EditorShown &shown)
{
    // Captures shown by reference, so every caller declares its EditorShown before the script and
    // in the same scope.
    return [&shown](QWidget *modal) {
        auto *editor = qobject_cast<TSubdivisionForm *>(modal);
        QVERIFY2(editor, qPrintable(modal->metaObject()->className()));
        Ui::TSubdivisionForm *ui = editor->controls();
        shown.seen = true;
        shown.caption = editor->windowTitle();
        shown.number = ui->fNum->text();
        shown.name = ui->fName->text();
        shown.section = ui->lSection->text();
        shown.tab = ui->pcSubdiv->currentIndex();
        // The view row is mapped through modelRowOf before model lookups, while the session's name
        // list is indexed by the view row as it is.
        const int row = ui->tNameList->currentTableRow();
        const QAbstractItemModel *names = ui->tNameList->model();
        shown.surname = names->index(EditorTableModel::modelRowOf(row), NameCol::Surname).data().toString();
        shown.profession = names->index(EditorTableModel::modelRowOf(row), NameCol::PostStaff).data().toString();
        shown.periodId = editor->session().nameList().data(row).period_id;
        // No data has been changed, so closing is expected to go through without a question.
        QTest::mouseClick(ui->bCancel, Qt::LeftButton);
        shown.closedByCloseButton = !editor->isVisible();
    };
}

} // namespace

// Qt Test runs these slots in declaration order, each on fixtures of its own.
class SearchTest : public QObject
{
    Q_OBJECT
private slots:
    void aSurnameTypedWithAStarIsSearchedOnEnterAndTheRowOpensItsSubdivision();
    void nothingFoundIsToldInRedAndTheClearButtonEmptiesTheForm();
    void aClickOnAColumnTitleSortsAndTheChosenRowFollows();
    void theBasisComboNarrowsTheSearch();
    void thePensionSearchListsTheRangeAndOpensTheEmployeeWithoutAPeriod();
    void theSearchMenuOpensBothWindowsOnTheCurrentList();
    void aChosenEmployeeOpensTheEditorOnTheirRow_data();
    void aChosenEmployeeOpensTheEditorOnTheirRow();
    void theMainWindowGoesOnAfterTheEditorClosed();
    void printShowsThePreviewOfTheFoundRowsAndNothingWithoutThem();
    void aPrintThatFailsTellsTheErrorInItsOwnWords();
    void tabGoesThroughTheControlsInTheOrderTheyAreSeen();
    void everyControlHasAnAccessibleName();
};

void SearchTest::aSurnameTypedWithAStarIsSearchedOnEnterAndTheRowOpensItsSubdivision()
{
    SearchHome home;
    TFindEmplForm form(home.connection(), home.reference, home.folder());
    form.setSearchedList(home.searched());
    showAndActivate(form);
    // The spy is set up after showing the form, so it records only choices made in this test.
    QSignalSpy chosen(&form, &TFindEmplForm::employeeChosen);

    // With no results yet, the button that opens a subdivision cannot be pressed.
    QVERIFY(!form.ui()->bGoToSubdiv->isEnabled());
    // Typed in upper case with a trailing star: it matches both Ёлкин and Елкина and leaves out
    // Яковлев.
    typeText(form.ui()->fFam, QStringLiteral("ЕЛК*"));
    QTest::keyClick(form.ui()->fFam, Qt::Key_Return);
    QTableView *table = form.ui()->tResult;
    // Ё and Е match each other; Ёлкин's two professions are two rows.
    QCOMPARE(column(table, 3), (QStringList{QStringLiteral("Ёлкин"), QStringLiteral("Ёлкин"), QStringLiteral("Елкина")}));
    QCOMPARE(column(table, 6), (QStringList{QStringLiteral("Сварщик"), QStringLiteral("Электрик"), QStringLiteral("Сварщик")}));
    // Column 7 holds the basis codes, each with a trailing space.
    QCOMPARE(column(table, 7), (QStringList{QStringLiteral("27-2 "), QStringLiteral("27-1 "), QStringLiteral("27-1 ")}));
    // Column 1 holds the section, which only "Цех 2" has.
    QCOMPARE(column(table, 1), (QStringList{QString(), QString(), QStringLiteral("Участок 3")}));
    QCOMPARE(form.ui()->lResult->text(), QStringLiteral("Найдено 3 записей"));
    QVERIFY(form.ui()->bGoToSubdiv->isEnabled());

    // Row 1 is Ёлкин's second period (Электрик), so the signal carries workPeriod[1].
    clickRow(table, 1);
    QTest::mouseClick(form.ui()->bGoToSubdiv, Qt::LeftButton);
    // Choosing accepts the dialog and hides it.
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));
    const TEmployee &yolkin = home.list.subdiv[0].empl[0];
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen[0], (QVariantList{home.list.subdiv[0].subdiv_id, yolkin.empl_id, yolkin.workPeriod[1].period_id}));

    // Shown again: the conditions stay, the results are gone until the next search; a double
    // click chooses as the button does.
    showAndActivate(form);
    QCOMPARE(form.ui()->fFam->text(), QStringLiteral("ЕЛК*"));
    QCOMPARE(table->model()->rowCount(), 0);
    QCOMPARE(form.ui()->lResult->text(), QString());
    // The search runs again with the kept condition and gives the same three rows. Row 2 is
    // Елкина, the only employee of the second subdivision.
    QTest::mouseClick(form.ui()->bFind, Qt::LeftButton);
    doubleClickRow(table, 2);
    QCOMPARE(chosen.size(), 2);
    const TEmployee &yelkina = home.list.subdiv[1].empl[0];
    QCOMPARE(chosen[1], (QVariantList{home.list.subdiv[1].subdiv_id, yelkina.empl_id, yelkina.workPeriod[0].period_id}));
}

void SearchTest::nothingFoundIsToldInRedAndTheClearButtonEmptiesTheForm()
{
    SearchHome home;
    TFindEmplForm form(home.connection(), home.reference, home.folder());
    form.setSearchedList(home.searched());
    showAndActivate(form);
    Ui::TFindEmplForm *ui = form.ui();

    // Without a star the whole surname must match.
    typeText(ui->fFam, QStringLiteral("Елк"));
    // "Елк" with no star finds nothing, although two surnames begin with it.
    QTest::keyClick(ui->fFam, Qt::Key_Return);
    QCOMPARE(ui->tResult->model()->rowCount(), 0);
    QCOMPARE(ui->lResult->text(), QStringLiteral("По заданным условиям поиска не найдено ни одного работника"));
    // The not-found text is drawn in red.
    QCOMPARE(ui->lResult->palette().color(QPalette::WindowText), QColor(Qt::red));
    QVERIFY(!ui->bGoToSubdiv->isEnabled());

    // With the surname "*" and the number prefix "027-040-*", the three rows are both employees of
    // "Цех 1", Ёлкин counted twice.
    ui->fFam->setText(QStringLiteral("*"));
    typeText(ui->fSNILS, QStringLiteral("027-040-*"));
    QTest::keyClick(ui->fSNILS, Qt::Key_Return);
    QCOMPARE(ui->lResult->text(), QStringLiteral("Найдено 3 записей"));
    // After a successful search the label is no longer red.
    QVERIFY(ui->lResult->palette().color(QPalette::WindowText) != QColor(Qt::red));

    // A basis is chosen first, so the check shows that clearing also empties the combo to index
    // -1.
    ui->cbBasis->setCurrentIndex(1);
    QTest::mouseClick(ui->bClear, Qt::LeftButton);
    for (QLineEdit *field : {ui->fSNILS, ui->fFam, ui->fNam, ui->fOt})
        QCOMPARE(field->text(), QString());
    QCOMPARE(ui->cbBasis->currentIndex(), -1);
    QCOMPARE(ui->cbBasis->currentText(), QString());
    QCOMPARE(ui->tResult->model()->rowCount(), 0);
    QCOMPARE(ui->lResult->text(), QString());
    QVERIFY(!ui->bGoToSubdiv->isEnabled());

    // Every condition empty: every employee of the list, once per profession.
    QTest::mouseClick(ui->bFind, Qt::LeftButton);
    // Four rows: two for Ёлкин, one for Яковлев and one for Елкина.
    QCOMPARE(ui->lResult->text(), QStringLiteral("Найдено 4 записей"));
}

void SearchTest::aClickOnAColumnTitleSortsAndTheChosenRowFollows()
{
    SearchHome home;
    TFindEmplForm form(home.connection(), home.reference, home.folder());
    form.setSearchedList(home.searched());
    showAndActivate(form);
    QSignalSpy chosen(&form, &TFindEmplForm::employeeChosen);
    QTableView *table = form.ui()->tResult;

    // An empty search lists the rows in the order of the sample list.
    QTest::mouseClick(form.ui()->bFind, Qt::LeftButton);
    QCOMPARE(column(table, 3), (QStringList{QStringLiteral("Ёлкин"), QStringLiteral("Ёлкин"), QStringLiteral("Яковлев"),
                                            QStringLiteral("Елкина")}));
    // Row 2 is Яковлев; he is selected before any sort.
    clickRow(table, 2);
    clickTitle(table, 3);
    // The first click sorts ascending and puts Елкина before Ёлкин; the second click reverses the
    // order.
    QCOMPARE(column(table, 3), (QStringList{QStringLiteral("Елкина"), QStringLiteral("Ёлкин"), QStringLiteral("Ёлкин"),
                                            QStringLiteral("Яковлев")}));
    clickTitle(table, 3);
    QCOMPARE(column(table, 3), (QStringList{QStringLiteral("Яковлев"), QStringLiteral("Ёлкин"), QStringLiteral("Ёлкин"),
                                            QStringLiteral("Елкина")}));
    clickTitle(table, 6);
    // Sorting by profession, column 6: the two welders first, then Токарь, then Электрик.
    QCOMPARE(column(table, 6), (QStringList{QStringLiteral("Сварщик"), QStringLiteral("Сварщик"), QStringLiteral("Токарь"),
                                            QStringLiteral("Электрик")}));
    // Яковлев stays the chosen row wherever the sort put him.
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(chosen.size(), 1);
    // Employee index 1 of the first subdivision is Яковлев, so Enter chose the row the selection
    // followed, not whatever sits at row 2 now.
    QCOMPARE(chosen[0].at(1).toInt(), home.list.subdiv[0].empl[1].empl_id);
}

void SearchTest::theBasisComboNarrowsTheSearch()
{
    SearchHome home;
    TFindEmplForm form(home.connection(), home.reference, home.folder());
    form.setSearchedList(home.searched());
    showAndActivate(form);
    Ui::TFindEmplForm *ui = form.ui();
    // The counts equal the reference lists of SearchHome, and the basis combo starts with nothing
    // chosen.
    QCOMPARE(ui->cbBasis->count(), 3);
    QCOMPARE(ui->cbList12->count(), 2);
    QCOMPARE(ui->cbBasis->currentText(), QString());

    ui->cbBasis->setCurrentIndex(ui->cbBasis->findText(QStringLiteral("27-1")));
    QTest::mouseClick(ui->bFind, Qt::LeftButton);
    // Basis 27-1 matches Ёлкин's Электрик period and Елкина's only period. Ёлкин's 27-2 period and
    // Яковлев drop out.
    QCOMPARE(column(ui->tResult, 3), (QStringList{QStringLiteral("Ёлкин"), QStringLiteral("Елкина")}));
    QCOMPARE(column(ui->tResult, 6), (QStringList{QStringLiteral("Электрик"), QStringLiteral("Сварщик")}));
    ui->cbList12->setCurrentIndex(ui->cbList12->findText(QStringLiteral("23200000-19756")));
    // The chosen code is named in the hint; the condition is the code.
    QVERIFY2(ui->cbList12->toolTip().endsWith(QStringLiteral("\n23200000-19756 — Электрогазосварщики")),
             qPrintable(ui->cbList12->toolTip()));
    QCOMPARE(ui->cbList12->currentText(), QStringLiteral("23200000-19756"));
    ui->cbList12->setCurrentIndex(ui->cbList12->findText(QStringLiteral("23200000-19905")));
    // The second code has no name in the reference data, so its tooltip holds no dash and name.
    QVERIFY(!ui->cbList12->toolTip().contains(QStringLiteral("—")));
    QTest::mouseClick(ui->bFind, Qt::LeftButton);
    // No stored period uses list-12 code 23200000-19905, and the basis 27-1 still applies, so
    // nothing is found.
    QCOMPARE(ui->tResult->model()->rowCount(), 0);
}

void SearchTest::thePensionSearchListsTheRangeAndOpensTheEmployeeWithoutAPeriod()
{
    SearchHome home;
    PensionAgeSearchForm form(home.connection(), home.folder());
    form.setSearchedList(home.searched());
    Ui::PensionAgeSearchForm *ui = form.ui();
    // The defaults are checked before the form is shown: from today to 31 December of the current
    // year.
    const QDate today = QDate::currentDate();
    QCOMPARE(ui->fFormDate->date(), today);
    QCOMPARE(ui->fToDate->date(), QDate(today.year(), 12, 31));
    showAndActivate(form);
    QSignalSpy chosen(&form, &PensionAgeSearchForm::employeeChosen);

    // Both ends of the range count: 15.01 is Яковлев's pension date and 01.03 is Ёлкин's.
    ui->fFormDate->setDate(QDate(2030, 1, 15));
    ui->fToDate->setDate(QDate(2030, 3, 1));
    QTest::mouseClick(ui->bFind, Qt::LeftButton);
    QCOMPARE(column(ui->tResult, 3), (QStringList{QStringLiteral("Ёлкин"), QStringLiteral("Яковлев")}));
    QCOMPARE(column(ui->tResult, 6), (QStringList{QStringLiteral("01.03.2030"), QStringLiteral("15.01.2030")}));
    QCOMPARE(ui->lResult->text(), QStringLiteral("Найдено 2 записей"));
    // By date, not by the text.
    clickTitle(ui->tResult, 6);
    // Sorted as dates, 15.01 comes before 01.03. Sorted as text, "01.03" would come first and
    // Ёлкин would lead.
    QCOMPARE(column(ui->tResult, 3), (QStringList{QStringLiteral("Яковлев"), QStringLiteral("Ёлкин")}));

    // From 16.01 to 28.02 leaves out both employees.
    ui->fFormDate->setDate(QDate(2030, 1, 16));
    ui->fToDate->setDate(QDate(2030, 2, 28));
    QTest::mouseClick(ui->bFind, Qt::LeftButton);
    QCOMPARE(ui->lResult->text(), QStringLiteral("По заданным условиям поиска не найдено ни одного работника"));
    QVERIFY(!ui->bGoToSubdiv->isEnabled());

    // Enter in a date field searches as "Найти!" does.
    ui->fToDate->setDate(QDate(2030, 12, 31));
    ui->fToDate->setFocus();
    QTest::keyClick(ui->fToDate, Qt::Key_Return);
    QCOMPARE(ui->lResult->text(), QStringLiteral("Найдено 1 записей"));
    doubleClickRow(ui->tResult, 0);
    QVERIFY(!form.isVisible());
    QCOMPARE(chosen.size(), 1);
    // A pension search carries no work period, so the third value is -1.
    QCOMPARE(chosen[0], (QVariantList{home.list.subdiv[0].subdiv_id, home.list.subdiv[0].empl[0].empl_id, -1}));
}

void SearchTest::theSearchMenuOpensBothWindowsOnTheCurrentList()
{
    RunningProgram program;
    QVERIFY2(program.start(), qPrintable(program.failureText()));
    TMainForm *main = program.main();
    const TTheList &list = program.list;
    // The spy is on the main form, which passes on the choice made in a search window.
    QSignalSpy chosen(main, &TMainForm::employeeChosen);

    {
        EditorShown editor;
        // The first step checks the list the window was given, searches "яковлев" in lower case,
        // and presses the button without clicking a row. So the first result row must already be
        // current after the search.
        ModalScript script({[](QWidget *modal) {
                                auto *form = qobject_cast<TFindEmplForm *>(modal);
                                QVERIFY(form);
                                QCOMPARE(form->searchedList().orgNum, QStringLiteral("071-001-000001"));
                                QCOMPARE(form->searchedList().year, QStringLiteral("2030"));
                                typeText(form->ui()->fFam, QStringLiteral("яковлев"));
                                QTest::keyClick(form->ui()->fFam, Qt::Key_Return);
                                QTest::mouseClick(form->ui()->bGoToSubdiv, Qt::LeftButton);
                            },
                            readAndCloseEditor(editor)});
        program.action(QStringLiteral("miFindEmpl"))->trigger();
        // Announced once the search window has closed.
        QTRY_COMPARE(chosen.size(), 1);
        QTRY_VERIFY(editor.seen);
    }
    const TEmployee &yakovlev = list.subdiv[0].empl[1];
    QCOMPARE(chosen[0], (QVariantList{list.subdiv[0].subdiv_id, yakovlev.empl_id, yakovlev.workPeriod[0].period_id}));

    {
        EditorShown editor;
        ModalScript script({[](QWidget *modal) {
                                auto *form = qobject_cast<PensionAgeSearchForm *>(modal);
                                QVERIFY(form);
                                // From 01.03 to 01.03 finds only Ёлкин.
                                form->ui()->fFormDate->setDate(QDate(2030, 3, 1));
                                form->ui()->fToDate->setDate(QDate(2030, 3, 1));
                                QTest::mouseClick(form->ui()->bFind, Qt::LeftButton);
                                QTest::mouseClick(form->ui()->bGoToSubdiv, Qt::LeftButton);
                            },
                            readAndCloseEditor(editor)});
        program.action(QStringLiteral("miToPension"))->trigger();
        QTRY_COMPARE(chosen.size(), 2);
        QTRY_VERIFY(editor.seen);
    }
    QCOMPARE(chosen[1], (QVariantList{list.subdiv[0].subdiv_id, list.subdiv[0].empl[0].empl_id, -1}));

    // Closing without a choice announces nothing and opens no editor.
    QString unexpected;
    // noteUnexpected records any modal that comes after the search window, such as an editor
    // opened by mistake.
    ModalScript script({[](QWidget *modal) { QTest::mouseClick(qobject_cast<TFindEmplForm *>(modal)->ui()->bClose, Qt::LeftButton); },
                        ModalScript::noteUnexpected(unexpected)});
    // The toolbar action takes the same path as the menu item.
    program.action(QStringLiteral("tbFindEmpl"))->trigger();
    // A choice reaches the main window queued: delivering what is queued would deliver it.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(chosen.size(), 2);
    QCOMPARE(unexpected, QString());
}

void SearchTest::aChosenEmployeeOpensTheEditorOnTheirRow_data()
{
    // The data columns say which window to open, what to search for, which result row to choose
    // and how, and where that row sits in the sample list.
    QTest::addColumn<QString>("window");    // the menu item that opens the search window
    QTest::addColumn<QString>("condition"); // the surname, or the pension dates "from to"
    QTest::addColumn<int>("resultRow");
    QTest::addColumn<QString>("way");
    // Where the chosen row is in searchedList(): subdivision, employee, work period.
    QTest::addColumn<int>("subdivision");
    QTest::addColumn<int>("employee");
    QTest::addColumn<int>("period");

    QTest::newRow("the second profession of an employee, by the button")
        << QStringLiteral("miFindEmpl") << QStringLiteral("Ёлкин") << 1 << QStringLiteral("button") << 0 << 0 << 1;
    QTest::newRow("an employee of a section, by a double click")
        << QStringLiteral("miFindEmpl") << QStringLiteral("Елкина") << 0 << QStringLiteral("double click") << 1 << 0 << 0;
    QTest::newRow("an employee below another one's two rows, by Enter")
        << QStringLiteral("miFindEmpl") << QStringLiteral("Яковлев") << 0 << QStringLiteral("Enter") << 0 << 1 << 0;
    // The pension search carries no period, yet the editor is expected on the employee's first
    // period, index 0.
    QTest::newRow("reaching pension: the employee's first period, by the button")
        << QStringLiteral("miToPension") << QStringLiteral("01.03.2030 01.03.2030") << 0 << QStringLiteral("button") << 0 << 0 << 0;
    QTest::newRow("reaching pension, by a double click")
        << QStringLiteral("miToPension") << QStringLiteral("15.01.2030 01.03.2030") << 1 << QStringLiteral("double click") << 0 << 1 << 0;
    QTest::newRow("reaching pension, by Enter")
        << QStringLiteral("miToPension") << QStringLiteral("15.01.2030 01.03.2030") << 1 << QStringLiteral("Enter") << 0 << 1 << 0;
}

// The editor opens on the employee's subdivision with the named list shown and the found row
// current; nothing was changed, so "Закрыть" closes it without a question.
void SearchTest::aChosenEmployeeOpensTheEditorOnTheirRow()
{
    QFETCH(QString, window);
    QFETCH(QString, condition);
    QFETCH(int, resultRow);
    QFETCH(QString, way);
    QFETCH(int, subdivision);
    QFETCH(int, employee);
    QFETCH(int, period);
    RunningProgram program;
    QVERIFY2(program.start(), qPrintable(program.failureText()));

    EditorShown shown;
    QString unexpected;
    // The lambda captures by value, so the script keeps its own copies of the fetched condition,
    // row and way. The third step records any modal that follows the editor.
    ModalScript script({[=](QWidget *modal) { searchAndChoose(modal, condition, resultRow, way); },
                        readAndCloseEditor(shown), ModalScript::noteUnexpected(unexpected)});
    program.action(window)->trigger();
    QTRY_VERIFY(shown.seen);

    // The fetched ints are cast to std::size_t to index the vectors.
    const TSubdivision &subdiv = program.list.subdiv[std::size_t(subdivision)];
    const TEmployee &found = subdiv.empl[std::size_t(employee)];
    QCOMPARE(shown.caption, QStringLiteral("071-001-000001 ООО \"Ромашка\""));
    QCOMPARE(shown.number, subdiv.num);
    QCOMPARE(shown.name, subdiv.name);
    QCOMPARE(shown.section, subdiv.sectName);
    // The editor is expected on tab 1, the one with the named list.
    QCOMPARE(shown.tab, 1);
    QCOMPARE(shown.surname, found.fam);
    QCOMPARE(shown.profession, found.workPeriod[std::size_t(period)].post_staff);
    QCOMPARE(shown.periodId, found.workPeriod[std::size_t(period)].period_id);
    QVERIFY(shown.closedByCloseButton);
    // Whatever the closed editor left queued runs now; it must open no window.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(unexpected, QString());
    // No modal window may be left open once the test ends.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// After the editor opened on a found employee was closed, the main window's own way into the
// editor opens the subdivision of its table with no employee carried over, and the search opens
// the editor again.
void SearchTest::theMainWindowGoesOnAfterTheEditorClosed()
{
    RunningProgram program;
    QVERIFY2(program.start(), qPrintable(program.failureText()));
    Ui::TMainForm *main = program.main()->controls();
    {
        EditorShown shown;
        ModalScript script(
            {[](QWidget *modal) { searchAndChoose(modal, QStringLiteral("Яковлев"), 0, QStringLiteral("button")); },
             readAndCloseEditor(shown)});
        // The editor is opened through the toolbar action this time, and Яковлев's row is chosen.
        program.action(QStringLiteral("tbFindEmpl"))->trigger();
        QTRY_VERIFY(shown.seen);
        QCOMPARE(shown.surname, QStringLiteral("Яковлев"));
    }
    // Waits until the editor's modal loop has fully ended before using the main window.
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(program.main()->isVisible() && program.main()->isEnabled());
    // The main window's subdivision table still shows both subdivisions of the list.
    QCOMPARE(main->SubdivDBGrid->model()->rowCount(), 2);

    // Row 0 of the main window's subdivision table is "Цех 1".
    main->PageControl1->setCurrentIndex(1);
    main->SubdivDBGrid->selectRow(0);
    EditorShown own;
    // This path first shows a message box, answered Yes, then the editor.
    ModalScript script({ModalScript::press(QMessageBox::Yes), readAndCloseEditor(own)});
    QTest::mouseClick(main->bEditSubdiv, Qt::LeftButton);
    // The modals run inside the mouseClick, so the script has finished by the time the click
    // returns.
    QVERIFY(script.finished());
    QCOMPARE(own.name, QStringLiteral("Цех 1"));
    // The editor opens on the first employee and first period, not on Яковлев from the earlier
    // search.
    QCOMPARE(own.surname, QStringLiteral("Ёлкин"));
    QCOMPARE(own.periodId, program.list.subdiv[0].empl[0].workPeriod[0].period_id);
    QVERIFY(own.closedByCloseButton);

    EditorShown again;
    ModalScript searchAgain({[](QWidget *modal) {
                                 // 15.01 to 15.01 finds only Яковлев, which proves the search
                                 // still opens the editor afterwards.
                                 searchAndChoose(modal, QStringLiteral("15.01.2030 15.01.2030"), 0, QStringLiteral("button"));
                             },
                             readAndCloseEditor(again)});
    program.action(QStringLiteral("miToPension"))->trigger();
    QTRY_VERIFY(again.seen);
    QCOMPARE(again.surname, QStringLiteral("Яковлев"));
}

void SearchTest::printShowsThePreviewOfTheFoundRowsAndNothingWithoutThem()
{
    BothWindows windows;
    TFindEmplForm &find = windows.find;
    PensionAgeSearchForm &pension = windows.pension;
    // Each case pairs a dialog with its search and print buttons, so the same steps run on both
    // windows.
    const struct
    {
        QDialog *dialog;
        QPushButton *search;
        QPushButton *print;
    } cases[] = {{&find, find.ui()->bFind, find.ui()->bPrint}, {&pension, pension.ui()->bFind, pension.ui()->bPrint}};
    for (const auto &c : cases) {
        showAndActivate(*c.dialog);
        // Before a search there is nothing to print: no preview opens.
        QTest::mouseClick(c.print, Qt::LeftButton);
        // findChild looks only among the dialog's children, so this proves no preview parented to
        // the dialog was opened.
        QVERIFY(!c.dialog->findChild<ReportPreview *>());

        QTest::mouseClick(c.search, Qt::LeftButton);
        int pages = 0;
        onModal(
            [&pages](QWidget *modal) {
                auto *preview = qobject_cast<ReportPreview *>(modal);
                QVERIFY2(preview, qPrintable(modal->metaObject()->className()));
                // Reads the page count from the preview, then rejects the preview so the click on
                // print returns.
                pages = preview->pageView()->pageCount();
                preview->reject();
            },
            [&c] { QTest::mouseClick(c.print, Qt::LeftButton); });
        // Three or four result rows fit on one page.
        QCOMPARE(pages, 1);
        // Hidden so that the next case's window can become the active one.
        c.dialog->hide();
    }
}

void SearchTest::aPrintThatFailsTellsTheErrorInItsOwnWords()
{
    BothWindows windows;
    const struct
    {
        QDialog *dialog;
        QPushButton *search;
        QPushButton *print;
        const char *templateName;
    } cases[] = {{&windows.find, windows.find.ui()->bFind, windows.find.ui()->bPrint, "findEmpl"},
                 {&windows.pension, windows.pension.ui()->bFind, windows.pension.ui()->bPrint, "toPens"}};
    for (const auto &c : cases) {
        // The template path is built from the fixture folder and the case's template name.
        const QString templateFile = ReportRenderer::templateFile(windows.home.folder(), QString::fromLatin1(c.templateName));
        // Renaming the template away makes opening it fail.
        QVERIFY(QFile::rename(templateFile, templateFile + QStringLiteral(".away")));
        showAndActivate(*c.dialog);
        QTest::mouseClick(c.search, Qt::LeftButton);
        ModalScript script({ModalScript::press(QMessageBox::Ok)});
        QTest::mouseClick(c.print, Qt::LeftButton);
        // The template is restored before any further check, so a failing check cannot leave it
        // missing for the next case.
        QVERIFY(QFile::rename(templateFile + QStringLiteral(".away"), templateFile));
        QVERIFY(script.finished());
        QCOMPARE(script.messages.size(), 1);
        // The message begins with a fixed text followed by the full template path.
        QVERIFY2(script.messages.first().startsWith(QStringLiteral("Не удалось открыть шаблон отчета ") + templateFile),
                 qPrintable(script.messages.first()));
        c.dialog->hide();
    }
}

void SearchTest::tabGoesThroughTheControlsInTheOrderTheyAreSeen()
{
    BothWindows windows;
    TFindEmplForm &find = windows.find;
    PensionAgeSearchForm &pension = windows.pension;
    const struct
    {
        QDialog *dialog;
        QPushButton *search;
        QStringList order;
    } cases[] = {
        {&find,
         find.ui()->bFind,
         {"fSNILS", "fFam", "fNam", "fOt", "cbBasis", "cbList12", "bClear", "bFind", "tResult", "bPrint", "bGoToSubdiv", "bClose",
          "fSNILS"}},
        {&pension, pension.ui()->bFind, {"fFormDate", "fToDate", "bFind", "tResult", "bPrint", "bGoToSubdiv", "bClose", "fFormDate"}},
    };
    for (const auto &c : cases) {
        showAndActivate(*c.dialog);
        // With results, so that the button opening the subdivision takes its turn.
        QTest::mouseClick(c.search, Qt::LeftButton);
        c.dialog->findChild<QWidget *>(c.order.first())->setFocus();
        // A date picker takes Tab from its day to its month and year before letting it go on.
        QStringList visited{controlName(c.dialog->focusWidget())};
        // At most three presses per expected name, 39 for the employee search and 24 for the
        // pension search, so a focus stuck on one control ends the loop instead of hanging.
        for (int presses = 0; visited.size() < c.order.size() && presses < 3 * c.order.size(); ++presses) {
            QTest::keyClick(c.dialog->focusWidget(), Qt::Key_Tab);
            // Several presses inside one control, such as a date picker's sections, count as one
            // visit.
            if (controlName(c.dialog->focusWidget()) != visited.last())
                visited << controlName(c.dialog->focusWidget());
        }
        QCOMPARE(visited, c.order);
        c.dialog->hide();
    }
}

void SearchTest::everyControlHasAnAccessibleName()
{
    SearchHome home;
    // The forms are built but not shown; the check inspects their controls as built.
    TFindEmplForm find(home.connection(), home.reference, home.folder());
    PensionAgeSearchForm pension(home.connection(), home.folder());
    for (QDialog *dialog : std::initializer_list<QDialog *>{&find, &pension}) {
        // Lists the names of the controls that lack an accessible name, so a failure says which
        // ones.
        const QStringList unnamed = controlsWithoutAccessibleName(*dialog);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char(' '))));
    }
}

int main(int argc, char *argv[])
{
    // The logger is created before the application object.
    TLogger::instance();
    // A TalvenApplication is required, because RunningProgram casts qApp to it.
    TalvenApplication app(argc, argv);
    SearchTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "gui_search_test.moc"
