/*
 * Tests how the database module keeps backups across program starts: backup.db in the program
 * folder, dated copies in its backup folder, copies kept before risky commands, and the advice to
 * restore when the database has lost its lists. Each test builds a fresh TestHome and usually
 * starts TListDBModule twice so that backup.db holds one list. It then damages, changes or
 * restarts the database and checks the files DatabaseBackups reports. Most starts are scoped
 * blocks, so each module is destroyed before the next one opens the same folder. Some tests drive
 * the command-line program through runCli instead of the module.
 */
#include "cli_test_support.h"
#include "db_test_support.h"

#include "app/AppError.h"
#include "db/DatabaseBackups.h"
#include "db/ListDeletion.h"
#include "db/ListStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <sys/stat.h>

namespace {
// Saves sampleList into the given connection with an empty second argument and no progress
// reporting; the list counts checked below rely on it adding one list.
void storeSample(SqliteConnection &db)
{
    TTheList list = sampleList();
    NullProgress progress;
    ListStore(db).saveListToDB(list, QString(), progress);
}

// Counts the lists in any database file, whether backup.db or a copy in the backup folder.
int listsIn(const QString &file)
{
    return DatabaseBackups::listsIn(file);
}

// A program folder whose database holds one list and whose backup.db holds it too (two starts).
void homeWithBackedUpList(const TestHome &home)
{
    { storeSample(TListDBModule(home.path(), TLogger::instance()).connection()); }
    { TListDBModule second(home.path(), TLogger::instance()); }
    // Checked after the second start; the tests that call this helper take this one-list backup.db
    // as their starting state. ASSERT_EQ returns only from this helper on failure, not from the
    // calling test.
    ASSERT_EQ(listsIn(TListDBModule::backupFileIn(home.path())), 1);
}

// Removes the database together with its SQLite write-ahead log and shared-memory files, so
// nothing of the old database stays where the next start opens it.
void removeDatabase(const TestHome &home)
{
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(TListDBModule::databaseFileIn(home.path()) + QString::fromLatin1(suffix));
}

// A named way of losing the lists; name feeds SCOPED_TRACE so a failure shows which loss it came
// from.
struct LossCase
{
    const char *name;
    std::function<void(const TestHome &)> lose;
};

// The ways a database ends up without its lists while the backup still has them.
const std::vector<LossCase> &lossCases()
{
    // Built once and reused for the whole run. The three cases are an empty source.db, no database
    // file at all, and a database whose list was deleted through ListDeletion, while the backup
    // still holds it each time.
    static const std::vector<LossCase> cases{
        {"empty file", [](const TestHome &home) { removeDatabase(home); home.writeFile(QStringLiteral("source.db"), {}); }},
        {"missing file", [](const TestHome &home) { removeDatabase(home); }},
        {"lists deleted",
         [](const TestHome &home) {
             TListDBModule module(home.path(), TLogger::instance());
             // max(list_id) picks the single list stored by homeWithBackedUpList.
             ListDeletion(module.connection()).deleteList(module.connection().scalarInt(QStringLiteral("select max(list_id) from List")));
         }},
    };
    return cases;
}

// Opens the file read-only so reading a copy never changes it; returns the first row's name, or an
// empty string when List has no rows.
QString listNameIn(const QString &databaseFile)
{
    SqliteConnection database(databaseFile, SqliteConnection::Mode::ReadOnly);
    auto statement = database.prepare(QStringLiteral("select name from List"));
    return statement->next() ? statement->text(0) : QString();
}

// Parses minute-precision test times such as "2026-03-10 09:00"; seconds and milliseconds come out
// as zero.
QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd hh:mm"));
}

// Names a dated copy the way the backup folder is expected to hold it: "2026-03-10 09:00" becomes
// "source-20260310-090000-000.db".
QString copyName(const char *time)
{
    return QStringLiteral("source-") + at(time).toString(QStringLiteral("yyyyMMdd-hhmmss-zzz")) + QStringLiteral(".db");
}
}

TEST(DbBackupTest, TwoStartsAfterTheListsWereLostKeepThemInTheBackupAndAdviseTheRestore)
{
    // Each loss runs in its own TestHome, so the cases share no files.
    for (const LossCase &loss : lossCases()) {
        SCOPED_TRACE(loss.name);
        TestHome home;
        homeWithBackedUpList(home);
        loss.lose(home);

        // Cleared so that the count of advice entries below covers only these two starts.
        TLogger::instance().clearForTesting();
        QString advice;
        {
            TListDBModule first(home.path(), TLogger::instance());
            // Read inside the scope so the module is closed before the second start opens the same
            // folder.
            advice = first.restoreAdvice();
        }
        { TListDBModule second(home.path(), TLogger::instance()); }

        // Neither start may replace backup.db with the database that lost its lists.
        EXPECT_EQ(listsIn(TListDBModule::backupFileIn(home.path())), 1);
        EXPECT_TRUE(advice.contains(QStringLiteral("нет ни одного перечня"))) << advice.toStdString();
        EXPECT_TRUE(advice.contains(QStringLiteral("перечней: 1"))) << advice.toStdString();
        // The same advice text is logged once per start, so two starts give two entries.
        EXPECT_EQ(TLogger::instance().entries().count(advice), 2) << "logged at each start";

        // restoreFromBackup is static and works on the folder while no module is open. The module
        // opened after it finds the sample list's two work periods back and gives no advice.
        TListDBModule::restoreFromBackup(home.path());
        TListDBModule restored(home.path(), TLogger::instance());
        EXPECT_EQ(restored.connection().scalarInt(QStringLiteral("select count(*) from WorkPeriod")), 2);
        EXPECT_TRUE(restored.restoreAdvice().isEmpty());
    }
}

TEST(DbBackupTest, TalvenCliTellsOnStderrThatTheBackupHoldsTheLostLists)
{
    TestHome home;
    homeWithBackedUpList(home);
    // An empty source.db stands for the lost database, as in the first loss case.
    home.writeFile(QStringLiteral("source.db"), {});
    // Run twice so the second run meets the state the first left behind; the advice must come each
    // time on stderr while the command itself still succeeds.
    for (int run = 0; run < 2; ++run) {
        const CliRun lists = runCli(home.path(), {QStringLiteral("lists")});
        EXPECT_EQ(lists.exitCode, 0) << lists.err.toStdString();
        EXPECT_TRUE(lists.err.contains(QStringLiteral("нет ни одного перечня"))) << lists.err.toStdString();
        EXPECT_TRUE(lists.err.contains(QStringLiteral("оконная программа"))) << lists.err.toStdString();
    }
    EXPECT_EQ(listsIn(TListDBModule::backupFileIn(home.path())), 1);
}

TEST(DbBackupTest, GoingOnWithoutTheListsKeepsTheirCopyAndEndsTheAdvice)
{
    TestHome home;
    homeWithBackedUpList(home);
    home.writeFile(QStringLiteral("source.db"), {});
    {
        TListDBModule module(home.path(), TLogger::instance());
        ASSERT_FALSE(module.restoreAdvice().isEmpty());
        // After keepDatabaseWithoutLists the advice ends within the same module, and the database
        // that held the list survives as a kept-*.db file in the backup folder.
        module.keepDatabaseWithoutLists();
        EXPECT_TRUE(module.restoreAdvice().isEmpty());
    }
    const QStringList kept = QDir(DatabaseBackups(home.path()).folder()).entryList({QStringLiteral("kept-*.db")});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(listsIn(DatabaseBackups(home.path()).folder() + kept.first()), 1);

    // On the next start no advice comes, and backup.db may now take the list-less database: it
    // holds zero lists.
    TListDBModule next(home.path(), TLogger::instance());
    EXPECT_TRUE(next.restoreAdvice().isEmpty());
    EXPECT_EQ(listsIn(TListDBModule::backupFileIn(home.path())), 0);
}

TEST(DbBackupTest, EachStartAfterAChangeAddsADatedCopyAndBackupDbIsTheNewest)
{
    TestHome home;
    homeWithBackedUpList(home);
    // Six starts, each appending a dot to every list name, so each following start finds a change
    // since the newest copy.
    for (int start = 0; start < 6; ++start) {
        TListDBModule module(home.path(), TLogger::instance());
        module.connection().exec(QStringLiteral("update List set name = name || '.'"));
    }
    { TListDBModule last(home.path(), TLogger::instance()); }
    const DatabaseBackups backups(home.path());
    // Eight copies taken on one day: the five newest stay.
    const QStringList copies = backups.datedCopies();
    ASSERT_EQ(copies.size(), 5);
    QFile latest(backups.latestFile());
    // datedCopies lists the newest first, so first() is the copy backup.db must equal byte for
    // byte.
    QFile newest(backups.folder() + copies.first());
    ASSERT_TRUE(latest.open(QIODevice::ReadOnly) && newest.open(QIODevice::ReadOnly));
    EXPECT_EQ(latest.readAll(), newest.readAll());
}

// Copying a large database at every start costs seconds; a database that is as it was when the
// newest copy was taken is not copied again. A change still in the write-ahead log of a running
// program counts as a change.
TEST(DbBackupTest, AStartCopiesTheDatabaseOnlyWhenItChangedSinceTheNewestCopy)
{
    TestHome home;
    homeWithBackedUpList(home);
    DatabaseBackups backups(home.path());
    const QString database = TListDBModule::databaseFileIn(home.path());
    // File times are trusted only when the change lies well before the moment the state is noted.
    const QDateTime later = QDateTime::currentDateTime().addSecs(3600);
    // take returns whether it made a copy; as the naming test shows, the copy is named by the
    // moment passed in.
    EXPECT_TRUE(backups.take(database, later));
    const int copies = backups.datedCopies().size();

    // A minute later with no change in between, so no copy is made.
    EXPECT_FALSE(backups.take(database, later.addSecs(60)));
    { TListDBModule startedAndClosed(home.path(), TLogger::instance()); }
    EXPECT_FALSE(backups.take(database, later.addSecs(120))) << "a start without a change changes nothing";
    EXPECT_EQ(backups.datedCopies().size(), copies);

    // This module stays open, so its update may still sit in the write-ahead log when take reads
    // the database.
    TListDBModule running(home.path(), TLogger::instance());
    running.connection().exec(QStringLiteral("update List set name = 'Изменено'"));
    EXPECT_TRUE(backups.take(database, later.addSecs(180)));
    ASSERT_EQ(backups.datedCopies().size(), copies + 1);
    // The newest copy carries the name written by the open module, so the copy includes what that
    // module wrote.
    EXPECT_EQ(listNameIn(backups.folder() + backups.datedCopies().first()), QStringLiteral("Изменено"));
}

TEST(DbBackupTest, KeepsTheFiveNewestCopiesAndTheNewestOfEachDayOfTheLastWeek)
{
    TestHome home;
    DatabaseBackups backups(home.path());
    { SqliteConnection(TListDBModule::databaseFileIn(home.path())).exec(QStringLiteral("create table List (list_id)")); }
    const char *earlier[] = {"2026-03-01 08:00", "2026-03-02 09:00", "2026-03-04 10:00", "2026-03-04 18:00",
                             "2026-03-05 07:00", "2026-03-05 12:00", "2026-03-08 09:00", "2026-03-08 10:00",
                             "2026-03-09 11:00", "2026-03-09 12:00"};
    // Ten older copies are written straight into backup/ under dated names; their contents are
    // plain text, not databases.
    for (const char *time : earlier)
        home.writeFile(QStringLiteral("backup/") + copyName(time), "old copy");

    // Worked through: the newest five are the new 03-10 copy and both copies of 03-09 and of
    // 03-08. The week back from 03-10 09:00 begins at 03-03 09:00, so of the rest 03-05 keeps
    // 12:00 and 03-04 keeps 18:00. The copies 03-05 07:00, 03-04 10:00, 03-02 and 03-01 go.
    backups.take(TListDBModule::databaseFileIn(home.path()), at("2026-03-10 09:00"));

    EXPECT_EQ(backups.datedCopies(),
              (QStringList{copyName("2026-03-10 09:00"), copyName("2026-03-09 12:00"), copyName("2026-03-09 11:00"),
                           copyName("2026-03-08 10:00"), copyName("2026-03-08 09:00"), // the five newest
                           copyName("2026-03-05 12:00"), copyName("2026-03-04 18:00")}))  // newest of days in the week
        << "03-02 and 03-01 are older than a week; the earlier copies of a day go";
}

TEST(DbBackupTest, ACopyWithoutListsNeverReplacesBackupDbHoldingLists)
{
    TestHome home;
    homeWithBackedUpList(home);
    const QByteArray withLists = home.readFile(QStringLiteral("backup.db"));
    // writeFile returns the created path; the file starts empty and gets a List table with no rows
    // on the next line.
    const QString empty = home.writeFile(QStringLiteral("other/empty.db"), {});
    { SqliteConnection(empty).exec(QStringLiteral("create table List (list_id)")); }

    DatabaseBackups(home.path()).take(empty, QDateTime::currentDateTime().addSecs(60));

    // backup.db keeps its list-holding bytes even though the newest dated copy has no lists.
    EXPECT_EQ(home.readFile(QStringLiteral("backup.db")), withLists);
    EXPECT_EQ(listsIn(DatabaseBackups(home.path()).folder() + DatabaseBackups(home.path()).datedCopies().first()), 0)
        << "the copy itself is still kept";
}

TEST(DbBackupTest, AFailedBackupIsLoggedAndTheProgramWorksOn)
{
    TestHome home;
    homeWithBackedUpList(home);
    const QByteArray before = home.readFile(QStringLiteral("backup.db"));
    // A file where the backup folder should be: no copy can be written there.
    QDir(DatabaseBackups(home.path()).folder()).removeRecursively();
    home.writeFile(QStringLiteral("backup"), "not a folder");

    // Cleared so that exactly one failure entry can come from this start.
    TLogger::instance().clearForTesting();
    TListDBModule module(home.path(), TLogger::instance());

    // Filtered by the fixed prefix of the failure message; the rest of the entry names the cause.
    const QStringList failures = TLogger::instance().entries().filter(QStringLiteral("Резервная копия базы данных не сохранена: "));
    ASSERT_EQ(failures.size(), 1) << TLogger::instance().entries().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(failures.first().contains(QStringLiteral("папку резервных копий"))) << failures.first().toStdString();
    // The start carries on: backup.db is untouched, the database still holds its list, and the
    // backup step still logs that it finished.
    EXPECT_EQ(home.readFile(QStringLiteral("backup.db")), before);
    EXPECT_EQ(module.connection().scalarInt(QStringLiteral("select count(*) from List")), 1);
    EXPECT_TRUE(TLogger::instance().entries().contains(QStringLiteral("Резервное копирование завершено")));
}

namespace {
// The program folder's backup files (backup.db and those in backup/) that hold the list.
QStringList backupsHolding(const QString &home, int listId)
{
    // Reads backup.db first, then every .db file in backup/, each opened read-only, and returns
    // the file names of those holding a List row with listId, in that order.
    const DatabaseBackups backups(home);
    QStringList files{backups.latestFile()};
    for (const QString &name : QDir(backups.folder()).entryList({QStringLiteral("*.db")}, QDir::Files))
        files << backups.folder() + name;
    QStringList holding;
    for (const QString &file : files) {
        SqliteConnection copy(file, SqliteConnection::Mode::ReadOnly);
        auto statement = copy.prepare(QStringLiteral("select count(*) from List where list_id=?"));
        statement->bind(1, listId);
        if (statement->firstInt(0) > 0)
            holding << QFileInfo(file).fileName();
    }
    return holding;
}

// Returns the file's inode number, or 0 when stat fails; two names with one inode are one stored
// file.
ino_t inodeOf(const QString &file)
{
    struct stat info {};
    return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? info.st_ino : 0;
}
}

// A list deleted and then five starts, each after some work: the rolling copies all come after
// the deletion, and only the copy kept before the command still holds the list.
TEST(DbBackupTest, TheCopyKeptBeforeDeletingAListOutlivesTheStartsAfterIt)
{
    TestHome home;
    // Set from the second saved list's id, which saveListToDB fills in.
    int deleted = -1;
    {
        TListDBModule module(home.path(), TLogger::instance());
        storeSample(module.connection());
        TTheList other = sampleList();
        other.year = QStringLiteral("2024");
        NullProgress progress;
        ListStore(module.connection()).saveListToDB(other, QString(), progress);
        deleted = other.list_id;
    }
    // The deletion goes through the command-line program, which keeps a copy before running the
    // command.
    const CliRun run = runCli(home.path(), {QStringLiteral("delete-list"), QStringLiteral("--list"), QString::number(deleted)});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Five starts with a change each, so the five dated copies kept all come from after the
    // deletion.
    for (int start = 0; start < 5; ++start) {
        TListDBModule module(home.path(), TLogger::instance());
        module.connection().exec(QStringLiteral("update List set name = name || '.'"));
    }
    { TListDBModule last(home.path(), TLogger::instance()); }

    const DatabaseBackups backups(home.path());
    const QStringList before = backups.copiesBeforeCommands();
    ASSERT_EQ(before.size(), 1);
    EXPECT_TRUE(before.first().startsWith(QStringLiteral("before-delete-list-"))) << before.first().toStdString();
    // Only the copy kept before the command holds the deleted list; neither backup.db nor any
    // dated copy does.
    EXPECT_EQ(backupsHolding(home.path(), deleted), before);
    EXPECT_FALSE(backups.datedCopies().contains(before.first()));
    EXPECT_EQ(backups.datedCopies().size(), 5);
}

// Nothing changed since the newest copy: the copy kept before a command is that copy under a
// second name. After a change it is a copy of its own; either is removed a week later.
TEST(DbBackupTest, ACopyBeforeACommandIsStoredOnceAndKeptForAWeek)
{
    TestHome home;
    homeWithBackedUpList(home);
    DatabaseBackups backups(home.path());
    const QString database = TListDBModule::databaseFileIn(home.path());
    const QDateTime later = QDateTime::currentDateTime().addSecs(3600);
    // A first copy at a moment an hour ahead, so the file times lie well before it.
    backups.take(database, later);

    // keepBefore returns the path of the copy kept before the named command.
    const QString unchanged = backups.keepBefore(database, QStringLiteral("delete-list"), later.addSecs(60));
    // Same inode: the database is unchanged since the newest dated copy, so that copy is stored
    // under a second name rather than written again.
    EXPECT_EQ(inodeOf(unchanged), inodeOf(backups.folder() + backups.datedCopies().first()));

    { TListDBModule(home.path(), TLogger::instance()).connection().exec(QStringLiteral("update List set name = 'Изменено'")); }
    // After the change the copy is a separate file holding the new name.
    const QString changed = backups.keepBefore(database, QStringLiteral("new-period"), later.addSecs(120));
    EXPECT_NE(inodeOf(changed), inodeOf(unchanged));
    EXPECT_EQ(listNameIn(changed), QStringLiteral("Изменено"));

    // Six days on, both before-command copies stay, newest first; eight days on, both are gone.
    backups.take(database, later.addDays(6));
    EXPECT_EQ(backups.copiesBeforeCommands(), (QStringList{QFileInfo(changed).fileName(), QFileInfo(unchanged).fileName()}));
    backups.take(database, later.addDays(8));
    EXPECT_EQ(backups.copiesBeforeCommands(), QStringList());
}

// When no copy can be kept (here: a file stands where the backup folder belongs) a risky command
// is refused with the reason and changes nothing.
TEST(DbBackupTest, ARiskyCommandIsRefusedWhenNoCopyCanBeKept)
{
    // Each case pairs the command name expected in the message with the in-process call that must
    // be refused.
    struct Case
    {
        const char *command;
        std::function<void(SqliteConnection &, const TTheList &)> run;
    };
    const Case cases[] = {
        {"Удалить Перечень", [](SqliteConnection &db, const TTheList &list) { ListDeletion(db).deleteList(list.list_id); }},
        {"Удалить подразделение",
         [](SqliteConnection &db, const TTheList &list) { ListDeletion(db).deleteSubdivision(list.subdiv.front().subdiv_id); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        TestHome home;
        TTheList list = sampleList();
        NullProgress progress;
        { ListStore(TListDBModule(home.path(), TLogger::instance()).connection()).saveListToDB(list, QString(), progress); }
        // The module stays open for the case while the backup folder is made impossible to create.
        TListDBModule module(home.path(), TLogger::instance());
        QDir(DatabaseBackups(home.path()).folder()).removeRecursively();
        home.writeFile(QStringLiteral("backup"), "not a folder");
        // Counted before the attempt so the check afterwards can show that nothing was removed.
        const int subdivisions = module.connection().scalarInt(QStringLiteral("select count(*) from Subdivision"));

        // A return without AppError means the command ran without a copy, which fails the test.
        try {
            c.run(module.connection(), list);
            ADD_FAILURE() << "carried out without a copy";
        } catch (const AppError &e) {
            // The message gives the command's name, then the reason in parentheses, starting with
            // the failure to create the folder.
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Команда «%1» не выполнена: перед ней не удалось сохранить "
                                                              "резервную копию базы данных (Не удалось создать папку резервных копий")
                                                   .arg(QString::fromUtf8(c.command))))
                << e.what();
        }
        EXPECT_EQ(module.connection().scalarInt(QStringLiteral("select count(*) from List")), 1);
        EXPECT_EQ(module.connection().scalarInt(QStringLiteral("select count(*) from Subdivision")), subdivisions);
    }
}

// The disk fills up as the copy is written: delete-list says why and the list stays.
TEST(DbBackupTest, DeleteListOnAFullDiskIsRefusedAndTheListStays)
{
    TestHome home;
    homeWithBackedUpList(home);
    // A first CLI run lets the program folder get its data files before the full-disk run.
    ASSERT_EQ(runCli(home.path(), {QStringLiteral("lists")}).exitCode, 0) << "the program folder gets its data files";
    const qint64 databaseSize = QFileInfo(TListDBModule::databaseFileIn(home.path())).size();

    // The disk limit is half the database's size, too little for the copy to be written.
    const CliRun run = runCliOnFullDisk(home.path(), {QStringLiteral("delete-list"), QStringLiteral("--list"), QStringLiteral("1")},
                                        databaseSize / 2);

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Команда «Удалить Перечень» не выполнена"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("ошибка чтения или записи файла базы данных на диске"))) << run.err.toStdString();
    // lists prints one line per list, so one line means the list survived.
    EXPECT_EQ(runCli(home.path(), {QStringLiteral("lists")}).out.count(QLatin1Char('\n')), 1);
}
