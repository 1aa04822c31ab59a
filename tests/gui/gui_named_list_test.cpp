// The named-list import window driven as a user does: rows read from a text file, found by typing
// an insurance number, assigned to a subdivision and stored with a year; and the copy window, a
// named list dragged from one list onto a subdivision of another and copied.
#include "namedimport/TNLLoadFromOtherList.h"
#include "namedimport/TNameListLoadForm.h"
#include "progress/ProtocolWindow.h"
#include "progress/TProcessForm.h"
#include "ModalScript.h"
#include "SampleList.h"
#include "TestHome.h"
#include "ui_TNLLoadFromOtherList.h"
#include "ui_TNameListLoadForm.h"
#include "ui_ProtocolWindow.h"
#include "namedimport/TSheetMappingForm.h"
#include "ui_TSheetMappingForm.h"

#include "app/Cp1251.h"
#include "app/IProgress.h"
#include "app/TLogger.h"
#include "db/ListStore.h"
#include "db/SqliteConnection.h"
#include "db/TListDBModule.h"
#include "namedimport/NamedListTree.h"

#include <QApplication>
#include <QDropEvent>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {
// Builds a ModalScript step that types the given year into the input dialog the form opens and
// accepts it. The qobject_cast gives null for any other widget, so the step may only be queued
// where the form asks for a year.
ModalScript::Step answerYear(const QString &year)
{
    return [year](QWidget *modal) {
        auto *input = qobject_cast<QInputDialog *>(modal);
        input->setTextValue(year);
        input->accept();
    };
}

// Only the number and the name are set here. The bytes are read as UTF-8 so that Cyrillic names
// reach the list intact.
TSubdivision subdivision(const char *num, const char *name)
{
    return SampleList::subdivision({.num = QString::fromUtf8(num), .name = QString::fromUtf8(name)});
}

// Every employee built here gets the same first name and one work period covering 2022, with one
// basis code "27-2" and two empty basis fields. The copy test depends on this when it counts
// PrivilegeBasis rows named '27-2'.
TEmployee employee(const char *snils, const char *surname)
{
    return SampleList::employee({.num = QString::fromUtf8(snils),
                                 .fam = QString::fromUtf8(surname),
                                 .nam = QStringLiteral("Иван"),
                                 .periods = {SampleList::workPeriod({.begin = QStringLiteral("01.01.2022"),
                                                                     .end = QStringLiteral("31.12.2022"),
                                                                     .basis = {QStringLiteral("27-2"), QString(), QString()}})}});
}
}

// Qt Test calls init before each slot and cleanup after it, so every test starts with a new
// folder, database and windows.
class NamedListWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    // The module opens its database inside the new home folder, so the home has to exist before
    // the module is created.
    void init();
    // Resets in the reverse order of creation: the windows go first, then the module, and last the
    // home folder that holds the module's database file.
    void cleanup();
    void assignsRowsFoundByInsuranceNumberAndStoresThem();
    void offersTheLoadExactlyWhileRowsAreAssigned();
    void aFailedLoadKeepsTheWindowWithItsAssignments();
    void aMappedSpreadsheetFillsTheImportWindow();
    void copiesANamedListDraggedOntoASubdivision();

private:
    // The import window filled from a text file whose rows name no subdivision, all of them found.
    std::unique_ptr<TNameListLoadForm> formWithFoundRows(const QString &text);
    // Saves one list (year 2023, period 12) with the given registration number and subdivisions,
    // then returns the list_id that the save leaves in the list. Each test that stores two lists
    // tells them apart by this id.
    int storeList(const char *regNum, std::vector<TSubdivision> subdivisions);
    // Runs a single-value query on the module's connection. The tests use it to see what actually
    // reached the database, apart from what the window shows.
    int count(const QString &sql) { return m_module->connection().scalarInt(sql); }

    // A temporary folder for the database and for the files the tests write.
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<TListDBModule> m_module;
    // The protocol and progress windows are handed to the forms by reference, so they must outlive
    // every form a test creates.
    std::unique_ptr<ProtocolWindow> m_protocol;
    std::unique_ptr<TProcessForm> m_progress;
};

void NamedListWindowsTest::init()
{
    m_home = std::make_unique<TestHome>();
    m_module = std::make_unique<TListDBModule>(m_home->path(), TLogger::instance());
    m_protocol = std::make_unique<ProtocolWindow>();
    m_progress = std::make_unique<TProcessForm>(nullptr);
}

void NamedListWindowsTest::cleanup()
{
    m_progress.reset();
    m_protocol.reset();
    m_module.reset();
    m_home.reset();
}

int NamedListWindowsTest::storeList(const char *regNum, std::vector<TSubdivision> subdivisions)
{
    TTheList list = SampleList::list(
        {.num = QString::fromUtf8(regNum), .name = QStringLiteral("ООО Ромашка"), .year = QStringLiteral("2023"), .period = 12},
        std::move(subdivisions));
    NullProgress progress;
    ListStore(m_module->connection()).saveListToDB(list, QString(), progress);
    return list.list_id;
}

void NamedListWindowsTest::assignsRowsFoundByInsuranceNumberAndStoresThem()
{
    const int listId = storeList("000-000-000001", {subdivision("1", "Цех"), subdivision("2", "Склад")});
    const QString text = QStringLiteral("112-233-445 95,Петров,Иван,,01.01.2020,31.03.2020,,,27-2\n"
                                        "123-456-789 64,Ёлкина,Анна,,01.04.2020,30.06.2020,,,27-1\n"
                                        "123-456-790 65,Орлов,Олег,,01.01.2020,31.12.2020,1,,27-1\n");
    // In the text, the third row has "1" in its seventh field. That row is placed in subdivision 1
    // on reading, and the information box that follows reports it.
    TNameListLoadForm form(m_module->connection(), *m_protocol, *m_progress);
    {
        // A single Ok step, because reading the file brings up exactly one message box. The step
        // records that box's text in messages.
        ModalScript script({ModalScript::press(QMessageBox::Ok)});
        // The file is written in CP1251, which is the encoding the form reads text files in.
        form.LoadFromFile(listId, m_home->writeFile(QStringLiteral("list.txt"), Cp1251::encode(text)));
        form.show();
        // Waits until the box has been answered. The assertions after this line see the window as
        // it is once reading has finished.
        QTRY_VERIFY(script.finished());
        QCOMPARE(script.messages.value(0), QStringLiteral("На основе информации из файла было автоматически определено "
                                                          "подразделение для 1 работника(ов)"));
    }
    Ui::TNameListLoadForm *ui = form.ui();
    // Two rows remain in the found grid because one was placed. The subdivisions are sorted by
    // name, so "(2) Склад" comes first and is current, and nothing is assigned to it yet.
    QCOMPARE(ui->lbFoundCount->text(), QStringLiteral("2"));
    QCOMPARE(ui->cbSubs->currentText(), QStringLiteral("(2) Склад"));
    QCOMPARE(ui->lbLoadCount->text(), QStringLiteral("0"));

    // The separators come as the number is typed; the row of that number becomes the current one.
    ui->edtSearchInsNum->setFocus();
    // Typing the six digits "123456" gives "123-456-" in the field. The found row whose number
    // starts with these digits, row 1, becomes current.
    QTest::keyClicks(ui->edtSearchInsNum, QStringLiteral("123456"));
    QCOMPARE(ui->edtSearchInsNum->text(), QStringLiteral("123-456-"));
    QCOMPARE(ui->sgFound->currentIndex().row(), 1);
    QCOMPARE(ui->sgFound->currentIndex().column(), 0);
    QTest::keyClick(ui->edtSearchInsNum, Qt::Key_Return); // Enter adds the selected row
    // The found count goes from 2 to 1 and the load count from 0 to 1. Column 1 of the lower grid
    // holds the surname.
    QCOMPARE(ui->lbFoundCount->text(), QStringLiteral("1"));
    QCOMPARE(ui->lbLoadCount->text(), QStringLiteral("1"));
    QCOMPARE(ui->sgToLoad->model()->index(0, 1).data().toString(), QStringLiteral("Ёлкина"));
    // Once that row has been added, no remaining found row starts with "123-456-9", so the field
    // turns red.
    QTest::keyClicks(ui->edtSearchInsNum, QStringLiteral("9"));
    QVERIFY(ui->edtSearchInsNum->styleSheet().contains(QStringLiteral("red")));

    {
        ModalScript script({answerYear(QStringLiteral("2023"))});
        // Clicking Load opens the year dialog, and the script answers it with 2023.
        QTest::mouseClick(ui->bLoad, Qt::LeftButton);
        QTRY_VERIFY(script.finished());
    }
    // The year typed replaces the file's year in each period: the file's 01.04.2020-30.06.2020
    // appears in the protocol as 01.04.2023-30.06.2023.
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(m_protocol->isVisible());
    QVERIFY(m_protocol->lines().contains(
        QStringLiteral("Работник 123-456-789 64 Ёлкина, период работы 01.04.2023-30.06.2023 загружен")));
    // The row added by Enter is stored under subdivision 2, which was current at the time it was
    // added.
    QCOMPARE(count(QStringLiteral("select count(*) from Employee e join Subdivision s on s.subdiv_id = e.subdiv_id "
                                  "where s.num = '2' and e.num = '123-456-789 64'")),
             1);
    // The row that was placed on reading is stored under subdivision 1. The row still left in the
    // found grid is not stored at all.
    QCOMPARE(count(QStringLiteral("select count(*) from Employee e join Subdivision s on s.subdiv_id = e.subdiv_id "
                                  "where s.num = '1' and e.fam = 'Орлов'")),
             1);
    QCOMPARE(count(QStringLiteral("select count(*) from Employee where fam = 'Петров'")), 0);
    m_protocol->hide();
}

// A spreadsheet goes through its mapping window into the import window: a row naming a
// subdivision is placed in it, the others wait in the upper grid, a refused row is reported.
void NamedListWindowsTest::aMappedSpreadsheetFillsTheImportWindow()
{
    const int listId = storeList("000-000-000001", {subdivision("1", "Цех"), subdivision("2", "Склад")});
    // This is a semicolon-separated file with a header line. The first data row has an 11-digit
    // number without separators and a rate of "0,5". The second row has ISO dates and subdivision
    // 1. The third row has no insurance number.
    const QString file = m_home->writeFile(QStringLiteral("список.csv"),
                                           QStringLiteral("СНИЛС;Ф.И.О.;Дата начала;Дата окончания;Цех;Ставка\n"
                                                          "11223344595;Петров Иван;01.01.2020;31.03.2020;;0,5\n"
                                                          "123-456-789 64;Ёлкина Анна;2020-04-01;2020-06-30;1;1\n"
                                                          ";Орлов Олег;01.01.2020;31.12.2020;;\n")
                                               .toUtf8());
    // The mapping window remembers its column choices in list.ini inside the test's home.
    TSheetMappingForm mapping(SheetMappingMemory(IniFile(m_home->path() + QStringLiteral("list.ini"))));
    QVERIFY(mapping.open(file));
    // Ok is enabled straight after open, without any column being picked by hand.
    QVERIFY(mapping.ui()->bOk->isEnabled());
    QTest::mouseClick(mapping.ui()->bOk, Qt::LeftButton);
    QCOMPARE(mapping.result(), int(QDialog::Accepted));

    TNameListLoadForm form(m_module->connection(), *m_protocol, *m_progress);
    {
        // Two boxes appear in order: first the report of the refused row, then the count of rows
        // placed automatically.
        ModalScript script({ModalScript::press(QMessageBox::Ok), ModalScript::press(QMessageBox::Ok)});
        // The sheet and mapping chosen in the mapping window are what the import reads the file
        // with.
        form.LoadFromTable(listId, file, mapping.sheet(), mapping.mapping());
        form.show();
        QTRY_VERIFY(script.finished());
        QVERIFY2(script.messages.value(0).contains(QStringLiteral("Строка 4 (Орлов): не указан страховой номер (СНИЛС)")),
                 qPrintable(script.messages.join(QLatin1Char('|'))));
        QCOMPARE(script.messages.value(1), QStringLiteral("На основе информации из файла было автоматически определено "
                                                          "подразделение для 1 работника(ов)"));
    }
    QCOMPARE(form.windowTitle(), QStringLiteral("Загрузка поименного списка из электронной таблицы"));
    Ui::TNameListLoadForm *ui = form.ui();
    // Only the first data row is waiting. Its number 11223344595 is shown as 112-233-445 95, and
    // its rate 0,5 is shown as 0.5.
    QCOMPARE(ui->lbFoundCount->text(), QStringLiteral("1"));
    QCOMPARE(ui->sgFound->model()->index(0, TEmplData::colInsNum).data().toString(), QStringLiteral("112-233-445 95"));
    QCOMPARE(ui->sgFound->model()->index(0, TEmplData::colRate).data().toString(), QStringLiteral("0.5"));
    QCOMPARE(form.import().subdivs()[1].EmplDatas.size(), size_t(1)); // subdivision 1, after "Склад" by name
}

// No ModalScript is set up here, unlike the first test. That matches text in which no row is
// placed automatically, as in both callers. The caller owns the returned form.
std::unique_ptr<TNameListLoadForm> NamedListWindowsTest::formWithFoundRows(const QString &text)
{
    const int listId = storeList("000-000-000001", {subdivision("1", "Цех"), subdivision("2", "Склад")});
    auto form = std::make_unique<TNameListLoadForm>(m_module->connection(), *m_protocol, *m_progress);
    form->LoadFromFile(listId, m_home->writeFile(QStringLiteral("list.txt"), Cp1251::encode(text)));
    form->show();
    return form;
}

void NamedListWindowsTest::offersTheLoadExactlyWhileRowsAreAssigned()
{
    const auto form = formWithFoundRows(QStringLiteral("112-233-445 95,Петров,Иван,,01.01.2020,31.03.2020,,,27-2\n"
                                                       "123-456-789 64,Ёлкина,Анна,,01.04.2020,30.06.2020,,,27-1\n"));
    Ui::TNameListLoadForm *ui = form->ui();
    // Load is enabled only while at least one row is assigned to some subdivision.
    QVERIFY(!ui->bLoad->isEnabled()); // rows read, none assigned yet
    QTest::mouseClick(ui->bSelectAll, Qt::LeftButton);
    // Select all followed by Add moves both found rows to the current subdivision.
    QTest::mouseClick(ui->bbAdd, Qt::LeftButton);
    QCOMPARE(ui->lbFoundCount->text(), QStringLiteral("0"));
    QCOMPARE(ui->lbLoadCount->text(), QStringLiteral("2"));
    QVERIFY(ui->bLoad->isEnabled());

    ui->cbSubs->setCurrentIndex(1); // the other subdivision has none, the load still has rows
    QVERIFY(ui->bLoad->isEnabled());
    // Returns to the subdivision that holds the rows. Deleting them all sends both back to the
    // found grid, so the found count goes from 0 to 2 and Load is disabled again.
    ui->cbSubs->setCurrentIndex(0);
    ui->sgToLoad->selectAll();
    QTest::mouseClick(ui->bbDel, Qt::LeftButton);
    QCOMPARE(ui->lbFoundCount->text(), QStringLiteral("2"));
    QVERIFY(!ui->bLoad->isEnabled());
}

void NamedListWindowsTest::aFailedLoadKeepsTheWindowWithItsAssignments()
{
    const auto form = formWithFoundRows(QStringLiteral("112-233-445 95,Петров,Иван,,01.01.2020,31.03.2020,,,27-2\n"
                                                       "123-456-789 64,Ёлкина,Анна,,01.04.2020,30.06.2020,,,27-1\n"));
    Ui::TNameListLoadForm *ui = form->ui();
    // The database refuses the second employee, as a full disk would.
    m_module->connection().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Employee WHEN NEW.fam = 'Ёлкина' "
                                               "BEGIN SELECT RAISE(ABORT, 'отказ базы'); END"));
    QTest::mouseClick(ui->bSelectAll, Qt::LeftButton);
    QTest::mouseClick(ui->bbAdd, Qt::LeftButton);
    QStringList protocolShown;
    // The steps run in this order. "2O24", written with a letter O, is refused, and its message
    // box gets Ok. The dialog asks again and gets 2023. Last, the protocol window shows modally;
    // its lines are captured before it is closed.
    ModalScript script({answerYear(QStringLiteral("2O24")), ModalScript::press(QMessageBox::Ok), answerYear(QStringLiteral("2023")),
                        [&](QWidget *modal) {
                            QCOMPARE(modal, static_cast<QWidget *>(m_protocol.get()));
                            protocolShown = m_protocol->lines();
                            QVERIFY(m_protocol->ui()->bClose->isEnabled());
                            QTest::mouseClick(m_protocol->ui()->bClose, Qt::LeftButton);
                        }});
    // The whole sequence of steps happens inside this click, and the script answers each modal
    // window in turn.
    QTest::mouseClick(ui->bLoad, Qt::LeftButton);
    QTRY_VERIFY(script.finished());
    // Only the wrong-year box is recorded. The year dialogs and the protocol window add nothing to
    // messages.
    QCOMPARE(script.messages, QStringList{NameListImport::wrongYearMessage()});
    QVERIFY(!protocolShown.isEmpty());
    // The last protocol line reports the abort and carries the database's own error text.
    QVERIFY2(protocolShown.last().startsWith(QStringLiteral("- Загрузка прервана: ")), qPrintable(protocolShown.last()));
    QVERIFY2(protocolShown.last().contains(QStringLiteral("отказ базы")), qPrintable(protocolShown.last()));

    // The form stays open and is not accepted. Both rows are still assigned, with the refused one
    // at row 1, and Load is offered again.
    QVERIFY(form->isVisible());
    QCOMPARE(form->result(), int(QDialog::Rejected));
    QCOMPARE(ui->lbLoadCount->text(), QStringLiteral("2"));
    QCOMPARE(ui->sgToLoad->model()->index(1, 1).data().toString(), QStringLiteral("Ёлкина"));
    QVERIFY(ui->bLoad->isEnabled());
    // The trigger refuses only the second employee, yet no employee at all is stored. The insert
    // of the first one does not survive the failed load.
    QCOMPARE(count(QStringLiteral("select count(*) from Employee")), 0);
}

void NamedListWindowsTest::copiesANamedListDraggedOntoASubdivision()
{
    TSubdivision source = subdivision("1", "Цех");
    source.empl = {employee("112-233-445 95", "Петров"), employee("123-456-789 64", "Ёлкина")};
    // The source list has one subdivision holding two employees. The target list has two empty
    // subdivisions.
    const int fromId = storeList("000-000-000001", {source});
    const int toId = storeList("000-000-000002", {subdivision("5", "Новый цех"), subdivision("6", "Склад")});
    TNLLoadFromOtherList form(m_module->connection(), *m_progress);
    form.setLists(fromId, toId, EmployeeOrder::ByName);
    form.show();
    // Waits until the window is on screen, because the drag positions below come from
    // visualItemRect of laid-out trees.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Ui::TNLLoadFromOtherList *ui = form.ui();
    // Each tree is nested as list root, then subdivision, then named list, and the named list is
    // labelled with its head count.
    QTreeWidgetItem *fromRoot = ui->twFrom->topLevelItem(0);
    QCOMPARE(fromRoot->text(0), QStringLiteral("000-000-000001 ООО Ромашка"));
    QTreeWidgetItem *namedList = fromRoot->child(0)->child(0);
    QCOMPARE(namedList->text(0), QStringLiteral("2 человек(а)"));
    QTreeWidgetItem *target = ui->twTo->topLevelItem(0)->child(0);
    QCOMPARE(target->text(0), QStringLiteral("5 Новый цех"));

    {
        // Start pressed before anything has been dropped only reports that there is nothing to
        // load.
        ModalScript script({ModalScript::press(QMessageBox::Ok)});
        QTest::mouseClick(ui->bStart, Qt::LeftButton);
        QTRY_VERIFY(script.finished());
        QCOMPARE(script.messages, QStringList{QStringLiteral("Нечего загружать!")});
    }

    // A drag of the source's named list onto the root is refused, onto the subdivision accepted.
    ui->twFrom->setCurrentItem(namedList);
    // The mime data names only the source tree, so the named list to drop is first made that
    // tree's current item.
    QMimeData mime;
    mime.setData(NamedListTree::mimeType(), QByteArrayLiteral("twFrom"));
    // The drag handlers of the trees, given the data a drag from the source tree carries.
    auto dragTo = [&](QTreeWidget *tree, QTreeWidgetItem *item, QEvent::Type type) {
        const QPoint at = tree->visualItemRect(item).center();
        // Calls the form's drop handlers at the centre of the item: dropAt for a drop, acceptsDrop
        // for any other event type.
        return type == QEvent::Drop ? form.dropAt(tree, &mime, at) : form.acceptsDrop(tree, &mime, at);
    };
    // A drop onto the target list's root is refused; only a subdivision accepts one.
    QVERIFY(!dragTo(ui->twTo, ui->twTo->topLevelItem(0), QEvent::DragMove));
    QVERIFY(!dragTo(ui->twFrom, fromRoot->child(0), QEvent::DragMove)); // not into the source tree
    QVERIFY(dragTo(ui->twTo, target, QEvent::DragMove));
    QVERIFY(dragTo(ui->twTo, target, QEvent::Drop));
    // The target subdivision gets an entry with the same label, and the source subdivision keeps
    // its own: the list is copied, not moved.
    QCOMPARE(target->childCount(), 1);
    QCOMPARE(target->child(0)->text(0), QStringLiteral("2 человек(а)"));
    QCOMPARE(fromRoot->child(0)->childCount(), 1);

    // Delete takes a dropped list back; dropped again, it is copied on start.
    ui->twTo->setCurrentItem(target->child(0));
    // Delete removes the dropped entry from the target subdivision again, leaving it with no
    // children.
    QTest::keyClick(ui->twTo, Qt::Key_Delete);
    QCOMPARE(target->childCount(), 0);
    QVERIFY(dragTo(ui->twTo, target, QEvent::Drop));

    ModalScript script({ModalScript::press(QMessageBox::Ok)});
    // Start asks for confirmation with the counts, 2 employees into 1 subdivision, and Ok confirms
    // it.
    QTest::mouseClick(ui->bStart, Qt::LeftButton);
    QTRY_VERIFY(script.finished());
    QCOMPARE(script.messages, QStringList{QStringLiteral("Загрузить записи о 2 работниках в 1 подразделение(-й)?")});
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // Both employees are stored under subdivision 5, the subdivision the list was dropped on.
    QCOMPARE(count(QStringLiteral("select count(*) from Employee e join Subdivision s on s.subdiv_id = e.subdiv_id "
                                  "where s.num = '5'")),
             2);
    // Each copied employee brings along its one work period with the basis '27-2', which makes 2
    // rows.
    QCOMPARE(count(QStringLiteral("select count(*) from PrivilegeBasis pb join WorkPeriod wp on wp.period_id = pb.period_id "
                                  "join Employee e on e.empl_id = wp.empl_id join Subdivision s on s.subdiv_id = e.subdiv_id "
                                  "where s.num = '5' and pb.name = '27-2'")),
             2);
}

// Generates a main that creates the QApplication and runs every private slot. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(NamedListWindowsTest)

#include "gui_named_list_test.moc"
