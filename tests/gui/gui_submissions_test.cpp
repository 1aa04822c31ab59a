/*
 * Tests of the submissions features through the running program's windows. init starts a new
 * application shell on temporary folders before every test and points g_database at its database,
 * so the namespace helpers can store sample lists with ListStore. saveShownList writes a list to a
 * file through the main window's save action. The tests then drive the submissions dialog, the
 * correcting-list action and the compare-submitted action. Each ModalScript lists, in order, the
 * step that answers each modal window or message box as it appears; messages collects the text of
 * those boxes for the checks. cleanup destroys the shell before its home folder.
 */
#include "ModalScript.h"
#include "SampleList.h"
#include "app/TApplicationShell.h"
#include "mainwindow/TMainForm.h"
#include "progress/ProtocolWindow.h"
#include "app/TalvenApplication.h"
#include "submissions/SubmissionsDialog.h"
#include "ui_SubmissionsDialog.h"
#include "ui_TMainForm.h"

#include "app/IProgress.h"
#include "app/ProgramDir.h"
#include "app/TLogger.h"
#include "db/ListLoader.h"
#include "db/ListStore.h"
#include "db/SqliteConnection.h"
#include "db/TListDBModule.h"
#include "workspace/ProgramDatabase.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// The database of the program the test started.
ProgramDatabase *g_database = nullptr;

// Valid only after init has set g_database; before the first init it dereferences nullptr.
SqliteConnection &database()
{
    return g_database->connection();
}

TTheList generalData()
{
    // The sample organisation's boss is replaced by an official with id -1 and empty texts; the
    // list is otherwise SampleList's.
    SampleList::Organisation organisation = SampleList::romashka();
    organisation.bossPK = TOfficial{-1, QString(), QString(), QString()};
    return SampleList::list(organisation);
}

// The same organisation, year and period with one subdivision of one position: stored, it adds
// the subdivision to the stored list.
TTheList laterSubdivision()
{
    // Starts from generalData, so the organisation, year and period match, and the stored list
    // differs from it by the one added subdivision.
    TTheList list = generalData();
    list.subdiv.push_back(SampleList::subdivision({.num = u("2"),
                                                   .name = u("Кузнечный цех"),
                                                   .positions = {SampleList::position({.profession = u("Кузнец"),
                                                                                       .begin = u("01.01.2000"),
                                                                                       .list12 = u("2010100а"),
                                                                                       .basis = {u("27-2"), QString(), QString()},
                                                                                       .total = u("1"),
                                                                                       .fact = u("0")})}}));
    return list;
}

// Takes the list by value and returns the list_id that the copy holds after saveListToDB.
int storeList(TTheList list)
{
    NullProgress progress;
    ListStore(database()).saveListToDB(list, QString(), progress);
    return list.list_id;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // An unreadable file yields an empty array rather than a failure.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class SubmissionsWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theSavedFileIsListedAndCopiedElsewhere();
    void aCorrectingListIsMadeFromTheNewestSubmittedFileAndShown();
    void aFileOfAnotherOrganisationChosenInsteadIsRefused();
    void theDialogsControlsHaveAccessibleNamesAndAccessKeys();

private:
    TMainForm *form() const { return m_shell->mainForm(); }
    QAction *action(const char *name) const { return form()->findChild<QAction *>(QString::fromLatin1(name)); }
    // Shows the list and saves it through the main window into m_out; returns the file.
    QString saveShownList(int listId);

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<TApplicationShell> m_shell;
    std::unique_ptr<QTemporaryDir> m_out;
};

void SubmissionsWindowTest::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    m_out = std::make_unique<QTemporaryDir>();
    TLogger::instance().clearForTesting();
    m_shell = std::make_unique<TApplicationShell>(*static_cast<TalvenApplication *>(qApp), m_home->path());
    QVERIFY2(m_shell->start(), qPrintable(m_shell->failureText()));
    g_database = m_shell->database();
    QVERIFY(QTest::qWaitForWindowExposed(form()));
}

void SubmissionsWindowTest::cleanup()
{
    m_shell.reset();
    m_home.reset();
}

QString SubmissionsWindowTest::saveShownList(int listId)
{
    // The id is set first; showCurrentList then loads that list into the main window, and miSave
    // saves what is shown.
    form()->currentListId = listId;
    form()->showCurrentList();
    // Steps in order: the save's folder chooser gets m_out, then the message box that follows is
    // answered with Cancel.
    ModalScript script({ModalScript::choosePath(m_out->path()), ModalScript::press(QMessageBox::Cancel)});
    action("miSave")->trigger();
    // QVERIFY2 expands to a bare return on failure, which cannot compile in a function returning
    // QString, so the check runs inside a void lambda. A failure there still marks the test failed
    // but does not leave saveShownList.
    [&] { QVERIFY2(script.finished(), qPrintable(script.messages.join('|'))); }();
    // Takes the first file in m_out, which holds only the file just saved when this runs before
    // anything else writes there.
    return m_out->filePath(QDir(m_out->path()).entryList(QDir::Files).value(0));
}

void SubmissionsWindowTest::theSavedFileIsListedAndCopiedElsewhere()
{
    const QString saved = saveShownList(storeList(generalData()));
    QTemporaryDir elsewhere;
    const QString copy = elsewhere.filePath(u("copy.xml"));
    QStringList row;
    bool copyEnabled = false;
    // The first step inspects the dialog and clicks Copy. Copy opens a file chooser, which the
    // second step answers with the copy's path. Then the dialog is accepted.
    ModalScript script({[&](QWidget *modal) {
                            auto *dialog = qobject_cast<SubmissionsDialog *>(modal);
                            QVERIFY(dialog);
                            const QAbstractItemModel *model = dialog->ui()->tSubmissions->model();
                            QCOMPARE(model->rowCount(), 1);
                            QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), u("Организация"));
                            // Six cells are read. The checks use the first four and the sixth; the
                            // fifth is not compared.
                            for (int column = 0; column < 6; ++column)
                                row << model->index(0, column).data().toString();
                            copyEnabled = dialog->ui()->bCopy->isEnabled();
                            QTest::mouseClick(dialog->ui()->bCopy, Qt::LeftButton);
                            dialog->accept();
                        },
                        ModalScript::choosePath(copy)});
    action("miSubmissions")->trigger();
    QVERIFY2(script.finished(), qPrintable(script.messages.join('|')));
    QCOMPARE(row.mid(0, 4), (QStringList{u("000-000-065754 ООО Ромашка"), u("2023"), u("год"), u("ИСХОДНЫЙ")}));
    QCOMPARE(row[5], u("да")); // the check before saving is on by default: the file carries the mark
    QVERIFY(copyEnabled);
    // The copy must match the saved file byte for byte.
    QCOMPARE(readAll(copy), readAll(saved));
}

void SubmissionsWindowTest::aCorrectingListIsMadeFromTheNewestSubmittedFileAndShown()
{
    const int sourceId = storeList(generalData());
    saveShownList(sourceId);
    // The later list of the same organisation is stored after the file was saved, so the newest
    // submitted file is the generalData one.
    storeList(laterSubdivision());
    ModalScript script({ModalScript::press(QMessageBox::Yes)});
    action("miMakeCorrecting")->trigger();
    QVERIFY2(script.finished(), qPrintable(script.messages.join('|')));
    // The first message box names the submitted file the correcting list is built from.
    QVERIFY2(script.messages.value(0).contains(u("PERECH-Y-2023-P-0-ORG-000-000-065754.XML")), qPrintable(script.messages.join('|')));

    // The correcting list is a new list, not the source changed in place.
    QVERIFY(form()->currentListId != sourceId);
    QCOMPARE(form()->controls()->cbListType->currentText(), u("КОРРЕКТИРУЮЩИЙ"));
    auto *protocol = form()->findChild<ProtocolWindow *>();
    QVERIFY(protocol && protocol->isVisible());
    QVERIFY2(protocol->lines().contains(u("  ДОБАВЛЕНА: 2 Кузнечный цех / Кузнец, «2010100а», с «01.01.2000»")),
             qPrintable(protocol->lines().join('|')));
    TTheList source;
    NullProgress progress;
    // Reloading the source from the database shows it untouched: still ИСХОДНЫЙ, and its position
    // has no posType.
    ListLoader(database(), EmployeeOrder::ByName).loadOrgFromDB(sourceId, ListLoader::allSubdivisions, source, progress);
    QCOMPARE(source.listType, u("ИСХОДНЫЙ"));
    QCOMPARE(source.subdiv.at(0).pos.at(0).posType, QString());
}

void SubmissionsWindowTest::aFileOfAnotherOrganisationChosenInsteadIsRefused()
{
    const QString saved = saveShownList(storeList(generalData()));
    QByteArray bytes = readAll(saved);
    // Changing the registration number in the saved bytes gives a file of another organisation
    // with the same name ООО Ромашка.
    bytes.replace("000-000-065754", "000-000-065755");
    const QString other = m_out->filePath(u("other.xml"));
    QFile file(other);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // No answers the first question, so a file is chosen; the chooser gets the altered file, and
    // Ok closes the refusal. The refusal is therefore the second message.
    ModalScript script({ModalScript::press(QMessageBox::No), ModalScript::choosePath(other),
                        ModalScript::press(QMessageBox::Ok)});
    action("miCompareSubmitted")->trigger();
    QVERIFY2(script.finished(), qPrintable(script.messages.join('|')));
    QVERIFY2(script.messages.value(1).contains(u("Перечень другой организации (000-000-065755 ООО Ромашка)")),
             qPrintable(script.messages.join('|')));
}

void SubmissionsWindowTest::theDialogsControlsHaveAccessibleNamesAndAccessKeys()
{
    // The dialog is built on the new home folder, in which nothing has been kept yet.
    SubmissionsDialog dialog(m_home->path());
    QCOMPARE(dialog.ui()->tSubmissions->model()->rowCount(), 0);
    QVERIFY(!dialog.ui()->bCopy->isEnabled()); // nothing kept yet, nothing to copy
    for (QWidget *control : dialog.findChildren<QWidget *>()) {
        // The form's own controls; the parts Qt builds inside a table (headers, corner) are unnamed.
        if (control->objectName().isEmpty() || control->objectName().startsWith(u"qt_"))
            continue;
        // Buttons and item views must carry an accessible name. Push buttons must also have an
        // ampersand in their text for an access key.
        if (qobject_cast<QAbstractButton *>(control) || qobject_cast<QAbstractItemView *>(control))
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        if (auto *button = qobject_cast<QPushButton *>(control))
            QVERIFY2(button->text().contains(u'&'), qPrintable(button->objectName()));
    }
}

int main(int argc, char *argv[])
{
    TLogger::instance();
    TalvenApplication app(argc, argv);
    SubmissionsWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "gui_submissions_test.moc"
