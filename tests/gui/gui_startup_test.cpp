#include "ModalScript.h"
#include "app/TApplicationShell.h"
#include "app/TErrorWithStackTraceForm.h"
#include "mainwindow/TMainForm.h"
#include "app/TalvenApplication.h"

#include "app/AppError.h"
#include "app/DateFormat.h"
#include "app/ProgramFolderLock.h"
#include "app/TEXEVersionData.h"
#include "app/TLogger.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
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
    void aSecondCopyOnTheSameFolderSaysItIsInUseAndEnds();
};

namespace {
// Whether `expected` appears in `lines` in this order (other lines may stand between).
bool inOrder(const QStringList &lines, const QStringList &expected)
{
    qsizetype at = 0;
    for (const QString &line : expected) {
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
    TLogger::instance().clearForTesting();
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
    QCOMPARE(log.mid(0, firstLines.size()), firstLines);
    QVERIFY(inOrder(log, firstLines + QStringList{QStringLiteral("Создание форм"), QStringLiteral("Инициализация завершена")}));
    QCOMPARE(log.last(), QStringLiteral("Инициализация завершена"));

    // The formats are the program's own whatever they were before.
    QCOMPARE(DateFormat::dateToStr(QDate(2024, 3, 5)), QStringLiteral("05.03.2024"));
    QVERIFY(shell.mainForm()->isVisible());
    QCOMPARE(shell.mainForm()->windowTitle(), QStringLiteral("Перечень"));
    QVERIFY(QDir(home.path() + QStringLiteral("/Temp")).exists());
    shell.mainForm()->close();
}

void StartupTest::anErrorEscapingAnEventHandlerReachesTheErrorWindowAndTheProgramGoesOn()
{
    auto *app = static_cast<TalvenApplication *>(qApp);
    QString shown;
    app->setErrorHandler([&](const QString &message, const QStringList &stack) {
        shown = message;
        QVERIFY(!stack.isEmpty());
    });
    QTimer::singleShot(0, [] { throw AppError(QStringLiteral("Ошибка в обработчике")); });
    QTRY_COMPARE(shown, QStringLiteral("Ошибка в обработчике"));
    app->setErrorHandler({});
}

void StartupTest::copyPutsTheMessageAndTheStackLinesOnTheClipboard()
{
    TErrorWithStackTraceForm form;
    form.SetError(QStringLiteral("X"), {QStringLiteral("a"), QStringLiteral("b")});
    QCOMPARE(form.copyText(), QStringLiteral("X\r\n\r\na\r\nb"));
    auto *copy = form.findChild<QPushButton *>(QStringLiteral("CopyButtonUI"));
    QVERIFY(copy);
    QCOMPARE(copy->text(), QStringLiteral("Копировать"));
    copy->click();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("X\r\n\r\na\r\nb"));
}

void StartupTest::aSecondCopyOnTheSameFolderSaysItIsInUseAndEnds()
{
    QTemporaryDir home;
    auto *app = static_cast<TalvenApplication *>(qApp);
    auto first = std::make_unique<TApplicationShell>(*app, home.path());
    QVERIFY2(first->start(), qPrintable(first->failureText()));

    TApplicationShell second(*app, home.path());
    ModalScript script({ModalScript::press(QMessageBox::Ok)});
    QVERIFY(!second.start());
    QVERIFY(script.finished());
    QVERIFY(second.folderInUse());
    QCOMPARE(script.messages, QStringList{ProgramFolderLock::inUseMessage(QDir::toNativeSeparators(QDir::cleanPath(home.path())))});
    QVERIFY(first->mainForm()->isVisible()); // the first copy works on

    // Once the first copy has ended the folder is free again.
    first.reset();
    TApplicationShell third(*app, home.path());
    QVERIFY2(third.start(), qPrintable(third.failureText()));
    QVERIFY(!third.folderInUse());
    third.mainForm()->close();
}

int main(int argc, char *argv[])
{
    TLogger::instance();
    TalvenApplication app(argc, argv);
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "gui_startup_test.moc"
