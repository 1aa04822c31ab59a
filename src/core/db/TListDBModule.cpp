#include "TListDBModule.h"

#include "DatabaseDamagedError.h"
#include "DbUpgrade.h"
#include "SqliteFileCopy.h"
#include "app/ProgramSettings.h"
#include "app/TEXEVersionData.h"
#include "app/TLogger.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {
std::unique_ptr<TListDBModule> g_current;

QString connectionString(const QString &fileName)
{
    return QStringLiteral("SQLite; Data Source=") + fileName;
}
}

TListDBModule::TListDBModule(const QString &folder, TLogger &log)
    : m_folder(folder), m_databaseFile(databaseFileIn(folder)), m_log(log)
{
    takeOverOlderDatabase();
    m_log.AddEntry(QStringLiteral("Проверка необходимости резервного копирования базы данных"));
    checkIntegrity();
    backUp();
    compact();
    connect();
    connectClassifier();
}

TListDBModule::~TListDBModule() = default;

void TListDBModule::takeOverOlderDatabase()
{
    const QString older = ProgramSettings(m_folder + QStringLiteral("list.ini")).getDbPath();
    if (older.isEmpty() || QFileInfo::exists(m_databaseFile) || !QFileInfo(older).isFile())
        return;
    if (!isSqliteFile(older))
        throw AppError(QStringLiteral("Файл %1, указанный в параметре dbPath, не является базой данных программы. "
                                      "Исправьте параметр dbPath в list.ini.")
                           .arg(older));
    copyDatabaseFile(older, m_databaseFile);
}

void TListDBModule::checkIntegrity()
{
    if (!QFileInfo::exists(m_databaseFile))
        return;
    QString result;
    try {
        SqliteConnection check(m_databaseFile, SqliteConnection::Mode::ReadWrite);
        auto statement = check.prepare(QStringLiteral("PRAGMA quick_check"));
        if (statement->next())
            result = statement->text(0);
    } catch (const AppError &e) {
        result = e.message();
    }
    if (result == QStringLiteral("ok"))
        return;
    const bool backupAvailable = QFileInfo::exists(backupFileIn(m_folder));
    QString message = QStringLiteral("База данных %1 повреждена (%2).").arg(m_databaseFile, result);
    message += backupAvailable
        ? QStringLiteral(" Резервная копия %1 не изменена, базу данных можно восстановить из неё.").arg(backupFileIn(m_folder))
        : QStringLiteral(" Резервной копии базы данных нет.");
    m_log.AddEntry(message);
    throw DatabaseDamagedError(message, backupAvailable);
}

void TListDBModule::backUp()
{
    m_log.AddEntry(QStringLiteral("Резервное копирование базы данных предыдущей версии"));
    if (QFileInfo::exists(m_databaseFile)) {
        try {
            copyDatabaseFile(m_databaseFile, backupFileIn(m_folder));
        } catch (const AppError &) {
            // A failed backup does not stop the program; the previous backup stays as it was.
        }
    }
    ProgramSettings(m_folder + QStringLiteral("list.ini")).setDbVersion(programVersion());
    m_log.AddEntry(QStringLiteral("Резервное копирование завершено"));
}

void TListDBModule::compact()
{
    m_lock = std::make_unique<DbFileLock>(m_folder + QStringLiteral("source.lock"));
    if (QFileInfo::exists(m_databaseFile) && m_lock->tryExclusive(10, 100)) {
        m_log.AddEntry(QStringLiteral("БД свободна, производим сжатие и восстановление"));
        try {
            SqliteConnection(m_databaseFile, SqliteConnection::Mode::ReadWrite).exec(QStringLiteral("VACUUM"));
            m_log.AddEntry(QStringLiteral("Ремонт БД произведен!"));
        } catch (const AppError &) {
            // An uncompacted database works as well; compaction is only housekeeping.
        }
    }
    m_lock->shared();
}

void TListDBModule::connect()
{
    m_log.AddEntry(QStringLiteral("ConnectionString (") + connectionString(m_databaseFile) + QLatin1Char(')'));
    m_connection = std::make_unique<SqliteConnection>(m_databaseFile);
    m_connection->exec(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=OFF"));
    DbUpgrade(*m_connection, m_log).reorganize();
}

void TListDBModule::connectClassifier()
{
    const QString classifFile = m_folder + QStringLiteral("classif.db");
    m_log.AddEntry(QStringLiteral("Установка соединения с БД классификаторов"));
    m_log.AddEntry(QStringLiteral("ConnectionString (") + connectionString(classifFile) + QLatin1Char(')'));
    m_classif = std::make_unique<SqliteConnection>(classifFile);
    m_classif->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS OKPDTR (kod TEXT, name TEXT)"));
}

QString TListDBModule::okpdtrName(const QString &kod)
{
    SqliteStatement &query = m_classif->cached(QStringLiteral("SELECT OKPDTR.name FROM OKPDTR where kod=:kod"));
    query.bind(":kod", kod);
    const QString name = query.next() ? query.text(0) : QString();
    query.reset();
    return name;
}

void TListDBModule::openCurrent(const QString &folder)
{
    g_current.reset();
    g_current = std::make_unique<TListDBModule>(folder, TLogger::instance());
}

TListDBModule &TListDBModule::current()
{
    if (!g_current)
        throw AppError(QStringLiteral("Соединение с базой данных не установлено"));
    return *g_current;
}

QString TListDBModule::restoreFromBackup(const QString &folder)
{
    const QString database = databaseFileIn(folder);
    const QString backup = backupFileIn(folder);
    if (!QFileInfo::exists(backup))
        throw AppError(QStringLiteral("Резервной копии базы данных %1 нет").arg(backup));
    const QString damaged = folder + QStringLiteral("source.damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")) + QStringLiteral(".db");
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(database + suffix) && !QFile::rename(database + suffix, damaged + suffix))
            throw AppError(QStringLiteral("Не удалось переименовать повреждённый файл %1").arg(database + suffix));
    }
    copyDatabaseFile(backup, database);
    return damaged;
}
