#include "db_test_support.h"

#include "app/IniFile.h"
#include "app/TEXEVersionData.h"
#include "db/DatabaseDamagedError.h"
#include "db/DbSchema.h"
#include "db/ListStore.h"

#include <QFile>

namespace {
const QStringList &logLines()
{
    return TLogger::instance().entries();
}

QStringList schemaOf(SqliteConnection &db)
{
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
}

TEST_F(DbTest, NewDatabaseGetsEveryTableAndIndexAndTheStartUpLinesInOrder)
{
    for (const DbSchema::Table &table : DbSchema::tables())
        EXPECT_TRUE(db().tableExists(QString::fromLatin1(table.name))) << table.name;
    EXPECT_EQ(count(QStringLiteral("select count(*) from sqlite_master where type='index' and name not like 'sqlite_%'")), 17);
    EXPECT_TRUE(db().columnExists(QStringLiteral("WorkPeriod"), QStringLiteral("add_stag")));
    EXPECT_FALSE(db().columnExists(QStringLiteral("WorkPeriod"), QStringLiteral("village")));
    EXPECT_TRUE(m_module->classifConnection().tableExists(QStringLiteral("OKPDTR")));

    const QStringList &lines = logLines();
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines.mid(0, 3), (QStringList{QStringLiteral("Проверка необходимости резервного копирования базы данных"),
                                            QStringLiteral("Резервное копирование базы данных предыдущей версии"),
                                            QStringLiteral("Резервное копирование завершено")}));
    EXPECT_TRUE(lines.at(3).startsWith(QStringLiteral("ConnectionString (")));
    EXPECT_EQ(lines.mid(lines.size() - 2, 1), QStringList{QStringLiteral("Установка соединения с БД классификаторов")});
    // Nothing to compact before the file exists.
    EXPECT_FALSE(lines.contains(QStringLiteral("БД свободна, производим сжатие и восстановление")));
    EXPECT_EQ(lines.filter(QStringLiteral("Изменения БД, проверить ")).size(),
              static_cast<qsizetype>(DbSchema::upgradeSteps().size()));
    EXPECT_FALSE(lines.contains(QStringLiteral("- Вносятся изменения в БД")));
}

TEST_F(DbTest, SecondStartCompactsBacksUpAndChangesNothing)
{
    storeSample(db());
    const QStringList schemaBefore = schemaOf(db());
    reopen();

    EXPECT_EQ(schemaOf(db()), schemaBefore);
    const QStringList &lines = logLines();
    const qsizetype compaction = lines.indexOf(QStringLiteral("БД свободна, производим сжатие и восстановление"));
    ASSERT_GE(compaction, 0);
    EXPECT_EQ(lines.at(compaction - 1), QStringLiteral("Резервное копирование завершено"));
    EXPECT_EQ(lines.at(compaction + 1), QStringLiteral("Ремонт БД произведен!"));
    EXPECT_TRUE(lines.at(compaction + 2).startsWith(QStringLiteral("ConnectionString (")));
    EXPECT_TRUE(lines.filter(QStringLiteral("создание таблицы")).isEmpty());
    // A present column whose step has both a size and a clause is checked without naming it.
    EXPECT_TRUE(lines.contains(QStringLiteral("Изменения БД, проверить ")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Изменения БД, проверить размер поля byNameList_type")));
    EXPECT_FALSE(lines.contains(QStringLiteral("- Вносятся изменения в БД")));

    SqliteConnection backup(TListDBModule::backupFileIn(m_home.path()), SqliteConnection::Mode::ReadOnly);
    EXPECT_EQ(backup.scalarInt(QStringLiteral("select count(*) from Employee")), 1);
    EXPECT_EQ(IniFile(m_home.path() + QStringLiteral("list.ini")).readString(QStringLiteral("backup"), QStringLiteral("dbversion"), {}),
              programVersion());
}

TEST_F(DbTest, AnotherRunningCopyPreventsCompaction)
{
    TLogger::instance().clearForTesting();
    TListDBModule second(m_home.path(), TLogger::instance());
    EXPECT_FALSE(logLines().contains(QStringLiteral("БД свободна, производим сжатие и восстановление")));
    EXPECT_EQ(second.connection().scalarInt(QStringLiteral("select count(*) from List")), 0);
}

TEST(DbStartupTest, OlderDatabaseGetsItsMissingColumnsAndVillageBasisRows)
{
    TestHome home;
    {
        SqliteConnection old(TListDBModule::databaseFileIn(home.path()));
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
    TListDBModule module(home.path(), TLogger::instance());
    SqliteConnection &db = module.connection();

    const QStringList &lines = logLines();
    const qsizetype group = lines.indexOf(QStringLiteral("Изменения БД для версии 1.4"));
    ASSERT_GE(group, 0);
    EXPECT_EQ(lines.mid(group, 7),
              (QStringList{QStringLiteral("Изменения БД для версии 1.4"), QStringLiteral("Изменения БД, проверить наличие поля comment"),
                           QStringLiteral("- Вносятся изменения в БД"), QStringLiteral("- Внесение изменения в БД завершено"),
                           QStringLiteral("Изменения БД, проверить наличие поля attDate"),
                           QStringLiteral("- Вносятся изменения в БД"), QStringLiteral("- Внесение изменения в БД завершено")}));
    // Present columns: a type step and a size step only log their check.
    EXPECT_TRUE(lines.contains(QStringLiteral("Изменения БД, проверить тип поля post")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Изменения БД, проверить тип поля village")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Изменения БД, создание таблицы Subdivision")));

    EXPECT_FALSE(db.columnExists(QStringLiteral("WorkPeriod"), QStringLiteral("village")));
    auto basis = db.prepare(QStringLiteral("select period_id, name from PrivilegeBasis order by period_id, privBasis_id"));
    QStringList rows;
    while (basis->next())
        rows << basis->text(0) + QLatin1Char(' ') + basis->text(1);
    EXPECT_EQ(rows, (QStringList{QStringLiteral("1 СЕЛО"), QStringLiteral("2 27-1"), QStringLiteral("3 СЕЛО")}));
    EXPECT_EQ(db.scalarInt(QStringLiteral("select fired from Employee")), 0);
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
    const QByteArray backupBefore = home.readFile(QStringLiteral("backup.db"));
    home.writeFile(QStringLiteral("source.db"), QByteArray(8192, 'x'));

    try {
        TListDBModule damaged(home.path(), TLogger::instance());
        FAIL() << "a damaged database must not open";
    } catch (const DatabaseDamagedError &e) {
        EXPECT_TRUE(e.backupAvailable());
        EXPECT_TRUE(e.message().contains(QStringLiteral("повреждена"))) << e.what();
    }
    EXPECT_EQ(home.readFile(QStringLiteral("backup.db")), backupBefore);

    const QString kept = TListDBModule::restoreFromBackup(home.path());
    EXPECT_EQ(QFile(kept).size(), 8192);
    TListDBModule restored(home.path(), TLogger::instance());
    EXPECT_EQ(restored.connection().scalarInt(QStringLiteral("select count(*) from WorkPeriod")), 2);
}

TEST(DbStartupTest, DbPathTakesOverAnOlderDatabaseOnlyWhenThereIsNone)
{
    TestHome older;
    { storeSample(TListDBModule(older.path(), TLogger::instance()).connection()); }
    const QString olderFile = TListDBModule::databaseFileIn(older.path());

    TestHome home;
    IniFile(home.path() + QStringLiteral("list.ini")).writeString(QStringLiteral("common"), QStringLiteral("dbPath"), olderFile);
    {
        TListDBModule module(home.path(), TLogger::instance());
        EXPECT_EQ(module.connection().scalarInt(QStringLiteral("select count(*) from List")), 1);
        module.connection().exec(QStringLiteral("delete from List"));
    }
    // With source.db present the setting changes nothing.
    TListDBModule again(home.path(), TLogger::instance());
    EXPECT_EQ(again.connection().scalarInt(QStringLiteral("select count(*) from List")), 0);
}

TEST(DbStartupTest, DbPathNamingAFileOfAnotherKindIsAClearError)
{
    TestHome home;
    const QString foreign = home.writeFile(QStringLiteral("old/source.mdb"), QByteArray("Standard Jet DB"));
    IniFile(home.path() + QStringLiteral("list.ini")).writeString(QStringLiteral("common"), QStringLiteral("dbPath"), foreign);
    try {
        TListDBModule module(home.path(), TLogger::instance());
        FAIL() << "a foreign file must not be taken over";
    } catch (const AppError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("dbPath"))) << e.what();
    }
    EXPECT_FALSE(QFile::exists(TListDBModule::databaseFileIn(home.path())));
}
