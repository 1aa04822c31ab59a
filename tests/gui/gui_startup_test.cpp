/*
 * Tests program startup through TApplicationShell on a fresh QTemporaryDir folder. It checks the
 * log lines a start writes and their order, the main window and the Temp folder, and the
 * application's error handler for an exception thrown from an event handler. It also checks the
 * copy button of the error window. Two tests use the folder lock: a second shell on the same
 * folder either stops (Close) or opens for viewing only (Open). ModalScript answers the message
 * boxes that start() raises.
 */
#include "ModalScript.h"
#include "app/TApplicationShell.h"
#include "app/TErrorWithStackTraceForm.h"
#include "mainwindow/TMainForm.h"
#include "app/TalvenApplication.h"

#include "ReportSampleList.h"
#include "FolderFiles.h"

#include "app/AppError.h"
#include "app/IProgress.h"
#include "db/ListStore.h"
#include "db/SqliteConnection.h"
#include "workspace/ProgramDatabase.h"
#include "workspace/ViewOnlyCommands.h"
#include "app/DateFormat.h"
#include "app/ProgramFolderLock.h"
#include "app/TEXEVersionData.h"
#include "app/TLogger.h"

#include <QApplication>
#include <QClipboard>
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class StartupTest : public QObject
{
    Q_OBJECT
private slots:
    void startUpWritesItsLogLinesInOrderAndShowsTheMainWindow();
    void anErrorEscapingAnEventHandlerReachesTheErrorWindowAndTheProgramGoesOn();
    void copyPutsTheMessageAndTheStackLinesOnTheClipboard();
    void aSecondCopyOnTheSameFolderMayEnd();
    void aSecondCopyOnTheSameFolderMayOnlyLook();
};

namespace {
// Whether `expected` appears in `lines` in this order (other lines may stand between).
bool inOrder(const QStringList &lines, const QStringList &expected)
{
    qsizetype at = 0;
    for (const QString &line : expected) {
        // Each search starts one past the previous match, so order counts and every expected line
        // needs its own occurrence. Example: lines [a, x, b] with expected [a, b] finds a at 0,
        // then b at 2, giving true; with expected [b, a] it finds b at 2, then searches from 3,
        // finds no a, giving false.
        at = lines.indexOf(line, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}
}

void StartupTest::startUpWritesItsLogLinesInOrderAndShowsTheMainWindow()
{
    QTemporaryDir home;
    // The logger is a process-wide instance; clearing it leaves only the lines this start writes.
    TLogger::instance().clearForTesting();
    // The cast holds because main builds a TalvenApplication before any test runs.
    TApplicationShell shell(*static_cast<TalvenApplication *>(qApp), home.path());
    QVERIFY2(shell.start(), qPrintable(shell.failureText()));

    const QStringList log = TLogger::instance().entries();
    const QStringList firstLines{
        QStringLiteral("Логгер успешно создан"),
        QStringLiteral("Установка разделителей дат и времени"),
        QStringLiteral("Запуск программы (") + programVersionText() + QLatin1Char(')'),
        QStringLiteral("Инициализация"),
        QStringLiteral("Установка региональных стандартов"),
        QStringLiteral("Отображение окна запуска программы"),
        QStringLiteral("Установка соединения с БД"),
    };
    // The first seven lines must be exactly these, at the head of the log; the two later lines
    // only need to follow them in order.
    QCOMPARE(log.mid(0, firstLines.size()), firstLines);
    QVERIFY(inOrder(log, firstLines + QStringList{QStringLiteral("Создание форм"), QStringLiteral("Инициализация завершена")}));
    // Nothing is logged after the end of initialization.
    QCOMPARE(log.last(), QStringLiteral("Инициализация завершена"));

    // The formats are the program's own whatever they were before.
    QCOMPARE(DateFormat::dateToStr(QDate(2024, 3, 5)), QStringLiteral("05.03.2024"));
    QVERIFY(shell.mainForm()->isVisible());
    QCOMPARE(shell.mainForm()->windowTitle(), QStringLiteral("Перечень"));
    // Starting creates a Temp subfolder in the program folder.
    QVERIFY(QDir(home.path() + QStringLiteral("/Temp")).exists());
    shell.mainForm()->close();
}

void StartupTest::anErrorEscapingAnEventHandlerReachesTheErrorWindowAndTheProgramGoesOn()
{
    auto *app = static_cast<TalvenApplication *>(qApp);
    QString shown;
    // The handler gets the message and the stack lines. A failing QVERIFY inside a lambda returns
    // only from the lambda.
    app->setErrorHandler([&](const QString &message, const QStringList &stack) {
        shown = message;
        QVERIFY(!stack.isEmpty());
    });
    // The exception is thrown from a timer callback, inside the event loop, and not from the test
    // code; QTRY_COMPARE keeps the loop running until the handler has seen the message or the wait
    // times out.
    QTimer::singleShot(0, [] { throw AppError(QStringLiteral("Ошибка в обработчике")); });
    QTRY_COMPARE(shown, QStringLiteral("Ошибка в обработчике"));
    // The handler captures `shown` by reference; clearing it keeps later errors from writing to a
    // dead local.
    app->setErrorHandler({});
}

void StartupTest::copyPutsTheMessageAndTheStackLinesOnTheClipboard()
{
    TErrorWithStackTraceForm form;
    form.SetError(QStringLiteral("X"), {QStringLiteral("a"), QStringLiteral("b")});
    // copyText joins the message, an empty line and each stack line with CRLF.
    QCOMPARE(form.copyText(), QStringLiteral("X\r\n\r\na\r\nb"));
    auto *copy = form.findChild<QPushButton *>(QStringLiteral("CopyButtonUI"));
    QVERIFY(copy);
    QCOMPARE(copy->text(), QStringLiteral("Копировать"));
    copy->click();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("X\r\n\r\na\r\nb"));
}

void StartupTest::aSecondCopyOnTheSameFolderMayEnd()
{
    QTemporaryDir home;
    auto *app = static_cast<TalvenApplication *>(qApp);
    // Held by unique_ptr so the first shell can be destroyed partway through the test.
    auto first = std::make_unique<TApplicationShell>(*app, home.path());
    QVERIFY2(first->start(), qPrintable(first->failureText()));

    TApplicationShell second(*app, home.path());
    // The script answers the folder-in-use question with Close, so start() returns false and
    // folderInUse() is true.
    ModalScript script({ModalScript::press(QMessageBox::Close)});
    QVERIFY(!second.start());
    QVERIFY(script.finished());
    QVERIFY(second.folderInUse());
    // The question shows the folder path cleaned and with native separators.
    QCOMPARE(script.messages, QStringList{ProgramFolderLock::inUseQuestion(QDir::toNativeSeparators(QDir::cleanPath(home.path())))});
    QVERIFY(first->mainForm()->isVisible()); // the first copy works on

    // Once the first copy has ended the folder is free again.
    first.reset();
    TApplicationShell third(*app, home.path());
    QVERIFY2(third.start(), qPrintable(third.failureText()));
    QVERIFY(!third.folderInUse());
    QVERIFY(!third.viewOnly());
    third.mainForm()->close();
}

namespace {
// Finds an action by object name among the window's descendants.
QAction *command(QWidget *window, const char *name)
{
    return window->findChild<QAction *>(QString::fromLatin1(name));
}
}

// The user chooses to look: the stored list is shown, every command that would change the folder
// is disabled, the general data cannot be typed over, the editor says why it does not open, and
// nothing in the folder is written.
void StartupTest::aSecondCopyOnTheSameFolderMayOnlyLook()
{
    QTemporaryDir home;
    auto *app = static_cast<TalvenApplication *>(qApp);
    TApplicationShell first(*app, home.path());
    QVERIFY2(first.start(), qPrintable(first.failureText()));
    TTheList list = ReportSampleList::make();
    NullProgress progress;
    // The list is saved through the first shell's own connection, so it is there when the second
    // shell opens the folder.
    ListStore(first.database()->connection()).saveListToDB(list, QString(), progress);
    // A TRUNCATE checkpoint copies the write-ahead log into the database file and empties the log,
    // so the folder's files are settled before the snapshot.
    first.database()->connection().exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    // Compared at the end to show that viewing wrote nothing to the folder.
    const QStringList filesBefore = folderFiles(home.path());

    TApplicationShell second(*app, home.path());
    // Answering Open chooses view-only mode, and start() succeeds.
    ModalScript script({ModalScript::press(QMessageBox::Open)});
    QVERIFY2(second.start(), qPrintable(second.failureText()));
    QVERIFY(script.finished());
    QVERIFY(second.viewOnly());
    TMainForm *window = second.mainForm();
    QCOMPARE(window->windowTitle(), QStringLiteral("Перечень — только просмотр"));
    QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("eName"))->text(), list.name);
    QVERIFY(window->findChild<QLineEdit *>(QStringLiteral("eName"))->isReadOnly());
    // Each command that would change the folder is disabled; each command that only reads or
    // prints stays enabled.
    for (const char *changing : {"miSave", "miOpenFile", "miLoadFromFile", "miSaveGeneral", "miNewYear", "miDelOrg",
                                 "miMakeCorrecting", "miParams", "miUpdateReference", "tbWizard", "tbNewSubdiv", "tbDelSubdiv"})
        QVERIFY2(!command(window, changing)->isEnabled(), changing);
    for (const char *looking : {"miPrintList", "miPrintNameList", "miFindEmpl", "miToPension", "miChangeOrg", "miSubmissions", "miHelp"})
        QVERIFY2(command(window, looking)->isEnabled(), looking);
    QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("bSave"))->isEnabled());
    QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("bNewSubdiv"))->isEnabled());

    // Enter on a subdivision would open the editor: the user is told why it does not.
    auto *grid = window->findChild<QTableView *>(QStringLiteral("SubdivDBGrid"));
    // Tab 1 holds the subdivision grid.
    window->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    grid->setFocus();
    // Armed before the key press, because the refusal box is modal and blocks inside keyClick.
    ModalScript refusal({ModalScript::press(QMessageBox::Ok)});
    QTest::keyClick(grid, Qt::Key_Return);
    QTRY_VERIFY(refusal.finished());
    QCOMPARE(refusal.messages, QStringList{ViewOnlyCommands::refusal()});

    window->close();
    // The file list equals the one taken before the second shell started.
    QCOMPARE(folderFiles(home.path()), filesBefore);
    QVERIFY(first.mainForm()->isVisible());
    first.mainForm()->close();
}

// The logger instance is created before the application object; then each private slot of
// StartupTest runs in turn.
int main(int argc, char *argv[])
{
    TLogger::instance();
    TalvenApplication app(argc, argv);
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "gui_startup_test.moc"
