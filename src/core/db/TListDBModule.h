#pragma once

#include "DbFileLock.h"
#include "SqliteConnection.h"

#include "app/FolderAccess.h"

#include <QString>
#include <memory>

class TLogger;

// The database module: owns the connection to source.db and to the professions classifier
// classif.db in a program folder. Creating it runs the start-up housekeeping, each step with its
// log lines in order:
//  1. takes over an older database named by the dbPath setting when source.db does not exist yet;
//  2. checks source.db (PRAGMA quick_check) and throws DatabaseDamagedError when it is damaged;
//  3. notes when source.db holds no list (empty, missing or emptied) while backup.db holds some
//     (restoreAdvice), so that the program can offer the restore;
//  4. copies it with SQLite's online backup (a consistent copy) into the kept copies when it
//     changed since the newest one (DatabaseBackups; a failed copy is logged and the program goes
//     on) and writes the program version as dbversion of section backup in list.ini;
//  5. compacts it (VACUUM) when free pages make up more than a quarter of the file, unless another
//     running copy of the program holds it (DbFileLock);
//  6. connects (WAL journal, synchronous=FULL, no declared foreign keys) and upgrades the schema
//     (DbUpgrade; a new database gets every table);
//  7. connects the classifier database, creating its table OKPDTR (kod, name) when missing and
//     filling it from the shipped professions table when empty.
// Any failure throws AppError, which the start-up turns into its init-failure path; a program
// folder without write permission is reported as such before anything is touched.
//
// A view-only module (the second copy of the program on a folder another copy works in) writes
// nothing: it skips steps 1 to 5 (the working copy has done them), opens both databases read-only,
// neither upgrades nor fills them, and refuses every risky command before it starts.
//
// Before each risky command on its connection (SqliteConnection::beforeRiskyChange) the module
// keeps a copy of the database; when that copy cannot be made the command is refused (AppError).
//
// The program has one module (current()); tests and tools may create others on any folder.
class TListDBModule
{
public:
    TListDBModule(const QString &folder, TLogger &log, FolderAccess access = FolderAccess::ReadWrite);
    ~TListDBModule();

    SqliteConnection &connection() { return *m_connection; }
    SqliteConnection &classifConnection() { return *m_classif; }
    const QString &databaseFile() const { return m_databaseFile; }
    // The program folder the module works in (with its trailing '/').
    const QString &folder() const { return m_folder; }
    bool viewOnly() const { return m_access == FolderAccess::ViewOnly; }

    // ClassifOKPDTRQuery: the ОКПДТР name of a code; empty when the code is unknown.
    QString okpdtrName(const QString &kod);

    // Set when source.db holds no list while backup.db holds some: the text that tells the user
    // (already logged). The window program asks whether to restore, talven-cli prints it.
    const QString &restoreAdvice() const { return m_restoreAdvice; }
    // The user goes on without the lists of backup.db: it is kept in the backup folder and the
    // advice is not given again. Throws AppError.
    void keepDatabaseWithoutLists();

    // Replaces source.db of the folder by backup.db. The file replaced (with its journal files)
    // is kept beside it as source.replaced-<date-time>.db; nothing is deleted. Returns the name
    // it got. Throws AppError.
    static QString restoreFromBackup(const QString &folder);

    static QString databaseFileIn(const QString &folder) { return folder + QStringLiteral("source.db"); }
    static QString backupFileIn(const QString &folder);

    // What a view-only run says when a command would change the database.
    static QString viewOnlyRefusal(const QString &command);

private:
    void openForWork();
    void openToView();
    void checkFolderWritable();
    void takeOverOlderDatabase();
    void checkIntegrity();
    void checkForLostLists();
    void backUp();
    void keepCopyBefore(RiskyChange change);
    void compact();
    void connect();
    void connectClassifier();
    QString professionsTablePath() const;

    QString m_folder;
    QString m_databaseFile;
    TLogger &m_log;
    FolderAccess m_access;
    QString m_restoreAdvice;
    std::unique_ptr<DbFileLock> m_lock;
    std::unique_ptr<SqliteConnection> m_connection;
    std::unique_ptr<SqliteConnection> m_classif;
};
