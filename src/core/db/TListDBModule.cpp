/*
 * Opens a program folder's two databases and runs the start-up steps before handing out
 * connections. A working module runs these steps in order: the write check, take-over of an older
 * database, the integrity check, the lost-list check, the backup and compaction; it then connects
 * source.db and classif.db. A view-only module only takes the lock shared and opens both databases
 * read-only. m_lock keeps the DbFileLock for the module's life, left shared after start-up. Risky
 * commands on the working connection go through keepCopyBefore, while on a view-only connection
 * they are refused.
 */
#include "TListDBModule.h"

#include "DatabaseBackups.h"
#include "DatabaseDamagedError.h"
#include "DbUpgrade.h"
#include "ProfessionsTable.h"
#include "SqliteError.h"
#include "SqliteFileCopy.h"
#include "app/ProgramDir.h"
#include "app/ProgramSettings.h"
#include "app/TEXEVersionData.h"
#include "app/TLogger.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {
// SQLite reuses free pages itself; rewriting the whole file pays only when much of it is free.
bool needsCompaction(SqliteConnection &database)
{
    // Example: 30 free pages out of 100 give 120 > 100, so the file is compacted. 25 free pages
    // out of 100 give 100, which is not more than 100, so it is not.
    const int freePages = database.scalarInt(QStringLiteral("PRAGMA freelist_count"));
    return freePages * 4 > database.scalarInt(QStringLiteral("PRAGMA page_count"));
}

QString connectionString(const QString &fileName)
{
    // Used only for log lines; no connection is opened from this text.
    return QStringLiteral("SQLite; Data Source=") + fileName;
}
}

TListDBModule::TListDBModule(const QString &folder, TLogger &log, FolderAccess access)
    : m_folder(folder), m_databaseFile(databaseFileIn(folder)), m_log(log), m_access(access)
{
    // viewOnly() reads m_access, which the initializer list has already set before this body runs.
    if (viewOnly())
        openToView();
    else
        openForWork();
}

TListDBModule::~TListDBModule() = default;

void TListDBModule::openForWork()
{
    // The order matters. The folder must be writable before anything creates files. An older
    // database must be copied in before it is checked. The check must pass before a damaged file
    // could be copied into the kept copies. Compaction runs before this module's own long-lived
    // connection exists.
    checkFolderWritable();
    takeOverOlderDatabase();
    m_log.AddEntry(QStringLiteral("Проверка необходимости резервного копирования базы данных"));
    checkIntegrity();
    checkForLostLists();
    backUp();
    compact();
    connect();
    connectClassifier();
}

// The working copy has taken over, checked, backed up, compacted and upgraded the database at its
// start; this copy only reads what is there.
void TListDBModule::openToView()
{
    m_log.AddEntry(QStringLiteral("Папка программы занята другой копией программы: база данных открыта только для просмотра"));
    // A read-only connection cannot create the file, so a missing database is reported here in the
    // program's own words.
    if (!QFileInfo::exists(m_databaseFile))
        throw AppError(QStringLiteral("В папке программы нет базы данных %1: смотреть нечего.").arg(QDir::toNativeSeparators(m_databaseFile)));
    m_lock = std::make_unique<DbFileLock>(m_folder + QStringLiteral("source.lock"));
    m_lock->shared();
    m_log.AddEntry(QStringLiteral("ConnectionString (") + connectionString(m_databaseFile) + QLatin1Char(')'));
    m_connection = std::make_unique<SqliteConnection>(m_databaseFile, SqliteConnection::Mode::ReadOnly);
    m_connection->exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
    // The step throws before any change, so every risky command is refused, naming the command,
    // and the database stays untouched.
    m_connection->setBeforeRiskyChange([](RiskyChange change) { throw AppError(viewOnlyRefusal(RiskyChanges::command(change))); });
    const QString classifFile = m_folder + QStringLiteral("classif.db");
    m_log.AddEntry(QStringLiteral("ConnectionString (") + connectionString(classifFile) + QLatin1Char(')'));
    m_classif = std::make_unique<SqliteConnection>(classifFile, SqliteConnection::Mode::ReadOnly);
}

QString TListDBModule::viewOnlyRefusal(const QString &command)
{
    return QStringLiteral("Команда «%1» не выполнена: программа открыта только для просмотра, "
                          "потому что с этой папкой работает другая копия программы. Изменяйте данные в той копии.")
        .arg(command);
}

// SQLite keeps its journal and shared-memory files beside the database, so even reading needs a
// writable folder; without one every later step would fail with a misleading engine message.
void TListDBModule::checkFolderWritable()
{
    // QTemporaryFile replaces XXXXXX with a unique suffix and removes the file when probe goes out
    // of scope, so the check leaves nothing behind.
    QTemporaryFile probe(m_folder + QStringLiteral(".talven-write-test-XXXXXX"));
    if (probe.open())
        return;
    throw AppError(QStringLiteral("Нет права записи в папку программы %1. База данных хранит рядом с собой рабочие файлы, "
                                  "поэтому без записи в эту папку программа работать не может: разрешите запись в неё "
                                  "или выберите другую папку программы. (%2)")
                       .arg(QDir::toNativeSeparators(m_folder), probe.errorString()));
}

void TListDBModule::takeOverOlderDatabase()
{
    const QString older = ProgramSettings::inFolder(m_folder).getDbPath();
    // Nothing is taken over when no dbPath is set, when source.db already exists (it is never
    // overwritten), or when the setting names no regular file.
    if (older.isEmpty() || QFileInfo::exists(m_databaseFile) || !QFileInfo(older).isFile())
        return;
    if (!isSqliteFile(older))
        throw AppError(QStringLiteral("Файл %1, указанный в параметре dbPath, не является базой данных программы. "
                                      "Исправьте параметр dbPath в list.ini.")
                           .arg(older));
    // The copy is written under a temporary name and then renamed, so a failed take-over leaves no
    // half-written source.db for the later steps.
    copyDatabaseFile(older, m_databaseFile);
}

void TListDBModule::checkIntegrity()
{
    // A missing database is left for connect(), whose default mode creates it.
    if (!QFileInfo::exists(m_databaseFile))
        return;
    QString result;
    try {
        // ReadWrite rather than the default mode, so the check never creates an empty database.
        // The connection closes at the end of the try block.
        SqliteConnection check(m_databaseFile, SqliteConnection::Mode::ReadWrite);
        auto statement = check.prepare(QStringLiteral("PRAGMA quick_check"));
        if (statement->next())
            result = statement->text(0);
    } catch (const SqliteError &e) {
        // Only damage is reported as a damaged database. An unreachable or busy file is rethrown
        // with its own SqliteError text.
        if (!e.meansDamage())
            throw;
        // When the engine cannot even open or read the file, its error text becomes the result
        // that the message quotes.
        result = e.message();
    }
    // A sound file gives the single row "ok". Any other text, or no row at all (result stays
    // empty), counts as damage.
    if (result == QStringLiteral("ok"))
        return;
    const bool backupAvailable = QFileInfo::exists(backupFileIn(m_folder));
    QString message = QStringLiteral("База данных %1 повреждена (%2).").arg(m_databaseFile, result);
    message += backupAvailable
        ? QStringLiteral(" Резервная копия %1 не изменена, базу данных можно восстановить из неё.").arg(backupFileIn(m_folder))
        : QStringLiteral(" Резервной копии базы данных нет.");
    m_log.AddEntry(message);
    // backupAvailable lets the caller offer a restore only when there is a copy to restore from.
    throw DatabaseDamagedError(message, backupAvailable);
}

void TListDBModule::checkForLostLists()
{
    const QString backup = backupFileIn(m_folder);
    const int backupLists = DatabaseBackups::listsIn(backup);
    // Advice is set only when the latest backup holds at least one list and source.db holds none.
    if (backupLists == 0 || DatabaseBackups::listsIn(m_databaseFile) > 0)
        return;
    m_restoreAdvice = QStringLiteral("В базе данных %1 нет ни одного перечня, а резервная копия %2 хранит перечней: %3. "
                                     "Резервная копия сохранена, перечни можно восстановить из неё.")
                          .arg(QDir::toNativeSeparators(m_databaseFile), QDir::toNativeSeparators(backup))
                          .arg(backupLists);
    m_log.AddEntry(m_restoreAdvice);
}

void TListDBModule::backUp()
{
    m_log.AddEntry(QStringLiteral("Резервное копирование базы данных предыдущей версии"));
    if (QFileInfo::exists(m_databaseFile)) {
        try {
            DatabaseBackups(m_folder).take(m_databaseFile, QDateTime::currentDateTime());
        } catch (const AppError &e) {
            // The program works on without a fresh copy; the earlier copies stay as they were.
            m_log.AddEntry(QStringLiteral("Резервная копия базы данных не сохранена: ") + e.message());
        }
    }
    // The version is written even when no copy was taken or the copy failed.
    ProgramSettings::inFolder(m_folder).setDbVersion(programVersion());
    m_log.AddEntry(QStringLiteral("Резервное копирование завершено"));
}

void TListDBModule::keepCopyBefore(RiskyChange change)
{
    try {
        // Any failure here becomes a refusal. Throwing stops the risky command before it changes
        // anything, and both the log and the user get the reason.
        const QString copy = DatabaseBackups(m_folder).keepBefore(m_databaseFile, RiskyChanges::tag(change), QDateTime::currentDateTime());
        m_log.AddEntry(QStringLiteral("Перед командой «%1» сохранена резервная копия базы данных %2")
                           .arg(RiskyChanges::command(change), QDir::toNativeSeparators(copy)));
    } catch (const AppError &e) {
        const QString refusal = QStringLiteral("Команда «%1» не выполнена: перед ней не удалось сохранить резервную копию "
                                               "базы данных (%2). Без копии то, что команда удалит или заменит, нельзя было бы "
                                               "вернуть; устраните причину и повторите команду.")
                                    .arg(RiskyChanges::command(change), e.message());
        m_log.AddEntry(refusal);
        throw AppError(refusal);
    }
}

void TListDBModule::compact()
{
    m_lock = std::make_unique<DbFileLock>(m_folder + QStringLiteral("source.lock"));
    // Compaction happens only when the exclusive lock is obtained. Otherwise this step is skipped
    // and the lock is still taken shared below.
    if (QFileInfo::exists(m_databaseFile) && m_lock->tryExclusive(10, 100)) {
        try {
            SqliteConnection database(m_databaseFile, SqliteConnection::Mode::ReadWrite);
            if (needsCompaction(database)) {
                m_log.AddEntry(QStringLiteral("БД свободна, производим сжатие и восстановление"));
                // VACUUM rewrites the whole file, which is why it runs only under the exclusive
                // lock and on a connection of its own.
                database.exec(QStringLiteral("VACUUM"));
                m_log.AddEntry(QStringLiteral("Ремонт БД произведен!"));
            }
        } catch (const AppError &) {
            // An uncompacted database works as well; compaction is only housekeeping.
        }
    }
    // Reached on every path, including a failed or skipped compaction, so start-up always ends
    // with the lock taken shared.
    m_lock->shared();
}

void TListDBModule::connect()
{
    m_log.AddEntry(QStringLiteral("ConnectionString (") + connectionString(m_databaseFile) + QLatin1Char(')'));
    m_connection = std::make_unique<SqliteConnection>(m_databaseFile);
    // WAL lets readers on other connections go on while this one writes, and synchronous=FULL
    // syncs at every commit.
    m_connection->exec(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=OFF"));
    // The schema is upgraded before the risky-change step is set. Any beforeRiskyChange call
    // during the upgrade therefore goes ahead without a copy, as on a connection with no step.
    DbUpgrade(*m_connection, m_log).reorganize();
    // The lambda captures this. That holds because the connection is owned by this module and is
    // destroyed with it.
    m_connection->setBeforeRiskyChange([this](RiskyChange change) { keepCopyBefore(change); });
}

void TListDBModule::connectClassifier()
{
    const QString classifFile = m_folder + QStringLiteral("classif.db");
    m_log.AddEntry(QStringLiteral("Установка соединения с БД классификаторов"));
    m_log.AddEntry(QStringLiteral("ConnectionString (") + connectionString(classifFile) + QLatin1Char(')'));
    m_classif = std::make_unique<SqliteConnection>(classifFile);
    // A new classif.db gets its table here, so the fill step and okpdtrName() queries find it.
    m_classif->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS OKPDTR (kod TEXT, name TEXT)"));
    ProfessionsTable::fillWhenEmpty(*m_classif, professionsTablePath());
}

// The folder's own copy of the shipped table; a folder used without the programs' installation
// of the data files reads the shipped one.
QString TListDBModule::professionsTablePath() const
{
    const QString own = ProfessionsTable::textTablePath(m_folder);
    // When the folder has no copy of its own, the shipped data directory is read for a file of the
    // same name.
    return QFileInfo::exists(own) ? own : QDir(ProgramDir::shippedDataDir()).filePath(QFileInfo(own).fileName());
}

void TListDBModule::keepDatabaseWithoutLists()
{
    DatabaseBackups backups(m_folder);
    const QDateTime now = QDateTime::currentDateTime();
    // The latest backup is set aside first, and then a copy of the current source.db becomes the
    // latest. After that, checkForLostLists no longer finds a backup with lists beside an empty
    // database.
    backups.setAsideLatest(now);
    backups.take(m_databaseFile, now);
    m_log.AddEntry(QStringLiteral("Резервная копия с перечнями перенесена в папку ") + backups.folder());
    // Cleared only after both steps succeeded; a throw leaves the advice in place.
    m_restoreAdvice.clear();
}

QString TListDBModule::okpdtrName(const QString &kod)
{
    // value(0) gives an empty text when names() finds nothing, and the first name when several
    // match.
    return ProfessionsTable::names(*m_classif, kod).value(0);
}

QString TListDBModule::backupFileIn(const QString &folder)
{
    return DatabaseBackups(folder).latestFile();
}

QString TListDBModule::restoreFromBackup(const QString &folder)
{
    const QString database = databaseFileIn(folder);
    const QString backup = backupFileIn(folder);
    if (!QFileInfo::exists(backup))
        throw AppError(QStringLiteral("Резервной копии базы данных %1 нет").arg(backup));
    // The date-time stamp gives each restore its own name, so files replaced by earlier restores
    // are kept.
    const QString replaced = folder + QStringLiteral("source.replaced-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")) + QStringLiteral(".db");
    // The journal files are moved with the database, so the restored copy is not paired with a
    // leftover write-ahead log of the replaced file.
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(database + suffix) && !QFile::rename(database + suffix, replaced + suffix))
            throw AppError(QStringLiteral("Не удалось переименовать файл %1").arg(database + suffix));
    }
    // source.db has just been renamed away, so the copy is written to a free name.
    copyDatabaseFile(backup, database);
    return replaced;
}

