#pragma once

#include "DbFileLock.h"
#include "SqliteConnection.h"

#include <QString>
#include <memory>

class TLogger;

// The database module: owns the connection to source.db and to the professions classifier
// classif.db in a program folder. Creating it runs the start-up housekeeping, each step with its
// log lines in order:
//  1. takes over an older database named by the dbPath setting when source.db does not exist yet;
//  2. checks source.db (PRAGMA quick_check) and throws DatabaseDamagedError when it is damaged;
//  3. copies it to backup.db with SQLite's online backup (a consistent copy) and writes the program
//     version as dbversion of section backup in list.ini;
//  4. compacts it (VACUUM) unless another running copy of the program holds it (DbFileLock);
//  5. connects (WAL journal, synchronous=FULL, no declared foreign keys) and upgrades the schema
//     (DbUpgrade; a new database gets every table);
//  6. connects the classifier database, creating its table OKPDTR (kod, name) when missing so that
//     the reference data can fill it.
// Any failure throws AppError, which the start-up turns into its init-failure path.
//
// The program has one module (current()); tests and tools may create others on any folder.
class TListDBModule
{
public:
    explicit TListDBModule(const QString &folder, TLogger &log);
    ~TListDBModule();

    SqliteConnection &connection() { return *m_connection; }
    SqliteConnection &classifConnection() { return *m_classif; }
    const QString &databaseFile() const { return m_databaseFile; }

    // ClassifOKPDTRQuery: the ОКПДТР name of a code; empty when the code is unknown.
    QString okpdtrName(const QString &kod);

    // The process-wide module, created at start-up step 7.
    static void openCurrent(const QString &folder);
    static TListDBModule &current();

    // Replaces a damaged source.db of the folder by backup.db. The damaged file (with its journal
    // files) is kept beside it as source.damaged-<date-time>.db; nothing is deleted. Returns the
    // name the damaged file got. Throws AppError.
    static QString restoreFromBackup(const QString &folder);

    static QString databaseFileIn(const QString &folder) { return folder + QStringLiteral("source.db"); }
    static QString backupFileIn(const QString &folder) { return folder + QStringLiteral("backup.db"); }

private:
    void takeOverOlderDatabase();
    void checkIntegrity();
    void backUp();
    void compact();
    void connect();
    void connectClassifier();

    QString m_folder;
    QString m_databaseFile;
    TLogger &m_log;
    std::unique_ptr<DbFileLock> m_lock;
    std::unique_ptr<SqliteConnection> m_connection;
    std::unique_ptr<SqliteConnection> m_classif;
};
