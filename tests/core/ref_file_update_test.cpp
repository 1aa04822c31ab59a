/*
 * Tests ReferenceFileUpdate, which takes a file the user chose and decides by its content whether
 * it is the XML schema, the rule file or the professions table. It checks the file with the reader
 * used at start-up, then installs it in the program folder and keeps the old edition beside it
 * under a dated name. It then refreshes the loaded reference data or the classifier database. The
 * fixture fills a temporary program folder with the shipped data files, opens the database module
 * on it and loads the reference data from it. Offered files are written to a separate temporary
 * folder, and their content is derived from the shipped files by small text edits.
 */
#include "ops/ReferenceFileUpdate.h"

#include "app/AppError.h"
#include "app/ProgramDir.h"
#include "app/TLogger.h"
#include "db/ProfessionsTable.h"
#include "db/TListDBModule.h"
#include "reference/ReferenceDataLoader.h"
#include "xml/XmlSchema.h"

#include "TestHome.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {
QByteArray shipped(const QString &name)
{
    QFile file(ProgramDir::shippedDataDir() + QLatin1Char('/') + name);
    // An unreadable shipped file gives empty bytes, which then makes the check in replaced fail
    // instead of passing silently.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray replaced(QByteArray text, const char *from, const char *to)
{
    const QByteArray before = text;
    text.replace(QByteArray(from), QByteArray(to));
    // If the pattern is missing the text comes back unchanged, and the fixture would offer a copy
    // of the shipped file. The expectation reports that at once.
    EXPECT_NE(text, before) << "the fixture edits the shipped file: " << from;
    return text;
}

const QString kSchema = QStringLiteral("perech-vemt.xsd");
const QString kRules = QStringLiteral("perech-vemt-additional.xml");
const QString kProfessions = QStringLiteral("professions.tsv");

// The shipped schema with one more privilege basis.
QByteArray schemaWithNewBasis()
{
    // The new enumeration value is inserted just before the existing "27-1" value.
    return replaced(shipped(kSchema), "<xs:enumeration value=\"27-1\">",
                    "<xs:enumeration value=\"НОВЫЙ-КОД\"/><xs:enumeration value=\"27-1\">");
}

// The shipped rule file with one more incomplete-rate warning.
QByteArray rulesWithNewWarning()
{
    return replaced(shipped(kRules), "<ПредупрежденияНеполнойСтавки>",
                    "<ПредупрежденияНеполнойСтавки><Предупреждение ЛьготноеОснование=\"НОВЫЙ-КОД\" Код=\"1\" "
                    "ОснованиеВыслуги=\"2\"/>");
}

const char kNewProfessionCode[] = "29999999-99999";

QByteArray professionsWithNewLine()
{
    // The line follows the table's form of code, tab, name, so the new code must appear in the
    // classifier after an update.
    return shipped(kProfessions) + QByteArray(kNewProfessionCode) + "\tНовая профессия нового издания\n";
}

// Every file of the program folder but the databases, whose pages SQLite may touch on its own,
// with its bytes: what a refused update must leave exactly as it was.
QMap<QString, QByteArray> folderContent(const QString &folder)
{
    QMap<QString, QByteArray> content;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        // Any name containing ".db" is skipped, including companion files of a database, not only
        // the database itself.
        if (name.contains(QStringLiteral(".db")))
            continue;
        QFile file(dir.filePath(name));
        // A file that cannot be opened is recorded with a placeholder, so it still takes part in
        // the comparison.
        content.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)"));
    }
    return content;
}

// The message a start-up reader gives for the file, or empty when it reads.
QString readerMessage(const std::function<void()> &read)
{
    // Only AppError is turned into a message. Any other exception passes to the test.
    try {
        read();
    } catch (const AppError &e) {
        return e.message();
    }
    return {};
}

class ReferenceFileUpdateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program folder is filled first because the module and the loader read their files
        // from it.
        ProgramDir::installMissingDataFiles(home.path());
        module = std::make_unique<TListDBModule>(home.path(), TLogger::instance());
        reference = ReferenceDataLoader::loadComplete(home.path());
    }

    QString offered(const QString &name, const QByteArray &content) const
    {
        // The offered file sits outside the program folder, under a name chosen by the test, so
        // installing it is a real copy and the name alone cannot tell its kind.
        QFile file(elsewhere.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    ReferenceFileUpdate::Outcome apply(const QString &chosen)
    {
        // A new updater is built each time over the fixture's own reference object and classifier
        // connection, so whatever it reloads is visible to the test.
        return ReferenceFileUpdate(reference, module->classifConnection(), home.path()).apply(chosen);
    }

    // The old editions of a reference file kept beside it.
    QStringList keptCopiesOf(const QString &name) const
    {
        // Kept editions are matched as the file name followed by a dot and anything, sorted by
        // name.
        return QDir(home.path()).entryList({name + QStringLiteral(".*")}, QDir::Files, QDir::Name);
    }

    TestHome home;
    QTemporaryDir elsewhere;
    std::unique_ptr<TListDBModule> module;
    TReferenceData reference;
};

struct RefusedCase
{
    const char *what;
    QString offeredName;
    std::function<QByteArray()> content;
    // The start-up reader of that kind run on the offered file; empty for a file of no kind.
    std::function<void(const QString &file)> startUpReader;
};

// The other reference file is the shipped one, as the test's program folder has it.
QString shippedFolder()
{
    // A reader for one file kind needs the other file too, and takes it from the shipped data.
    return ProgramDir::folderPath(ProgramDir::shippedDataDir());
}

void readSchema(const QString &file)
{
    ReferenceDataLoader::loadComplete(ReferenceDataLoader::ruleFilePath(shippedFolder()), file);
    // The schema is both used to load the reference data and compiled on its own, so the expected
    // message can come from either step.
    [[maybe_unused]] const XmlSchema compiled(file);
}

void readRules(const QString &file)
{
    ReferenceDataLoader::loadComplete(file, ReferenceDataLoader::schemaPath(shippedFolder()));
}

void readProfessions(const QString &file)
{
    ProfessionsTable::read(file);
}

std::vector<RefusedCase> refusedCases()
{
    // The first six cases have a start-up reader whose message the outcome must begin with. The
    // last three have none, since their content matches no reference file at all.
    return {
        {"a schema without the professions classifier", kSchema,
         [] { return replaced(shipped(kSchema), "\"КлассификаторПрофессий\"", "\"ДругойТип\""); }, readSchema},
        {"a schema cut off in the middle", kSchema, [] { return shipped(kSchema).left(shipped(kSchema).size() / 2); },
         readSchema},
        {"a schema with every classifier whose document definition does not compile", kSchema,
         [] {
             return replaced(shipped(kSchema), "</xs:schema>",
                             "<xs:element name=\"Лишний\" type=\"НетТакогоТипа\"/></xs:schema>");
         },
         readSchema},
        {"a rule file without the incomplete-rate section", kRules,
         [] {
             QByteArray rules = shipped(kRules);
             const qsizetype begin = rules.indexOf("<ПредупрежденияНеполнойСтавки");
             const QByteArray endTag = "</ПредупрежденияНеполнойСтавки>";
             // The removed span runs from the start of the opening tag to the end of the closing
             // tag: its length is the closing tag's index plus its size minus the start.
             return rules.remove(begin, rules.indexOf(endTag) + endTag.size() - begin);
         },
         readRules},
        {"a rule file whose basis lacks its begin date", kRules,
         [] { return replaced(shipped(kRules), " ДействуетС=\"", " Прежде=\""); }, readRules},
        {"a professions table with a line that has no tab", kProfessions,
         [] { return shipped(kProfessions) + "29999999-99999 без табуляции\n"; }, readProfessions},
        {"a Перечень file", QStringLiteral("perech.xml"),
         [] { return QByteArray("<?xml version=\"1.0\"?><ПеречниЛьготныхПрофессий/>"); }, nullptr},
        {"a text without a tab-separated line", kProfessions,
         [] { return QByteArray("# только комментарий\nкод наименование\n"); }, nullptr},
        {"an empty file", kSchema, [] { return QByteArray(); }, nullptr},
    };
}
}

TEST_F(ReferenceFileUpdateTest, AFileThatDoesNotReadIsRefusedWithTheReadersMessageAndChangesNothing)
{
    // A classifier name is captured to prove that a refused file never refills the classifier
    // database.
    const QString okpdtrBefore = module->okpdtrName(QStringLiteral("23200000-13786"));
    ASSERT_FALSE(okpdtrBefore.isEmpty());
    for (const RefusedCase &refused : refusedCases()) {
        SCOPED_TRACE(refused.what);
        // All cases write into the same temporary folder, and cases with the same name overwrite
        // the earlier file.
        const QString file = offered(refused.offeredName, refused.content());
        const QMap<QString, QByteArray> before = folderContent(home.path());
        const QStringList basesBefore = reference.basisCodes;
        const QStringList warningsBefore = reference.partRateWarnings;

        const ReferenceFileUpdate::Outcome outcome = apply(file);

        EXPECT_FALSE(outcome.replaced);
        if (refused.startUpReader) {
            const QString expected = readerMessage([&] { refused.startUpReader(file); });
            // If the reader accepts the file, the case proves nothing, so the test stops here
            // instead of comparing with an empty message.
            ASSERT_FALSE(expected.isEmpty()) << "the fixture is broken for its reader";
            EXPECT_TRUE(outcome.message.startsWith(expected)) << outcome.message.toStdString();
        } else {
            EXPECT_TRUE(outcome.message.contains(QStringLiteral("не является справочником программы")))
                << outcome.message.toStdString();
        }
        EXPECT_TRUE(outcome.message.contains(QStringLiteral("не изменены")));
        // The folder must be byte for byte the same, so no kept copy or partial file may be left
        // behind.
        EXPECT_EQ(folderContent(home.path()), before);
        EXPECT_EQ(reference.basisCodes, basesBefore);
        EXPECT_EQ(reference.partRateWarnings, warningsBefore);
        EXPECT_EQ(module->okpdtrName(QStringLiteral("23200000-13786")), okpdtrBefore);
    }
}

TEST_F(ReferenceFileUpdateTest, ASchemaIsToldByItsContentTakenAndUsedAtOnceWithTheOldOneKept)
{
    const QByteArray oldSchema = home.readFile(kSchema);
    ASSERT_FALSE(reference.basisCodes.contains(QStringLiteral("НОВЫЙ-КОД")));
    // Named like the professions table: the name is not what decides.
    const ReferenceFileUpdate::Outcome outcome = apply(offered(QStringLiteral("professions.tsv"), schemaWithNewBasis()));

    ASSERT_TRUE(outcome.replaced) << outcome.message.toStdString();
    EXPECT_EQ(home.readFile(kSchema), schemaWithNewBasis());
    EXPECT_TRUE(reference.basisCodes.contains(QStringLiteral("НОВЫЙ-КОД")));
    EXPECT_FALSE(reference.list12.isEmpty()) << "the whole reference data were read again";
    // After a schema update, the names of list positions still match the classifier database.
    EXPECT_EQ(reference.list12Names, ProfessionsTable::allNames(module->classifConnection()))
        << "the names of the list positions are kept";
    EXPECT_FALSE(reference.list12Names.isEmpty());
    const QStringList kept = keptCopiesOf(kSchema);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(home.readFile(kept.first()), oldSchema);
    // The kept copy's name carries today's date as yyyy-MM-dd.
    EXPECT_TRUE(kept.first().contains(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    EXPECT_TRUE(outcome.message.contains(kSchema)) << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains(kept.first())) << outcome.message.toStdString();
    // Only the file of the recognised kind is replaced. The professions table stays as shipped.
    EXPECT_EQ(home.readFile(kProfessions), shipped(kProfessions));
}

TEST_F(ReferenceFileUpdateTest, ARuleFileIsTakenAndItsRulesUsedAtOnce)
{
    // The new warning is expected as basis, code and seniority basis joined by semicolons.
    const QString warning = QStringLiteral("НОВЫЙ-КОД;1;2");
    ASSERT_FALSE(reference.partRateWarnings.contains(warning));
    const ReferenceFileUpdate::Outcome outcome = apply(offered(QStringLiteral("правила 2027.xml"), rulesWithNewWarning()));

    ASSERT_TRUE(outcome.replaced) << outcome.message.toStdString();
    EXPECT_EQ(home.readFile(kRules), rulesWithNewWarning());
    EXPECT_TRUE(reference.partRateWarnings.contains(warning));
    ASSERT_EQ(keptCopiesOf(kRules).size(), 1);
    EXPECT_EQ(home.readFile(keptCopiesOf(kRules).first()), shipped(kRules));
}

TEST_F(ReferenceFileUpdateTest, AProfessionsTableRefillsTheClassifierDatabase)
{
    ASSERT_TRUE(module->okpdtrName(QString::fromUtf8(kNewProfessionCode)).isEmpty());
    const ReferenceFileUpdate::Outcome outcome = apply(offered(QStringLiteral("профессии.txt"), professionsWithNewLine()));

    ASSERT_TRUE(outcome.replaced) << outcome.message.toStdString();
    EXPECT_EQ(home.readFile(kProfessions), professionsWithNewLine());
    EXPECT_EQ(module->okpdtrName(QString::fromUtf8(kNewProfessionCode)), QStringLiteral("Новая профессия нового издания"));
    // The choosers name the codes from the new edition at once.
    EXPECT_EQ(reference.list12Names.value(QString::fromUtf8(kNewProfessionCode)),
              QStringLiteral("Новая профессия нового издания"));
    // The row count must equal the number of lines the reader gets from the installed table, so
    // the old rows are replaced rather than added to.
    EXPECT_EQ(module->classifConnection().scalarInt(QStringLiteral("SELECT count(*) FROM OKPDTR")),
              int(ProfessionsTable::read(ProfessionsTable::textTablePath(home.path())).size()))
        << "the old edition's rows are replaced, not added to";
    ASSERT_EQ(keptCopiesOf(kProfessions).size(), 1);
    EXPECT_EQ(home.readFile(keptCopiesOf(kProfessions).first()), shipped(kProfessions));
}

TEST_F(ReferenceFileUpdateTest, TwoUpdatesInARowKeepBothOldEditions)
{
    // The second edition differs from the first only in its code, so each kept copy can be told by
    // content.
    const QByteArray second = rulesWithNewWarning().replace("НОВЫЙ-КОД", "ЕЩЕ-КОД");
    ASSERT_TRUE(apply(offered(QStringLiteral("first.xml"), rulesWithNewWarning())).replaced);
    ASSERT_TRUE(apply(offered(QStringLiteral("second.xml"), second)).replaced);

    const QStringList kept = keptCopiesOf(kRules);
    // Two updates on the same day must still give two distinct kept names: the shipped edition and
    // the first update.
    ASSERT_EQ(kept.size(), 2);
    QList<QByteArray> keptContents{home.readFile(kept[0]), home.readFile(kept[1])};
    EXPECT_TRUE(keptContents.contains(shipped(kRules)));
    EXPECT_TRUE(keptContents.contains(rulesWithNewWarning()));
    EXPECT_EQ(home.readFile(kRules), second);
}
