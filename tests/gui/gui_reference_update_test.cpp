/*
 * Runs the reference update command on a home prepared with the shipped data files, an open
 * database and reference data loaded from that home, and checks its three outcomes. A broken file
 * is refused with a critical message and the home folder and reference data stay as they were; a
 * good file replaces the schema, keeps the old one beside it under a suffixed name and updates the
 * data in place; cancelling the file choice changes nothing and shows no message. init rebuilds
 * all of this for every test, and the offered files are written in a separate temporary folder so
 * they are not already in the home.
 */
#include "app/TReferenceUpdateCommand.h"
#include "app/TalvenApplication.h"

#include "app/ProgramDir.h"
#include "app/TLogger.h"
#include "db/TListDBModule.h"
#include "reference/ReferenceDataLoader.h"

#include "ModalScript.h"
#include "TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QLineEdit>

class ReferenceUpdateCommandTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aBrokenFileIsRefusedWithAnErrorAndNothingChanges();
    void aGoodFileIsTakenAndTheReferenceDataChange();
    void cancellingTheFileChoiceChangesNothing();

private:
    // Writes a file into the separate folder and returns its full path, ready to be chosen in the
    // file dialog.
    QString offered(const QString &name, const QByteArray &content) const;

    // The home the command updates, rebuilt for each test.
    std::unique_ptr<TestHome> m_home;
    // Folder holding the files offered to the command, apart from the home.
    std::unique_ptr<QTemporaryDir> m_elsewhere;
    std::unique_ptr<TListDBModule> m_database;
    // Reference data the command updates in place; the tests compare its lists before and after
    // the run.
    TReferenceData m_reference;
};

namespace {
QByteArray shippedSchema()
{
    QFile file(ProgramDir::shippedDataDir() + QStringLiteral("/perech-vemt.xsd"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the two dialogs showed, filled in by the script; a field stays at its default when its
// dialog never appears.
struct Shown
{
    QString fileDialogTitle;
    QStringList nameFilters;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
};

// The command runs two modal windows one after the other, answered as they come: the file dialog
// with the file (or Cancel when there is none), then the message box with OK.
Shown answerDialogs(const QString &file, const std::function<void()> &command)
{
    Shown shown;
    ModalScript script({[&](QWidget *modal) {
                            auto *dialog = qobject_cast<QFileDialog *>(modal);
                            QVERIFY2(dialog, qPrintable(modal->metaObject()->className()));
                            shown.fileDialogTitle = dialog->windowTitle();
                            shown.nameFilters = dialog->nameFilters();
                            // An empty name cancels the dialog, and then no message box follows,
                            // as cancellingTheFileChoiceChangesNothing checks.
                            if (file.isEmpty())
                                dialog->reject();
                            else
                                ModalScript::acceptFileDialog(dialog, file);
                        },
                        [&](QWidget *modal) {
                            auto *box = qobject_cast<QMessageBox *>(modal);
                            QVERIFY2(box, qPrintable(modal->metaObject()->className()));
                            shown.icon = box->icon();
                            shown.text = box->text();
                            box->accept();
                        }});
    // The command opens both modal windows within this call; the script answers each as it opens.
    command();
    return shown;
}
}

void ReferenceUpdateCommandTest::init()
{
    m_home = std::make_unique<TestHome>();
    m_elsewhere = std::make_unique<QTemporaryDir>();
    // Copies the shipped data files into the empty home before the database and loader use it.
    ProgramDir::installMissingDataFiles(m_home->path());
    m_database = std::make_unique<TListDBModule>(m_home->path(), TLogger::instance());
    // Loads the complete reference data from the home, the starting point each command run
    // changes.
    m_reference = ReferenceDataLoader::loadComplete(m_home->path());
}

void ReferenceUpdateCommandTest::cleanup()
{
    // Reset in reverse order of creation: the database built on the home folder goes before the
    // folder.
    m_database.reset();
    m_home.reset();
}

QString ReferenceUpdateCommandTest::offered(const QString &name, const QByteArray &content) const
{
    QFile file(m_elsewhere->filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    // Returns the full path in the separate folder, which the file dialog is given.
    return file.fileName();
}

void ReferenceUpdateCommandTest::aBrokenFileIsRefusedWithAnErrorAndNothingChanges()
{
    QByteArray broken = shippedSchema();
    // Renaming the professions classifier's type makes the offered schema lack that classifier.
    broken.replace("\"КлассификаторПрофессий\"", "\"ДругойТип\"");
    const QString file = offered(QStringLiteral("perech-vemt.xsd"), broken);
    const QStringList folderBefore = QDir(m_home->path()).entryList(QDir::Files);
    const QStringList codesBefore = m_reference.list12;

    const Shown shown = answerDialogs(file, [&] { TReferenceUpdateCommand::run(nullptr, m_reference, m_database->classifConnection(), m_home->path()); });

    QCOMPARE(shown.fileDialogTitle, QStringLiteral("Выбор нового справочника"));
    QCOMPARE(shown.nameFilters, QStringList{QStringLiteral("Справочники (*.xsd *.xml *.tsv)")});
    QCOMPARE(shown.icon, QMessageBox::Critical);
    QVERIFY2(shown.text.contains(QStringLiteral("Схема данных не соответствует формату: не найден классификатор профессий")),
             qPrintable(shown.text));
    // Nothing changed: the home's schema is still the shipped one, no file was added or removed,
    // and the codes are the same.
    QCOMPARE(m_home->readFile(QStringLiteral("perech-vemt.xsd")), shippedSchema());
    QCOMPARE(QDir(m_home->path()).entryList(QDir::Files), folderBefore);
    QCOMPARE(m_reference.list12, codesBefore);
}

void ReferenceUpdateCommandTest::aGoodFileIsTakenAndTheReferenceDataChange()
{
    QByteArray edition = shippedSchema();
    // Inserts a new enumeration value just before the one for 27-1, which after loading appears as
    // a new basis code.
    edition.replace("<xs:enumeration value=\"27-1\">", "<xs:enumeration value=\"НОВЫЙ-КОД\"/><xs:enumeration value=\"27-1\">");
    QVERIFY(!m_reference.basisCodes.contains(QStringLiteral("НОВЫЙ-КОД")));

    const Shown shown = answerDialogs(offered(QStringLiteral("схема 2027.xsd"), edition),
                                      [&] { TReferenceUpdateCommand::run(nullptr, m_reference, m_database->classifConnection(), m_home->path()); });

    // An accepted file is reported with an information message, not a critical one.
    QCOMPARE(shown.icon, QMessageBox::Information);
    QVERIFY(m_reference.basisCodes.contains(QStringLiteral("НОВЫЙ-КОД")));
    QCOMPARE(m_home->readFile(QStringLiteral("perech-vemt.xsd")), edition);
    // The previous schema is kept as exactly one perech-vemt.xsd.* file whose content is the
    // shipped schema.
    const QStringList kept = QDir(m_home->path()).entryList({QStringLiteral("perech-vemt.xsd.*")}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(m_home->readFile(kept.first()), shippedSchema());
    // The message names both the replaced file and the kept copy.
    QVERIFY2(shown.text.contains(QStringLiteral("perech-vemt.xsd")) && shown.text.contains(kept.first()), qPrintable(shown.text));
}

void ReferenceUpdateCommandTest::cancellingTheFileChoiceChangesNothing()
{
    const QStringList folderBefore = QDir(m_home->path()).entryList(QDir::Files);
    const QStringList basesBefore = m_reference.basisCodes;

    const Shown shown = answerDialogs(QString(), [&] { TReferenceUpdateCommand::run(nullptr, m_reference, m_database->classifConnection(), m_home->path()); });

    QCOMPARE(shown.fileDialogTitle, QStringLiteral("Выбор нового справочника"));
    // No message box comes after a cancelled choice.
    QVERIFY2(shown.text.isEmpty(), qPrintable(shown.text));
    QCOMPARE(QDir(m_home->path()).entryList(QDir::Files), folderBefore);
    QCOMPARE(m_reference.basisCodes, basesBefore);
}

int main(int argc, char *argv[])
{
    TLogger::instance();
    TalvenApplication app(argc, argv);
    ReferenceUpdateCommandTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "gui_reference_update_test.moc"
