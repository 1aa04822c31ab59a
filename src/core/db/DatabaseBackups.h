#pragma once

#include "DatabaseFileState.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// The copies of source.db, in a program folder:
//  - backup/source-<yyyyMMdd-hhmmss-zzz>.db, taken at a start when the database changed since the
//    newest copy (a start that finds it as copied copies nothing); kept are the five newest and the
//    newest of each of the last seven days, so damage that a start did not notice has older copies
//    behind it;
//  - backup/before-<command>-<time>.db, the database as it was before a command that removes data
//    or changes it in bulk (RiskyChange); kept for a week whatever the starts in between copy, and
//    never counted among the copies above. When the database holds just what the newest copy
//    holds, it is that copy under a second name, not a second copy;
//  - backup/newest.txt, which copy is the newest and the state of the database file it was taken
//    from (DatabaseFileState);
//  - backup.db, the copy a restore uses: the newest dated copy, except that a copy holding lists is never
//    replaced by one holding none (an emptied or lost database must not take the lists' last copy
//    with it);
//  - backup/kept-<time>.db, a backup.db with lists that the user chose to give up; never removed.
class DatabaseBackups
{
public:
    explicit DatabaseBackups(const QString &folder);

    QString latestFile() const { return m_folder + QStringLiteral("backup.db"); }
    QString folder() const { return m_folder + QStringLiteral("backup/"); }

    // The number of lists a database file holds; 0 when it is missing, empty, has no List table or
    // cannot be read.
    static int listsIn(const QString &databaseFile);

    // Unless the database is unchanged since the newest copy: copies it into backup/ as the copy of
    // `now` and makes that backup.db unless it would replace lists by none. Then removes the copies
    // no longer kept. Returns whether a copy was taken. Throws AppError when the copy cannot be
    // made (disk full, folder not writable); the earlier copies then stay as they were.
    bool take(const QString &databaseFile, const QDateTime &now);
    // Keeps the database as it is before a risky command (the tag names it) and returns the copy's
    // name. Throws AppError when it cannot (disk full): the command must then not go ahead.
    QString keepBefore(const QString &databaseFile, const QString &tag, const QDateTime &now);
    // Moves backup.db into backup/ as kept-<now>.db, so that the next take() makes a copy without
    // lists backup.db. Throws AppError.
    void setAsideLatest(const QDateTime &now);

    // The dated copies, newest first.
    QStringList datedCopies() const;
    // The copies kept before risky commands, newest first.
    QStringList copiesBeforeCommands() const;
    // The time a copy's name tells; invalid for a name that is no copy's.
    static QDateTime timeOfCopy(const QString &copyName);

private:
    void makeFolder() const;
    QString freeName(const QString &prefix, const QDateTime &now) const;
    // The newest copy when the database file is in the state it was in when that copy was taken;
    // empty otherwise.
    QString copyMatching(const std::optional<DatabaseFileState> &state) const;
    void noteNewest(const QString &copy, const std::optional<DatabaseFileState> &state, const QDateTime &now);
    void makeLatest(const QString &copy);
    void prune(const QDateTime &now);
    static bool linkFile(const QString &existing, const QString &newName);

    QString m_folder;
};
