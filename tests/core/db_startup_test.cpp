/*
 * Checks what the database module does when it starts on a program folder: creating the schema,
 * backing up, upgrading an older file, compacting, taking over a file named by dbPath, filling the
 * professions classifier, and opening view-only. Each test either uses the DbTest fixture, whose
 * m_module is already open on a home folder, or makes its own TestHome and constructs
 * TListDBModule directly. The logger singleton collects start-up lines, and tests clear it before
 * the start they inspect. Failures are checked through the AppError, DatabaseDamagedError and
 * SqliteError messages thrown. File effects are checked through page counts, folder listings and
 * file bytes. The last test forks a child without root rights so that folder permissions take
 * effect.
 */
#include "db_test_support.h"
#include "FolderFiles.h"

#include "app/IniFile.h"
#include "app/TEXEVersionData.h"
#include "db/DatabaseDamagedError.h"
#include "db/DbSchema.h"
#include "db/ListDeletion.h"
#include "db/ListStore.h"

#include "app/ProgramDir.h"
#include "db/ProfessionsTable.h"
#include "db/SqliteError.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Start-up lines collected so far by the process-wide logger; tests that inspect one particular
// start clear it first.
const QStringList &logLines()
{
    return TLogger::instance().entries();
}

QStringList schemaOf(SqliteConnection &db)
{
    // One line per schema object with its type, name and creating SQL, sorted by name, so two
    // schemas compare as plain lists.
    auto rows = db.prepare(QStringLiteral("select type || ' ' || name || ' ' || ifnull(sql,'') from sqlite_master order by name"));
    QStringList result;
    while (rows->next())
        result << rows->text(0);
    return result;
}

void storeSample(SqliteConnection &db)
{
    TTheList list = sampleList();
    NullProgress progress;
    ListStore(db).saveListToDB(list, QString(), progress);
}

// The sample list with a named list of a few hundred employees: some hundred pages of the file.
int storeLargeList(SqliteConnection &db)
{
    // A regnum of its own sets it apart from the sample list stored beside it.
    TTheList list = sampleList();
    list.num = QStringLiteral("071-001-000999");
    TSubdivision &shop = list.subdiv.front();
    const TEmployee employee = shop.empl.front();
    // 400 copies of the sample's first employee fill the first subdivision.
    shop.empl.assign(400, employee);
    NullProgress progress;
    ListStore(db).saveListToDB(list, QString(), progress);
    return list.list_id;
}

// Free pages and all pages of a database file, read afresh.
std::pair<int, int> freeAndAllPages(const QString &file)
{
    // freelist_count gives the pages no table uses, and page_count gives the size of the main file
    // in pages.
    SqliteConnection db(file, SqliteConnection::Mode::ReadWrite);
    return {db.scalarInt(QStringLiteral("PRAGMA freelist_count")), db.scalarInt(QStringLiteral("PRAGMA page_count"))};
}
}

TEST_F(DbTest, NewDatabaseGetsEveryTableAndIndexAndTheStartUpLinesInOrder)
{
    // Every table DbSchema lists exists. 17 is the expected number of named indexes, with SQLite's
    // own autoindexes excluded.
    for (const DbSchema::Table &table : DbSchema::tables())
        EXPECT_TRUE(db().tableExists(QString::fromLatin1(table.name))) << table.name;
    EXPECT_EQ(count(QStringLiteral("select count(*) from sqlite_master where type='index' and name not like 'sqlite_%'")), 17);
    // A new WorkPeriod has add_stag but not village, which the upgrade test shows being removed
    // from older files.
    EXPECT_TRUE(db().columnExists(QStringLiteral("WorkPeriod"), QStringLiteral("add_stag")));
    EXPECT_FALSE(db().columnExists(QStringLiteral("WorkPeriod"), QStringLiteral("village")));
    EXPECT_TRUE(m_module->classifConnection().tableExists(QStringLiteral("OKPDTR")));

    const QStringList &lines = logLines();
    ASSERT_GE(lines.size(), 5);
    // Even a new file starts with the backup check and backup lines, followed by the
    // connection-string line.
    EXPECT_EQ(lines.mid(0, 3), (QStringList{QStringLiteral("Проверка необходимости резервного копирования базы данных"),
                                            QStringLiteral("Резервное копирование базы данных предыдущей версии"),
                                            QStringLiteral("Резервное копирование завершено")}));
    EXPECT_TRUE(lines.at(3).startsWith(QStringLiteral("ConnectionString (")));
    // The classifier connection is the second-to-last line.
    EXPECT_EQ(lines.mid(lines.size() - 2, 1), QStringList{QStringLiteral("Установка соединения с БД классификаторов")});
    // Nothing to compact before the file exists.
    EXPECT_FALSE(lines.contains(QStringLiteral("БД свободна, производим сжатие и восстановление")));
    // Each upgrade step logs one check line. A new file already has everything, so no step logs a
    // change.
    EXPECT_EQ(lines.filter(QStringLiteral("Изменения БД, проверить ")).size(),
              static_cast<qsizetype>(DbSchema::upgradeSteps().size()));
    EXPECT_FALSE(lines.contains(QStringLiteral("- Вносятся изменения в БД")));
}

TEST_F(DbTest, SecondStartBacksUpAndChangesNothing)
{
    storeSample(db());
    const QStringList schemaBefore = schemaOf(db());
    // reopen() starts the module again on the same folder; that second start is what the lines
    // below describe.
    reopen();

    // The second start creates, alters and drops nothing.
    EXPECT_EQ(schemaOf(db()), schemaBefore);
    const QStringList &lines = logLines();
    // A file without free pages is not compacted.
    const qsizetype backupDone = lines.indexOf(QStringLiteral("Резервное копирование завершено"));
    ASSERT_GE(backupDone, 0);
    // The connection line follows the backup directly, so no compaction ran.
    EXPECT_TRUE(lines.at(backupDone + 1).startsWith(QStringLiteral("ConnectionString (")));
    EXPECT_TRUE(lines.filter(QStringLiteral("создание таблицы")).isEmpty());
    // A present column whose step has both a size and a clause is checked without naming it.
    EXPECT_TRUE(lines.contains(QStringLiteral("Изменения БД, проверить ")));
    // A size step on a present column names the column it checks.
    EXPECT_TRUE(lines.contains(QStringLiteral("Изменения БД, проверить размер поля byNameList_type")));
    EXPECT_FALSE(lines.contains(QStringLiteral("- Вносятся изменения в БД")));

    // The backup holds the stored sample, and list.ini records the program version under
    // backup/dbversion.
    SqliteConnection backup(TListDBModule::backupFileIn(m_home.path()), SqliteConnection::Mode::ReadOnly);
    EXPECT_EQ(backup.scalarInt(QStringLiteral("select count(*) from Employee")), 1);
    EXPECT_EQ(IniFile(m_home.path() + QStringLiteral("list.ini")).readString(QStringLiteral("backup"), QStringLiteral("dbversion"), {}),
              programVersion());
}

TEST_F(DbTest, AnotherRunningCopyPreventsCompaction)
{
    // Enough free pages that a start with the file to itself would compact it.
    ListDeletion(db()).deleteList(storeLargeList(db()));
    // Cleared so that only the second module's start lines are inspected.
    TLogger::instance().clearForTesting();
    // A second module on the folder while m_module still has the file open.
    TListDBModule second(m_home.path(), TLogger::instance());
    EXPECT_FALSE(logLines().contains(QStringLiteral("БД свободна, производим сжатие и восстановление")));
    // It still reads the database: the large list was deleted, so no lists remain.
    EXPECT_EQ(second.connection().scalarInt(QStringLiteral("select count(*) from List")), 0);
    const auto [freePages, allPages] = freeAndAllPages(m_module->databaseFile());
    // More than a quarter of the pages stay free, the share at which a lone start compacts (see
    // the compaction test).
    EXPECT_GT(freePages * 4, allPages);
}

// A second copy of the program on the folder only looks: it reads the stored lists, writes nothing
// into the folder (no backup, no version, no upgrade), and a command that would change the
// database is refused before anything changes, with the reason.
TEST_F(DbTest, AViewOnlyModuleReadsTheListsAndWritesNothing)
{
    storeSample(db());
    const int lists = count(QStringLiteral("select count(*) from List"));
    // Moves the write-ahead log into the main file and empties it before the folder listing is
    // taken.
    db().exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QStringList before = folderFiles(m_home.path());

    // Opened with FolderAccess::ViewOnly while m_module still has the folder open.
    TListDBModule viewer(m_home.path(), TLogger::instance(), FolderAccess::ViewOnly);
    EXPECT_TRUE(viewer.viewOnly());
    EXPECT_EQ(viewer.connection().scalarInt(QStringLiteral("select count(*) from List")), lists);
    EXPECT_EQ(viewer.connection().scalarInt(QStringLiteral("select count(*) from Employee")), 1);
    // The classifier is readable in this mode too.
    EXPECT_FALSE(viewer.okpdtrName(QStringLiteral("23200000-13786")).isEmpty());

    try {
        // ListDeletion refuses before touching the database, with a message that viewOnlyRefusal
        // builds from the command's name.
        ListDeletion(viewer.connection()).deleteList(viewer.connection().scalarInt(QStringLiteral("select min(list_id) from List")));
        ADD_FAILURE() << "the deletion went ahead";
    } catch (const AppError &e) {
        EXPECT_EQ(e.message(), TListDBModule::viewOnlyRefusal(QStringLiteral("Удалить Перечень")));
    }
    // Below the command layer, the connection itself refuses writes with an SqliteError.
    EXPECT_THROW(viewer.connection().exec(QStringLiteral("update List set name = 'X'")), SqliteError);

    // The folder listing matches the one taken before the viewer opened.
    EXPECT_EQ(folderFiles(m_home.path()), before);
    EXPECT_EQ(count(QStringLiteral("select count(*) from List")), lists);
}

TEST(DbStartupTest, AViewOnlyModuleOfAFolderWithoutADatabaseSaysThereIsNothingToSee)
{
    TestHome home;
    // Construction is expected to throw an AppError about the missing database, and it must not
    // leave a database file behind.
    try {
        TListDBModule viewer(home.path(), TLogger::instance(), FolderAccess::ViewOnly);
        ADD_FAILURE() << "opened";
    } catch (const AppError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("В папке программы нет базы данных"))) << e.message().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(TListDBModule::databaseFileIn(home.path())));
}

TEST(DbStartupTest, CompactsOnlyWhenFreePagesExceedAQuarterOfTheFile)
{
    struct Case
    {
        const char *name;
        bool deleteLarge; // the large list goes: most of the file is free
        bool deleteSmall; // only the small list goes: a few free pages
        bool compacted;
    };
    const Case cases[] = {{"nothing deleted", false, false, false},
                          {"a small list deleted", false, true, false},
                          {"the large list deleted", true, false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, so page counts of one case do not carry into the next.
        TestHome home;
        {
            // This module stores both lists, deletes according to the case and closes at the end
            // of the block, so the next start has the file to itself.
            TListDBModule module(home.path(), TLogger::instance());
            const int large = storeLargeList(module.connection());
            storeSample(module.connection());
            // The sample was stored last, so it has the highest id.
            const int small = module.connection().scalarInt(QStringLiteral("select max(list_id) from List"));
            if (c.deleteLarge)
                ListDeletion(module.connection()).deleteList(large);
            if (c.deleteSmall)
                ListDeletion(module.connection()).deleteList(small);
        }
        const QString file = TListDBModule::databaseFileIn(home.path());
        // Pages are measured between the two starts, after the first module has closed.
        const auto [freeBefore, pagesBefore] = freeAndAllPages(file);
        // Cleared so that the lines read below belong to the second start only.
        TLogger::instance().clearForTesting();
        { TListDBModule module(home.path(), TLogger::instance()); }

        const QStringList &lines = logLines();
        const qsizetype backupDone = lines.indexOf(QStringLiteral("Резервное копирование завершено"));
        ASSERT_GE(backupDone, 0);
        const QStringList compactionLines{QStringLiteral("БД свободна, производим сжатие и восстановление"),
                                          QStringLiteral("Ремонт БД произведен!")};
        const auto [freeAfter, pagesAfter] = freeAndAllPages(file);
        if (c.compacted) {
            // When compacted, the two compaction lines sit between the backup and the connection
            // line. The file is left with no free pages and is no larger than its used pages were
            // before.
            EXPECT_EQ(lines.mid(backupDone + 1, 2), compactionLines);
            EXPECT_TRUE(lines.at(backupDone + 3).startsWith(QStringLiteral("ConnectionString (")));
            EXPECT_EQ(freeAfter, 0);
            EXPECT_LE(pagesAfter, pagesBefore - freeBefore);
        } else {
            EXPECT_TRUE(lines.at(backupDone + 1).startsWith(QStringLiteral("ConnectionString (")));
            // Without compaction the file does not shrink; deleting only the small sample frees
            // too few pages to pass a quarter of the file.
            EXPECT_GE(pagesAfter, pagesBefore);
        }
    }
}

TEST(DbStartupTest, OlderDatabaseGetsItsMissingColumnsAndVillageBasisRows)
{
    TestHome home;
    {
        // Tables in an older layout: WorkPeriod still has a village flag, and there is no
        // Subdivision table.
        SqliteConnection old(TListDBModule::databaseFileIn(home.path()));
        // Periods 1 and 3 have village=1; period 2 has village=0 and already holds a 27-1 code.
        old.exec(QStringLiteral(
            "CREATE TABLE List (list_id INTEGER PRIMARY KEY AUTOINCREMENT, crDate TEXT, type TEXT, accPK INTEGER,"
            " checkStatus TEXT, regNum TEXT, name TEXT, discription TEXT, orgType TEXT, director_id INTEGER,"
            " boss_OK_id INTEGER, boss_PK_id INTEGER);"
            "CREATE TABLE WorkPeriod (period_id INTEGER PRIMARY KEY AUTOINCREMENT, empl_id INTEGER, begDate TEXT,"
            " endDate TEXT, post TEXT, post_staff TEXT, list1_2 TEXT, rate REAL, hours REAL, village INTEGER);"
            "CREATE TABLE Employee (empl_id INTEGER PRIMARY KEY AUTOINCREMENT, subdiv_id INTEGER, num TEXT, fam TEXT,"
            " nam TEXT, ot TEXT, pensionDate TEXT);"
            "CREATE TABLE PrivilegeBasis (privBasis_id INTEGER PRIMARY KEY AUTOINCREMENT, position_id INTEGER,"
            " period_id INTEGER, name TEXT);"
            "INSERT INTO Employee (subdiv_id, num, fam, nam, ot, pensionDate) VALUES (1, '1', 'А', 'Б', 'В', '');"
            "INSERT INTO WorkPeriod (empl_id, begDate, village) VALUES (1, '01.01.2020', 1), (1, '01.01.2021', 0),"
            " (1, '01.01.2022', 1);"
            "INSERT INTO PrivilegeBasis (period_id, name) VALUES (2, '27-1');"));
    }
    TLogger::instance().clearForTesting();
    // Starting the module upgrades the file in place.
    TListDBModule module(home.path(), TLogger::instance());
    SqliteConnection &db = module.connection();

    const QStringList &lines = logLines();
    const qsizetype group = lines.indexOf(QStringLiteral("Изменения БД для версии 1.4"));
    ASSERT_GE(group, 0);
    // The version 1.4 group adds the comment and attDate columns, logging each as a check, a
    // change and its completion.
    EXPECT_EQ(lines.mid(group, 7),
              (QStringList{QStringLiteral("Изменения БД для версии 1.4"), QStringLiteral("Изменения БД, проверить наличие поля comment"),
                           QStringLiteral("- Вносятся изменения в БД"), QStringLiteral("- Внесение изменения в БД завершено"),
                           QStringLiteral("Изменения БД, проверить наличие поля attDate"),
                           QStringLiteral("- Вносятся изменения в БД"), QStringLiteral("- Внесение изменения в БД завершено")}));
    // Present columns: a type step and a size step only log their check.
    EXPECT_TRUE(lines.contains(QStringLiteral("Изменения БД, проверить тип поля post")));
    // A type step on a present column only logs its check. Subdivision is created because the old
    // file has none.
    EXPECT_TRUE(lines.contains(QStringLiteral("Изменения БД, проверить тип поля village")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Изменения БД, создание таблицы Subdivision")));

    // village is gone: its 1 values became СЕЛО basis rows for periods 1 and 3, while period 2
    // keeps only its 27-1.
    EXPECT_FALSE(db.columnExists(QStringLiteral("WorkPeriod"), QStringLiteral("village")));
    auto basis = db.prepare(QStringLiteral("select period_id, name from PrivilegeBasis order by period_id, privBasis_id"));
    QStringList rows;
    while (basis->next())
        rows << basis->text(0) + QLatin1Char(' ') + basis->text(1);
    EXPECT_EQ(rows, (QStringList{QStringLiteral("1 СЕЛО"), QStringLiteral("2 27-1"), QStringLiteral("3 СЕЛО")}));
    // The added fired column holds 0 for the existing employee.
    EXPECT_EQ(db.scalarInt(QStringLiteral("select fired from Employee")), 0);
    // The index count matches that of a new database.
    EXPECT_EQ(db.scalarInt(QStringLiteral("select count(*) from sqlite_master where type='index' and name not like 'sqlite_%'")), 17);
}

TEST(DbStartupTest, DamagedDatabaseKeepsTheBackupAndCanBeRestored)
{
    TestHome home;
    {
        TListDBModule first(home.path(), TLogger::instance());
        storeSample(first.connection());
    }
    { TListDBModule second(home.path(), TLogger::instance()); } // takes backup.db
    // The good backup that the second start made.
    const QByteArray backupBefore = home.readFile(QStringLiteral("backup.db"));
    // source.db is overwritten with 8192 bytes that are not a database.
    home.writeFile(QStringLiteral("source.db"), QByteArray(8192, 'x'));

    try {
        // Opening throws DatabaseDamagedError and reports that a backup exists.
        TListDBModule damaged(home.path(), TLogger::instance());
        FAIL() << "a damaged database must not open";
    } catch (const DatabaseDamagedError &e) {
        EXPECT_TRUE(e.backupAvailable());
        EXPECT_TRUE(e.message().contains(QStringLiteral("повреждена"))) << e.what();
    }
    // The failed start leaves the good backup as it was.
    EXPECT_EQ(home.readFile(QStringLiteral("backup.db")), backupBefore);

    // restoreFromBackup puts the backup in place and returns where the damaged file was kept, as
    // its 8192-byte size shows.
    const QString kept = TListDBModule::restoreFromBackup(home.path());
    EXPECT_EQ(QFile(kept).size(), 8192);
    TListDBModule restored(home.path(), TLogger::instance());
    // The restored database holds the sample's two periods.
    EXPECT_EQ(restored.connection().scalarInt(QStringLiteral("select count(*) from WorkPeriod")), 2);
}

TEST(DbStartupTest, DbPathTakesOverAnOlderDatabaseOnlyWhenThereIsNone)
{
    TestHome older;
    { storeSample(TListDBModule(older.path(), TLogger::instance()).connection()); }
    // The older folder's database, named in the new folder's list.ini as common/dbPath.
    const QString olderFile = TListDBModule::databaseFileIn(older.path());

    TestHome home;
    IniFile(home.path() + QStringLiteral("list.ini")).writeString(QStringLiteral("common"), QStringLiteral("dbPath"), olderFile);
    {
        TListDBModule module(home.path(), TLogger::instance());
        // The new folder has no source.db, so it starts with the older file's one list.
        EXPECT_EQ(module.connection().scalarInt(QStringLiteral("select count(*) from List")), 1);
        // Emptying the lists here lets the next start show whether dbPath is taken over again.
        module.connection().exec(QStringLiteral("delete from List"));
    }
    // With source.db present the setting changes nothing.
    TListDBModule again(home.path(), TLogger::instance());
    // 0 lists: the database the first start left in place is the one that opens.
    EXPECT_EQ(again.connection().scalarInt(QStringLiteral("select count(*) from List")), 0);
}

TEST(DbStartupTest, DbPathNamingAFileOfAnotherKindIsAClearError)
{
    TestHome home;
    // A file under old/ whose contents are not SQLite.
    const QString foreign = home.writeFile(QStringLiteral("old/source.mdb"), QByteArray("Standard Jet DB"));
    IniFile(home.path() + QStringLiteral("list.ini")).writeString(QStringLiteral("common"), QStringLiteral("dbPath"), foreign);
    try {
        TListDBModule module(home.path(), TLogger::instance());
        FAIL() << "a foreign file must not be taken over";
    } catch (const AppError &e) {
        // The error names the dbPath setting.
        EXPECT_TRUE(e.message().contains(QStringLiteral("dbPath"))) << e.what();
    }
    // No source.db is created from the foreign file.
    EXPECT_FALSE(QFile::exists(TListDBModule::databaseFileIn(home.path())));
}

TEST(DbStartupTest, TheModuleFillsTheProfessionsClassifierOfAFreshFolder)
{
    // The professions.tsv shipped with the program.
    const QString shipped = QDir(ProgramDir::shippedDataDir()).filePath(QStringLiteral("professions.tsv"));
    // A comment line starting with # and one tab-separated code and name.
    const QByteArray own("# the folder's own table\n23200000-13786\tКочегар своей таблицы\n");
    struct Case
    {
        const char *name;
        QByteArray folderTable; // empty: the folder has no professions.tsv
        int rows;
        QString name13786;
    };
    // Without a table of its own, the folder gets as many rows as ProfessionsTable::read finds in
    // the shipped file. With its own table it gets one row, since the comment line does not count.
    const Case cases[] = {
        {"folder without the table reads the shipped one", {}, int(ProfessionsTable::read(shipped).size()), QString()},
        {"folder with its own table", own, 1, QStringLiteral("Кочегар своей таблицы")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestHome home;
        if (!c.folderTable.isEmpty())
            home.writeFile(QStringLiteral("professions.tsv"), c.folderTable);
        TListDBModule module(home.path(), TLogger::instance());
        EXPECT_EQ(module.classifConnection().scalarInt(QStringLiteral("select count(*) from OKPDTR")), c.rows);
        const QString name = module.okpdtrName(QStringLiteral("23200000-13786"));
        // An empty expected name means the shipped name, which is checked only by its start.
        if (c.name13786.isEmpty())
            EXPECT_TRUE(name.startsWith(QStringLiteral("Машинисты (кочегары) котельной"))) << name.toStdString();
        else
            EXPECT_EQ(name, c.name13786);
    }
}

TEST(DbStartupTest, EngineFailuresReachTheUserInRussianWithTheEngineTextAfter)
{
    TestHome home;
    // 4096 bytes that are not a database.
    const QString junk = home.writeFile(QStringLiteral("junk.db"), QByteArray(4096, 'x'));
    const QString file = home.path() + QStringLiteral("t.db");
    { SqliteConnection(file).exec(QStringLiteral("create table t (x unique); insert into t values (1)")); }
    struct Case
    {
        const char *name;
        std::function<void()> fail;
        const char *russian;
        const char *engine;
    };
    // Each case fails in a different engine way. The message carries a Russian explanation and
    // ends with the engine's own text in parentheses.
    const Case cases[] = {
        {"folder missing", [&] { SqliteConnection(home.path() + QStringLiteral("no/such/folder/x.db")); },
         "файл базы данных не открывается", "(unable to open database file)"},
        {"not a database", [&] { SqliteConnection(junk).scalarInt(QStringLiteral("select 1 from sqlite_master")); },
         "файл не является базой данных программы", "(file is not a database)"},
        {"read only", [&] { SqliteConnection(file, SqliteConnection::Mode::ReadOnly).exec(QStringLiteral("insert into t values (2)")); },
         "доступна только для чтения", "(attempt to write a readonly database)"},
        {"disk full",
         [&] {
             SqliteConnection db(file);
             // max_page_count=3 caps the file at three pages, so inserting a 100000-byte blob runs
             // out of room.
             db.exec(QStringLiteral("PRAGMA max_page_count=3; insert into t select randomblob(100000)"));
         },
         "на диске нет места", "(database or disk is full)"},
        {"constraint", [&] { SqliteConnection(file).exec(QStringLiteral("insert into t values (1)")); },
         "нарушает ограничение", "(UNIQUE constraint failed: t.x)"},
        {"query", [&] { SqliteConnection(file).exec(QStringLiteral("select * from nosuchtable")); },
         "ошибка в запросе", "(no such table: nosuchtable)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.fail();
            ADD_FAILURE() << "no error";
        } catch (const SqliteError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.russian))) << e.what();
            EXPECT_TRUE(e.message().endsWith(QString::fromUtf8(c.engine))) << e.what();
        }
    }
}

namespace {
// Runs body as the unprivileged user "nobody" when the tests run as root, who may write anywhere,
// so that folder permissions take effect; returns what body returned.
QString withoutRootPrivileges(const std::function<QString()> &body)
{
    // Without root rights, folder permissions already apply, so the body runs in this process.
    if (::geteuid() != 0)
        return body();
    int channel[2];
    if (::pipe(channel) != 0)
        return QStringLiteral("no pipe");
    // As root, the body runs in a forked child that drops to user and group 65534, and its result
    // comes back through the pipe.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // The group is changed first, because after setuid the process may no longer change it. A
        // failure of either call exits with 2 before the body runs.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const QByteArray result = body().toUtf8();
        // _exit skips exit handlers and test-framework teardown inherited from the parent. Code 0
        // means the whole result was written, and 3 means a short write.
        const ssize_t written = ::write(channel[1], result.constData(), size_t(result.size()));
        ::_exit(written == result.size() ? 0 : 3);
    }
    ::close(channel[1]);
    QByteArray result;
    char buffer[4096];
    // Reads until end of file, which comes when the child exits, because the parent has already
    // closed its own write end.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return QString::fromUtf8(result);
}
}

TEST(DbStartupTest, UnwritableProgramFolderIsReportedAsSuchNotAsADamagedDatabase)
{
    TestHome home;
    { storeSample(TListDBModule(home.path(), TLogger::instance()).connection()); }
    const QString database = TListDBModule::databaseFileIn(home.path());
    // The database bytes before the refused start, used to show that the start left the file
    // untouched.
    const QByteArray before = home.readFile(QStringLiteral("source.db"));
    // The database file itself stays writable for the user; only the folder is not.
    ASSERT_EQ(::chown(QFile::encodeName(database).constData(), 65534, 65534), ::geteuid() == 0 ? 0 : -1);
    // The folder keeps read and search rights but loses write rights for everyone.
    QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
                                           | QFile::ReadGroup | QFile::ExeGroup);

    // Returns "opened", a message marked as damaged, or the AppError text, so the expectations can
    // tell the three outcomes apart.
    const QString message = withoutRootPrivileges([&] {
        try {
            TListDBModule module(home.path(), TLogger::instance());
            return QStringLiteral("opened");
        } catch (const DatabaseDamagedError &e) {
            return QStringLiteral("damaged: ") + e.message();
        } catch (const AppError &e) {
            return e.message();
        }
    });
    // Owner write rights come back before the expectations, whatever they find.
    QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_TRUE(message.startsWith(QStringLiteral("Нет права записи в папку программы"))) << message.toStdString();
    // The system's error text may be in English or Russian, depending on the locale.
    EXPECT_TRUE(message.endsWith(QStringLiteral("(Permission denied)")) || message.contains(QStringLiteral("(Отказано в доступе)")))
        << message.toStdString();
    EXPECT_EQ(home.readFile(QStringLiteral("source.db")), before);
}
