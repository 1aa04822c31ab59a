/*
 * Starts the whole application shell on a fresh temporary folder and checks how reference data
 * load at start-up. On a clean folder the shipped data are loaded and the main window shows; a
 * schema lacking the main classifier brings up a message after which the main window closes; a
 * schema lacking the editor classifier brings up a message and the window stays; a broken rule
 * file makes start fail with a logged text naming the file. The broken schemas are the shipped one
 * with a type renamed, and messages are answered by a ModalScript step that accepts whatever
 * dialog comes first.
 */
#include "app/TApplicationShell.h"
#include "mainwindow/TMainForm.h"
#include "app/TalvenApplication.h"

#include "app/ProgramDir.h"
#include "app/TLogger.h"
#include "db/TListDBModule.h"
#include "workspace/ProgramDatabase.h"
#include "model/TReferenceData.h"

#include "ModalScript.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Each test builds its own shell on its own temporary folder.
class ReferenceStartupTest : public QObject
{
    Q_OBJECT
private slots:
    void aFreshFolderStartsWithTheShippedReferenceData();
    void aMissingMainClassifierIsShownAndEndsTheProgram();
    void aMissingEditorClassifierIsShownAndTheProgramGoesOn();
    void aBrokenRuleFileFailsTheStartUp();
};

namespace {
QByteArray shipped(const char *name)
{
    // Reads a file from the folder of shipped data; an unreadable file gives an empty array.
    QFile file(ProgramDir::shippedDataDir() + QLatin1Char('/') + QString::fromUtf8(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QTemporaryDir &home, const char *name, const QByteArray &content)
{
    QFile file(home.filePath(QString::fromUtf8(name)));
    // A failed open fails the test and returns from this helper only.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A home whose schema lacks the classifier; the shell is started on it.
void startWithout(const QTemporaryDir &home, TApplicationShell &shell, const QString &typeName)
{
    QString schema = QString::fromUtf8(shipped("perech-vemt.xsd"));
    // Renaming the quoted type, so "X" becomes "ДругойТип", removes the classifier from the schema
    // while leaving the rest of the file unchanged.
    schema.replace(QLatin1Char('"') + typeName + QLatin1Char('"'), QStringLiteral("\"ДругойТип\""));
    writeFile(home, "perech-vemt.xsd", schema.toUtf8());
    // start still succeeds: the classifier's absence is reported by a message afterwards, not as a
    // start-up failure.
    QVERIFY2(shell.start(), qPrintable(shell.failureText()));
}

// Answers the message the first show brings up and returns its text. The test's own wait sees
// the answer only once the first show's step, the message and what follows it, has returned.
QString answeredMessage()
{
    // The single step accepts whatever dialog opens first.
    ModalScript script({[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    // Waits up to five seconds until the step has run and returned.
    if (!QTest::qWaitFor([&] { return script.finished() && script.stepsRun() == 1; }, 5000))
        qWarning("no message box appeared");
    // value(0) gives an empty string when no message was recorded, which fails the caller's
    // comparison.
    return script.messages.value(0);
}
}

void ReferenceStartupTest::aFreshFolderStartsWithTheShippedReferenceData()
{
    QTemporaryDir home;
    TApplicationShell shell(*static_cast<TalvenApplication *>(qApp), home.path());
    QVERIFY2(shell.start(), qPrintable(shell.failureText()));
    const TReferenceData &data = shell.reference();
    QVERIFY(data.mainFailure.isEmpty());
    QVERIFY(data.editorFailure.isEmpty());
    QVERIFY(data.listTypes.contains(QStringLiteral("ИСХОДНЫЙ")));
    QVERIFY(data.list12.contains(QStringLiteral("23200000-13786")));
    // The additional rules file loads with its value, and the same-lgot rules have at least one
    // group.
    QCOMPARE(data.dopTariffRules.getValue(), QStringLiteral("ДТ"));
    QVERIFY(!data.sameLgotRules.group.empty());
    QVERIFY(shell.database()->module().okpdtrName(QStringLiteral("23200000-13786")).startsWith(QStringLiteral("Машинисты (кочегары)")));
    QVERIFY(shell.mainForm()->isVisible());
    shell.mainForm()->close();
}

void ReferenceStartupTest::aMissingMainClassifierIsShownAndEndsTheProgram()
{
    QTemporaryDir home;
    TApplicationShell shell(*static_cast<TalvenApplication *>(qApp), home.path());
    startWithout(home, shell, QStringLiteral("КлассификаторТиповПредприятий"));
    QCOMPARE(answeredMessage(), QStringLiteral("Схема данных не соответствует формату: не найден классификатор типов предприятия"));
    // Waits for the main window to close, which happens only after the message has been answered.
    QTRY_VERIFY(!shell.mainForm()->isVisible());
}

void ReferenceStartupTest::aMissingEditorClassifierIsShownAndTheProgramGoesOn()
{
    QTemporaryDir home;
    TApplicationShell shell(*static_cast<TalvenApplication *>(qApp), home.path());
    startWithout(home, shell, QStringLiteral("КлассификаторПрофессий"));
    QCOMPARE(answeredMessage(), QStringLiteral("Схема данных не соответствует формату: не найден классификатор профессий"));
    // The first show has ended with the message answered, and the window stayed.
    QVERIFY(shell.mainForm()->isVisible());
    shell.mainForm()->close();
}

void ReferenceStartupTest::aBrokenRuleFileFailsTheStartUp()
{
    QTemporaryDir home;
    writeFile(home, "perech-vemt-additional.xml", "<ДополнительныеПравила>");
    TApplicationShell shell(*static_cast<TalvenApplication *>(qApp), home.path());
    // start fails and its failure text names the broken rules file.
    QVERIFY(!shell.start());
    QVERIFY2(shell.failureText().contains(QStringLiteral("perech-vemt-additional.xml")), qPrintable(shell.failureText()));
    // The same text is also in the logger's entries.
    QVERIFY(TLogger::instance().entries().contains(shell.failureText()));
}

int main(int argc, char *argv[])
{
    // instance() is called first so the logger exists before the application object is built.
    TLogger::instance();
    TalvenApplication app(argc, argv);
    ReferenceStartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "gui_ref_startup_test.moc"
