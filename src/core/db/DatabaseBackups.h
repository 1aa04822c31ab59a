#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The copies of source.db that the start-up takes, in a program folder:
//  - backup/source-<yyyyMMdd-hhmmss-zzz>.db, one per start; kept are the five newest and the newest
//    of each of the last seven days, so damage that a start did not notice has older copies behind it;
//  - backup.db, the copy a restore uses: the newest one, except that a copy holding lists is never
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

    // Copies the database into backup/ as the copy of `now`, makes it backup.db unless that would
    // replace lists by none, and removes the copies no longer kept. Throws AppError when the copy
    // cannot be made (disk full, folder not writable); the earlier copies then stay as they were.
    void take(const QString &databaseFile, const QDateTime &now);
    // Moves backup.db into backup/ as kept-<now>.db, so that the next take() makes a copy without
    // lists backup.db. Throws AppError.
    void setAsideLatest(const QDateTime &now);

    // The dated copies, newest first.
    QStringList datedCopies() const;

private:
    void makeLatest(const QString &copy);
    void prune(const QDateTime &now);
    static QDateTime timeOf(const QString &copyName);

    QString m_folder;
};
