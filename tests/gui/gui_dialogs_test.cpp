/*
 * Drives the program's dialogs with real key and mouse events and checks what they show, accept
 * and refuse: the list chooser, the official's form, the activity chooser, the about box and the
 * new-period form. Helpers build a fresh database holding given lists, answer message boxes
 * through ModalScript while recording their text and icon, and read grids and lists row by row as
 * the user sees them. Each dialog is shown and activated before keys are sent, so that focus and
 * focusWidget refer to an active window. Text with Cyrillic letters is typed one key event per
 * character.
 */
#include "widgets/TActivityChooser.h"
#include "app/TAboutBox.h"
#include "app/TErrorWithStackTraceForm.h"
#include "mainwindow/TActivitySelectForm.h"
#include "mainwindow/TOfficialForm.h"
#include "mainwindow/TOrgSelect.h"
#include "mainwindow/TParamForm.h"
#include "mainwindow/TPeriodSelectForm.h"
#include "progress/ProtocolWindow.h"
#include "ui_TActivityChooser.h"
#include "ui_TActivitySelectForm.h"
#include "ui_TOfficialForm.h"
#include "ui_TOrgSelect.h"
#include "ui_TPeriodSelectForm.h"

#include "app/IProgress.h"
#include "app/ProgramSettings.h"
#include "app/TLogger.h"
#include "db/ListStore.h"
#include "db/TListDBModule.h"

#include "AccessibleNames.h"
#include "ModalScript.h"
#include "TestHome.h"

#include <QApplication>
#include <QDate>
#include <QHash>
#include <QLocale>
#include <QMessageBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>
#include <functional>

class DialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void sortingButtonsChangeTheOrderOfTheLists();
    void enterOrADoubleClickOnTheGridChoosesTheList();
    void choosingWithoutAListIsRefused();
    void anOfficialWithOnlyAPhoneIsRefusedUntilNamed();
    void enterInTheOfficialsFieldsMovesOn();
    void activitiesMoveByDoubleClickButtonsAndEnter();
    void movingAnActivityWithoutASelectionIsRefused();
    void activitiesReadWithTheirClassifierNames();
    void theAboutTextScrollsWhenItDoesNotFit();
    void theNewPeriodShowsItsIntervalAndNeedsAYear();
    void tabGoesThroughTheControlsInTheOrderTheyAreSeen();
    void everyControlHasAnAccessibleName();
};

namespace {
// Keeps its empty text and NoIcon when the action opened no box, which is how the tests check that
// a step was accepted without a message.
struct ShownMessage
{
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Runs the action and answers the message box it opens with its button; what the box said, empty
// when none was opened.
ShownMessage messageShownBy(const std::function<void()> &action)
{
    ShownMessage shown;
    // The script is set up before the action runs, because the box's modal loop blocks inside
    // action() until the handler clicks a button.
    ModalScript script({[&shown](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // A failed check inside the lambda records the failure and returns from the lambda only,
        // leaving shown empty.
        QVERIFY2(box, qPrintable(modal->metaObject()->className()));
        shown = {box->text(), box->icon()};
        // Clicking the first button ends the box's modal loop, so action() can return.
        box->buttons().constFirst()->click();
    }});
    action();
    return shown;
}

void showAndActivate(QWidget &window)
{
    window.show();
    window.activateWindow();
    // Without an active window, focusWidget and key handling would not match what a user gets.
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// A program folder with a database holding the given lists (name, registration number, year,
// period code).
class ListsHome
{
public:
    struct List
    {
        QString name;
        QString regNum;
        QString year;
        int period;
    };

    // Each list is saved through ListStore, which fills list_id; the id is kept under the list's
    // name, so a repeated name keeps only the last id.
    explicit ListsHome(const std::vector<List> &lists = {})
    {
        TLogger::instance().clearForTesting();
        m_module = std::make_unique<TListDBModule>(m_home.path(), TLogger::instance());
        for (const List &stored : lists) {
            TTheList list;
            list.name = stored.name;
            list.num = stored.regNum;
            list.year = stored.year;
            list.period = stored.period;
            NullProgress progress;
            ListStore(connection()).saveListToDB(list, QString(), progress);
            m_ids[stored.name] = list.list_id;
        }
    }

    SqliteConnection &connection() { return m_module->connection(); }
    const QString &folder() const { return m_home.path(); }
    // Returns -1 for an unknown name, the same value chosenListId gives when nothing was chosen,
    // so the two compare directly.
    int id(const QString &name) const { return m_ids.value(name, -1); }

private:
    TestHome m_home;
    std::unique_ptr<TListDBModule> m_module;
    QHash<QString, int> m_ids;
};

// Each sort key gives a different order: by name the order is Астра, Берёзка, Вишня; by
// registration number (001, 002, 003) it is Вишня, Астра, Берёзка; by year (2022, 2023, 2024) it
// is Берёзка, Вишня, Астра.
const std::vector<ListsHome::List> threeLists{
    {QStringLiteral("Берёзка"), QStringLiteral("003-001-000001"), QStringLiteral("2022"), 12},
    {QStringLiteral("Астра"), QStringLiteral("002-001-000001"), QStringLiteral("2024"), 6},
    {QStringLiteral("Вишня"), QStringLiteral("001-001-000001"), QStringLiteral("2023"), 3},
};

// The organisation names down the grid, as the user reads them.
QStringList namesShown(const TOrgSelect &dialog)
{
    // Column 1 holds the name; column 0 holds the registration number.
    const QAbstractItemModel *model = dialog.ui()->gOrgs->model();
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 1).data().toString();
    return names;
}

QString currentName(const TOrgSelect &dialog)
{
    const QModelIndex current = dialog.ui()->gOrgs->currentIndex();
    // The current index may be in any column, so the name is read from its row's column 1.
    return current.siblingAtColumn(1).data().toString();
}

QStringList entries(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// The press and release of the first click, then the second click's events, as a mouse sends them.
void doubleClick(QAbstractItemView *view, const QModelIndex &entry)
{
    // The centre of the entry's cell, in viewport coordinates, where the mouse events are sent.
    const QPoint place = view->visualRect(entry).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, place);
    // The explicit release ends the second click, so the view is not left with the button held.
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, place);
}

void doubleClick(QListWidget *list, int row)
{
    // List widgets have one column, so the row alone picks the entry.
    doubleClick(list, list->model()->index(row, 0));
}

// Types the text key by key; QTest::keyClicks takes only Latin letters.
void type(QWidget *field, const QString &text)
{
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(letter), Qt::NoModifier);
}
}

void DialogsTest::sortingButtonsChangeTheOrderOfTheLists()
{
    ListsHome home(threeLists);
    TOrgSelect dialog(home.connection());
    showAndActivate(dialog);
    // Shown before any sort button is used: the name button is checked and the first list by name
    // is current.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Выбор Перечня"));
    QVERIFY(dialog.ui()->rbName->isChecked());
    QCOMPARE(namesShown(dialog), (QStringList{QStringLiteral("Астра"), QStringLiteral("Берёзка"), QStringLiteral("Вишня")}));
    QCOMPARE(currentName(dialog), QStringLiteral("Астра"));

    // Sorts by registration number, giving the order from threeLists.
    QTest::mouseClick(dialog.ui()->rbRegNum, Qt::LeftButton);
    QCOMPARE(namesShown(dialog), (QStringList{QStringLiteral("Вишня"), QStringLiteral("Астра"), QStringLiteral("Берёзка")}));
    QCOMPARE(currentName(dialog), QStringLiteral("Астра")); // the list the user was on stays current

    QTest::mouseClick(dialog.ui()->rbYear, Qt::LeftButton);
    // After sorting by year, row 0 is the 2022 list, whose registration number is in column 0.
    QCOMPARE(namesShown(dialog), (QStringList{QStringLiteral("Берёзка"), QStringLiteral("Вишня"), QStringLiteral("Астра")}));
    const QAbstractItemModel *model = dialog.ui()->gOrgs->model();
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("003-001-000001"));
    const QModelIndex year = model->index(0, 2);
    // The year is displayed through the column's delegate, and in the Russian locale a plain
    // integer would be grouped as thousands, so the four digits are checked as the user reads
    // them.
    const auto *delegate = qobject_cast<QStyledItemDelegate *>(dialog.ui()->gOrgs->itemDelegateForIndex(year));
    QVERIFY(delegate);
    QCOMPARE(delegate->displayText(year.data(), QLocale(QLocale::Russian)), QStringLiteral("2022"));
    // Row 2 after the year sort is Астра, stored with period 6, which the grid shows as text
    // instead of the code.
    QCOMPARE(model->index(2, 3).data().toString(), QStringLiteral("полугодие"));

    // From the keyboard: an arrow key checks the neighbouring button and sorts at once.
    dialog.ui()->rbYear->setFocus();
    // The arrow key moves within the button group from the year button to the name button, and
    // that alone re-sorts.
    QTest::keyClick(dialog.ui()->rbYear, Qt::Key_Left);
    QVERIFY(dialog.ui()->rbName->isChecked());
    QCOMPARE(namesShown(dialog), (QStringList{QStringLiteral("Астра"), QStringLiteral("Берёзка"), QStringLiteral("Вишня")}));
}

void DialogsTest::enterOrADoubleClickOnTheGridChoosesTheList()
{
    ListsHome home(threeLists);
    TOrgSelect dialog(home.connection());
    showAndActivate(dialog);
    // The grid has the focus on opening, so Return goes to it straight away.
    QCOMPARE(dialog.focusWidget(), dialog.ui()->gOrgs);
    // Return accepts the current row, which is Астра, first by name.
    QTest::keyClick(dialog.ui()->gOrgs, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.chosenListId(), home.id(QStringLiteral("Астра")));
    QCOMPARE(dialog.chosenName(), QStringLiteral("Астра"));

    showAndActivate(dialog);
    // Down moves the current row to Берёзка, and keypad Enter accepts it like Return.
    QTest::keyClick(dialog.ui()->gOrgs, Qt::Key_Down);
    QTest::keyClick(dialog.ui()->gOrgs, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(dialog.chosenListId(), home.id(QStringLiteral("Берёзка")));
    QVERIFY(!dialog.isVisible());

    showAndActivate(dialog);
    QTableView *grid = dialog.ui()->gOrgs;
    // After the name sort, row 2 is Вишня; a double click on its name cell chooses it.
    doubleClick(grid, grid->model()->index(2, 1));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.chosenListId(), home.id(QStringLiteral("Вишня")));
    QCOMPARE(dialog.chosenName(), QStringLiteral("Вишня"));

    showAndActivate(dialog);
    // Escape rejects, and after a rejection chosenListId is -1 again even though lists were chosen
    // earlier.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.chosenListId(), -1);
}

void DialogsTest::choosingWithoutAListIsRefused()
{
    // An empty database, so the grid has no row to choose.
    ListsHome home;
    TOrgSelect dialog(home.connection());
    showAndActivate(dialog);
    const ShownMessage shown = messageShownBy([&] { dialog.ui()->bSelect->click(); });
    QCOMPARE(shown.text, QStringLiteral("Выберите предприятие для просмотра и редактирования!"));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.chosenListId(), -1);
    // Return on the empty grid gives the same refusal as the button, and the dialog stays open.
    QCOMPARE(messageShownBy([&] { QTest::keyClick(dialog.ui()->gOrgs, Qt::Key_Return); }).text, shown.text);
    QVERIFY(dialog.isVisible());
    dialog.ui()->bCancel->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void DialogsTest::anOfficialWithOnlyAPhoneIsRefusedUntilNamed()
{
    TOfficialForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Должностное лицо"));
    // The first argument becomes the window title; a phone without a name is then refused on OK.
    form.setOfficial(QStringLiteral("Руководитель"), QString(), QString(), QStringLiteral("12-34"));
    showAndActivate(form);
    QCOMPARE(form.windowTitle(), QStringLiteral("Руководитель"));

    // Space on the focused OK button presses it.
    const ShownMessage shown = messageShownBy([&] { QTest::keyClick(form.ui()->bOK, Qt::Key_Space); });
    QCOMPARE(shown.text, QStringLiteral("Если вы указываете телефон или должность, обязательно укажите и фамилию!"));
    QCOMPARE(shown.icon, QMessageBox::Critical);
    QVERIFY(form.isVisible());

    type(form.ui()->fFIO, QStringLiteral("Иванов И.И."));
    // With a name entered, OK gives no message and the dialog is accepted.
    QCOMPARE(messageShownBy([&] { form.ui()->bOK->click(); }).text, QString());
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(form.fio(), QStringLiteral("Иванов И.И."));
    QCOMPARE(form.phone(), QStringLiteral("12-34"));
    QCOMPARE(form.post(), QString());

    // All fields empty is also accepted: the name is required only once a phone or post is given.
    form.setOfficial(QStringLiteral("Руководитель"), QString(), QString(), QString());
    showAndActivate(form);
    QCOMPARE(messageShownBy([&] { form.ui()->bOK->click(); }).text, QString());
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

void DialogsTest::enterInTheOfficialsFieldsMovesOn()
{
    TOfficialForm form;
    form.setOfficial(QStringLiteral("Председатель профкома"), QStringLiteral("Петров"), QStringLiteral("Председатель"), QString());
    showAndActivate(form);
    // Focus starts on the name field; each Return moves to the next field and finally to OK, which
    // a further Return presses.
    QCOMPARE(form.focusWidget(), form.ui()->fFIO);
    QTest::keyClick(form.ui()->fFIO, Qt::Key_Return);
    QCOMPARE(form.focusWidget(), form.ui()->fPost);
    QTest::keyClick(form.ui()->fPost, Qt::Key_Return);
    QCOMPARE(form.focusWidget(), form.ui()->fPhone);
    QVERIFY(form.isVisible()); // Enter in a field never closes the dialog
    QTest::keyClick(form.ui()->fPhone, Qt::Key_Return);
    QCOMPARE(form.focusWidget(), form.ui()->bOK);
    QTest::keyClick(form.focusWidget(), Qt::Key_Return);
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

void DialogsTest::activitiesMoveByDoubleClickButtonsAndEnter()
{
    TActivitySelectForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Выбор видов деятельности"));
    form.filllstAll({QStringLiteral("01.1"), QStringLiteral("02.2"), QStringLiteral("03.3"), QStringLiteral("04.4")});
    // Choosing 03.3 before showing moves it to the selected list, so the full list lacks it.
    form.selectActivity(QStringLiteral("03.3"));
    showAndActivate(form);
    const Ui::TActivityChooser *chooser = form.chooser()->ui();
    QCOMPARE(chooser->lAll->text(), QStringLiteral("Виды деятельности по классификатору"));
    QCOMPARE(entries(chooser->lstAll), (QStringList{QStringLiteral("01.1"), QStringLiteral("02.2"), QStringLiteral("04.4")}));

    // Row 1 of the full list is 02.2; a double click appends it after 03.3.
    doubleClick(chooser->lstAll, 1);
    QCOMPARE(entries(chooser->lstSelected), (QStringList{QStringLiteral("03.3"), QStringLiteral("02.2")}));

    chooser->lstSelected->setCurrentRow(0);
    chooser->bRemove->click();
    // Removing 03.3 puts it back between 01.1 and 04.4 in the full list, in code order.
    QCOMPARE(entries(chooser->lstAll), (QStringList{QStringLiteral("01.1"), QStringLiteral("03.3"), QStringLiteral("04.4")}));

    // Enter moves the selected entry and leaves the dialog open; the next entry is selected then.
    chooser->lstAll->setFocus();
    chooser->lstAll->setCurrentRow(1);
    // Row 1 is now 03.3; Return moves it, and 04.4 becomes current, so the bSelect click that
    // follows moves 04.4.
    QTest::keyClick(chooser->lstAll, Qt::Key_Return);
    QVERIFY(form.isVisible());
    QCOMPARE(entries(chooser->lstSelected), (QStringList{QStringLiteral("02.2"), QStringLiteral("03.3")}));
    QCOMPARE(chooser->lstAll->currentItem()->text(), QStringLiteral("04.4"));
    chooser->bSelect->click();
    QCOMPARE(form.getlstSelected(), (QStringList{QStringLiteral("02.2"), QStringLiteral("03.3"), QStringLiteral("04.4")}));
    // Each code is followed by a space, including the last.
    QCOMPARE(form.getSelectedAsString(), QStringLiteral("02.2 03.3 04.4 "));

    // Row 2 of the selected list is 04.4; a double click there moves it back.
    doubleClick(chooser->lstSelected, 2);
    QCOMPARE(form.getlstSelected(), (QStringList{QStringLiteral("02.2"), QStringLiteral("03.3")}));
    form.ui()->bOK->click();
    QCOMPARE(form.result(), int(QDialog::Accepted));

    // Refilling the full list also empties the selected list.
    form.filllstAll({QStringLiteral("05.5")});
    QCOMPARE(form.getlstSelected(), QStringList());
    QCOMPARE(entries(chooser->lstAll), QStringList{QStringLiteral("05.5")});
}

void DialogsTest::movingAnActivityWithoutASelectionIsRefused()
{
    TActivitySelectForm form;
    form.filllstAll({QStringLiteral("01.1"), QStringLiteral("02.2")});
    showAndActivate(form);
    const Ui::TActivityChooser *chooser = form.chooser()->ui();
    // With no current row in either list, each move is refused with its own message.
    QCOMPARE(messageShownBy([&] { chooser->bSelect->click(); }).text, QStringLiteral("Выберите вид деятельности из левого списка!"));
    QCOMPARE(messageShownBy([&] { chooser->bRemove->click(); }).text,
             QStringLiteral("Выберите вид деятельности, который нужно убрать, из правого списка!"));
    // Return on the right-hand list without a current row gives the same message as the remove
    // button.
    QCOMPARE(messageShownBy([&] { QTest::keyClick(chooser->lstSelected, Qt::Key_Return); }).text,
             QStringLiteral("Выберите вид деятельности, который нужно убрать, из правого списка!"));
    QVERIFY(form.isVisible());
    QCOMPARE(entries(chooser->lstAll), (QStringList{QStringLiteral("01.1"), QStringLiteral("02.2")}));
    QCOMPARE(form.getlstSelected(), QStringList());
}

// Both lists name each kind as the classifier does; the chosen kinds are still the codes.
void DialogsTest::activitiesReadWithTheirClassifierNames()
{
    TActivitySelectForm form;
    form.setNames({{QStringLiteral("01.1"), QStringLiteral("Выращивание однолетних культур")},
                   {QStringLiteral("02.2"), QStringLiteral("Лесозаготовки")}});
    form.filllstAll({QStringLiteral("01.1"), QStringLiteral("02.2"), QStringLiteral("99.9")});
    form.selectActivity(QStringLiteral("02.2"));
    showAndActivate(form);
    const Ui::TActivityChooser *chooser = form.chooser()->ui();
    // A code with a name reads as the code, a dash and the name, while a code without one (99.9)
    // stays bare; 02.2 sits in the selected list.
    QCOMPARE(entries(chooser->lstAll),
             (QStringList{QStringLiteral("01.1 — Выращивание однолетних культур"), QStringLiteral("99.9")}));
    QCOMPARE(entries(chooser->lstSelected), QStringList{QStringLiteral("02.2 — Лесозаготовки")});
    QCOMPARE(chooser->lstAll->item(0)->toolTip(), QStringLiteral("01.1 — Выращивание однолетних культур"));
    doubleClick(chooser->lstAll, 0);
    // Moving an entry still yields the bare codes, appended after the ones already chosen.
    QCOMPARE(form.getlstSelected(), (QStringList{QStringLiteral("02.2"), QStringLiteral("01.1")}));
    QCOMPARE(form.getSelectedAsString(), QStringLiteral("02.2 01.1 "));
}

// A desktop font larger than the window was made for: the purpose text can be scrolled to its end.
void DialogsTest::theAboutTextScrollsWhenItDoesNotFit()
{
    const QFont usual = QApplication::font();
    QFont large = usual;
    large.setPointSize(16);
    // A 16-point font makes the description taller than the window; the inner block destroys the
    // box before the usual font is restored.
    QApplication::setFont(large);
    {
        TAboutBox about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto *area = about.findChild<QScrollArea *>(QStringLiteral("descriptionArea"));
        QVERIFY(area);
        auto *text = about.findChild<QLabel *>(QStringLiteral("lDiscription"));
        QVERIFY(text->text().contains(QStringLiteral("ответственных за ведение персонального учета на предприятии")));
        // The label's full height at the viewport's width, which the scroll area must let the user
        // reach.
        const int needed = text->heightForWidth(area->viewport()->width());
        // Reachable height is the scroll bar's maximum plus the visible height; QTRY waits because
        // the layout may settle after the box is first shown.
        QTRY_VERIFY2(area->verticalScrollBar()->maximum() + area->viewport()->height() >= needed,
                     qPrintable(QStringLiteral("%1 of %2 pixels reachable")
                                    .arg(area->verticalScrollBar()->maximum() + area->viewport()->height())
                                    .arg(needed)));
        QVERIFY(!about.findChild<QLabel *>(QStringLiteral("lVersion"))->toolTip().isEmpty());
    }
    QApplication::setFont(usual);
}

void DialogsTest::theNewPeriodShowsItsIntervalAndNeedsAYear()
{
    TPeriodSelectForm form;
    const auto *ui = form.ui();
    showAndActivate(form);
    QCOMPARE(form.windowTitle(), QStringLiteral("Выбор нового отчетного периода"));
    // The year field starts at the current year, and no period is chosen yet.
    const QString thisYear = QString::number(QDate::currentDate().year());
    QCOMPARE(ui->fYear->text(), thisYear);
    QCOMPARE(ui->cbPeriod->currentIndex(), -1);
    QCOMPARE(ui->cbPeriod->count(), 4);
    QCOMPARE(ui->cbPeriod->itemText(1), QStringLiteral("полугодие"));
    // With no period chosen, the label already shows the 01.10–31.12 interval of the year in the
    // field.
    QCOMPARE(ui->lPeriod->text(), QStringLiteral("Сведения за период с 01.10.%1 по 31.12.%1").arg(thisYear));
    QVERIFY(ui->bOK->isEnabled());
    // No period has been chosen yet, so period() is -1.
    QCOMPARE(form.period(), -1);

    ui->fYear->selectAll();
    QTest::keyClick(ui->fYear, Qt::Key_Delete);
    QVERIFY(!ui->bOK->isEnabled());
    // An empty year disables OK and cuts the interval text short.
    QCOMPARE(ui->lPeriod->text(), QStringLiteral("Сведения за период с _____"));
    QTest::keyClicks(ui->fYear, QStringLiteral("2x02"));
    // The letter is rejected, so only 202 is taken; a three-digit year still leaves OK disabled.
    QCOMPARE(ui->fYear->text(), QStringLiteral("202")); // the letter is not taken
    QVERIFY(!ui->bOK->isEnabled());
    QTest::keyClicks(ui->fYear, QStringLiteral("3"));
    QVERIFY(ui->bOK->isEnabled());

    // Return in the year field moves the focus to the period box and does not accept the dialog.
    QTest::keyClick(ui->fYear, Qt::Key_Return);
    QCOMPARE(form.focusWidget(), ui->cbPeriod);
    QVERIFY(form.isVisible());
    ui->cbPeriod->setCurrentIndex(2);
    // Index 2 gives the quarter from July to September of the entered year, 2023.
    QCOMPARE(ui->lPeriod->text(), QStringLiteral("Сведения за период с 01.07.2023 по 30.09.2023"));
    QTest::mouseClick(ui->chbProgrTotal, Qt::LeftButton);
    // Checking the progressive-total box moves the start of the interval to 1 January of that
    // year.
    QCOMPARE(ui->lPeriod->text(), QStringLiteral("Сведения за период с 01.01.2023 по 30.09.2023"));

    ui->bOK->click();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(form.year(), QStringLiteral("2023"));
    QCOMPARE(form.period(), 9);
    QVERIFY(form.isProgrTotal());
}

void DialogsTest::tabGoesThroughTheControlsInTheOrderTheyAreSeen()
{
    ListsHome home(threeLists);
    TOrgSelect orgSelect(home.connection());
    TOfficialForm official;
    TActivitySelectForm activities;
    activities.filllstAll({QStringLiteral("01.1")});
    TPeriodSelectForm period;
    const struct
    {
        QDialog *dialog;
        QStringList order;
    } cases[] = {
        // The sort buttons are one stop; the arrow keys move between them.
        {&orgSelect, {"gOrgs", "bSelect", "bCancel", "rbRegNum", "gOrgs"}},
        {&official, {"fFIO", "fPost", "fPhone", "bOK", "bCancel", "fFIO"}},
        {&activities, {"lstAll", "bSelect", "bRemove", "lstSelected", "bOK", "bCancel", "lstAll"}},
        {&period, {"fYear", "cbPeriod", "chbProgrTotal", "bOK", "bCancel", "fYear"}},
    };
    for (const auto &c : cases) {
        showAndActivate(*c.dialog);
        // The walk starts from the widget focused on opening, and each Tab adds the next focused
        // widget until there are as many names as expected; each expected order ends with its
        // first name, so the cycle must close.
        QStringList visited{c.dialog->focusWidget()->objectName()};
        while (visited.size() < c.order.size()) {
            QTest::keyClick(c.dialog->focusWidget(), Qt::Key_Tab);
            visited << c.dialog->focusWidget()->objectName();
        }
        QCOMPARE(visited, c.order);
        // Hides the dialog before the next one is shown and activated.
        c.dialog->reject();
    }
}

void DialogsTest::everyControlHasAnAccessibleName()
{
    ListsHome home;
    TOrgSelect orgSelect(home.connection());
    TOfficialForm official;
    TActivitySelectForm activities;
    TPeriodSelectForm period;
    TParamForm params(ProgramSettings::inFolder(home.folder()));
    ProtocolWindow protocol;
    TAboutBox about;
    TErrorWithStackTraceForm error;
    for (QDialog *dialog : std::initializer_list<QDialog *>{&orgSelect, &official, &activities, &period, &params, &protocol,
                                                          &about, &error}) {
        // Each dialog needs its own accessible name, and controlsWithoutAccessibleName must list
        // none of its controls; a failure names the dialog and the controls without a name.
        QVERIFY(!dialog->accessibleName().isEmpty());
        const QStringList unnamed = controlsWithoutAccessibleName(*dialog);
        QVERIFY2(unnamed.isEmpty(), qPrintable(dialog->objectName() + QStringLiteral(": ") + unnamed.join(QLatin1Char(' '))));
    }
}

QTEST_MAIN(DialogsTest)
#include "gui_dialogs_test.moc"
