#include "cli_test_support.h"
#include "db_test_support.h"

#include "db/DatabaseBackups.h"
#include "db/ListDeletion.h"
#include "db/ListStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

namespace {
void storeSample(SqliteConnection &db)
{
    TTheList list = sampleList();
    NullProgress progress;
    ListStore(db).saveListToDB(list, QString(), progress);
}

int listsIn(const QString &file)
{
    return DatabaseBackups::listsIn(file);
}

// A program folder whose database holds one list and whose backup.db holds it too (two starts).
void homeWithBackedUpList(const TestHome &home)
{
    { storeSample(TListDBModule(home.path(), TLogger::instance()).connection()); }
    { TListDBModule second(home.path(), TLogger::instance()); }
    ASSERT_EQ(listsIn(TListDBModule::backupFileIn(home.path())), 1);
}

void removeDatabase(const TestHome &home)
{
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(TListDBModule::databaseFileIn(home.path()) + QString::fromLatin1(suffix));
}

struct LossCase
{
    const char *name;
    std::function<void(const TestHome &)> lose;
};

// The ways a database ends up without its lists while the backup still has them.
const std::vector<LossCase> &lossCases()
{
    static const std::vector<LossCase> cases{
        {"empty file", [](const TestHome &home) { removeDatabase(home); home.writeFile(QStringLiteral("source.db"), {}); }},
        {"missing file", [](const TestHome &home) { removeDatabase(home); }},
        {"lists deleted",
         [](const TestHome &home) {
             TListDBModule module(home.path(), TLogger::instance());
             ListDeletion(module.connection()).deleteList(module.connection().scalarInt(QStringLiteral("select max(list_id) from List")));
         }},
    };
    return cases;
}

QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd hh:mm"));
}

QString copyName(const char *time)
{
    return QStringLiteral("source-") + at(time).toString(QStringLiteral("yyyyMMdd-hhmmss-zzz")) + QStringLiteral(".db");
}
}

TEST(DbBackupTest, TwoStartsAfterTheListsWereLostKeepThemInTheBackupAndAdviseTheRestore)
{
    for (const LossCase &loss : lossCases()) {
        SCOPED_TRACE(loss.name);
        TestHome home;
        homeWithBackedUpList(home);
        loss.lose(home);

        TLogger::instance().clearForTesting();
        QString advice;
        {
            TListDBModule first(home.path(), TLogger::instance());
            advice = first.restoreAdvice();
        }
        { TListDBModule second(home.path(), TLogger::instance()); }

        EXPECT_EQ(listsIn(TListDBModule::backupFileIn(home.path())), 1);
        EXPECT_TRUE(advice.contains(QStringLiteral("нет ни одного перечня"))) << advice.toStdString();
        EXPECT_TRUE(advice.contains(QStringLiteral("перечней: 1"))) << advice.toStdString();
        EXPECT_EQ(TLogger::instance().entries().count(advice), 2) << "logged at each start";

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
    home.writeFile(QStringLiteral("source.db"), {});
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
        module.keepDatabaseWithoutLists();
        EXPECT_TRUE(module.restoreAdvice().isEmpty());
    }
    const QStringList kept = QDir(DatabaseBackups(home.path()).folder()).entryList({QStringLiteral("kept-*.db")});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(listsIn(DatabaseBackups(home.path()).folder() + kept.first()), 1);

    TListDBModule next(home.path(), TLogger::instance());
    EXPECT_TRUE(next.restoreAdvice().isEmpty());
    EXPECT_EQ(listsIn(TListDBModule::backupFileIn(home.path())), 0);
}

TEST(DbBackupTest, EachStartAddsADatedCopyAndBackupDbIsTheNewest)
{
    TestHome home;
    homeWithBackedUpList(home);
    for (int start = 0; start < 6; ++start)
        TListDBModule module(home.path(), TLogger::instance());
    const DatabaseBackups backups(home.path());
    // Seven copies taken on one day: the five newest stay.
    const QStringList copies = backups.datedCopies();
    ASSERT_EQ(copies.size(), 5);
    QFile latest(backups.latestFile());
    QFile newest(backups.folder() + copies.first());
    ASSERT_TRUE(latest.open(QIODevice::ReadOnly) && newest.open(QIODevice::ReadOnly));
    EXPECT_EQ(latest.readAll(), newest.readAll());
}

TEST(DbBackupTest, KeepsTheFiveNewestCopiesAndTheNewestOfEachDayOfTheLastWeek)
{
    TestHome home;
    DatabaseBackups backups(home.path());
    { SqliteConnection(TListDBModule::databaseFileIn(home.path())).exec(QStringLiteral("create table List (list_id)")); }
    const char *earlier[] = {"2026-03-01 08:00", "2026-03-02 09:00", "2026-03-04 10:00", "2026-03-04 18:00",
                             "2026-03-05 07:00", "2026-03-05 12:00", "2026-03-08 09:00", "2026-03-08 10:00",
                             "2026-03-09 11:00", "2026-03-09 12:00"};
    for (const char *time : earlier)
        home.writeFile(QStringLiteral("backup/") + copyName(time), "old copy");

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
    const QString empty = home.writeFile(QStringLiteral("other/empty.db"), {});
    { SqliteConnection(empty).exec(QStringLiteral("create table List (list_id)")); }

    DatabaseBackups(home.path()).take(empty, QDateTime::currentDateTime().addSecs(60));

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

    TLogger::instance().clearForTesting();
    TListDBModule module(home.path(), TLogger::instance());

    const QStringList failures = TLogger::instance().entries().filter(QStringLiteral("Резервная копия базы данных не сохранена: "));
    ASSERT_EQ(failures.size(), 1) << TLogger::instance().entries().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(failures.first().contains(QStringLiteral("папку резервных копий"))) << failures.first().toStdString();
    EXPECT_EQ(home.readFile(QStringLiteral("backup.db")), before);
    EXPECT_EQ(module.connection().scalarInt(QStringLiteral("select count(*) from List")), 1);
    EXPECT_TRUE(TLogger::instance().entries().contains(QStringLiteral("Резервное копирование завершено")));
}
