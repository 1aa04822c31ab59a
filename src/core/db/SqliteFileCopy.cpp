#include "SqliteFileCopy.h"

#include "SqliteConnection.h"
#include "SqliteError.h"

#include <QFile>
#include <cstdio>
#include <sqlite3.h>

void copyDatabaseFile(const QString &from, const QString &to)
{
    const QString temporary = to + QStringLiteral(".part");
    QFile::remove(temporary);
    {
        SqliteConnection source(from, SqliteConnection::Mode::ReadWrite);
        SqliteConnection target(temporary);
        sqlite3_backup *backup = sqlite3_backup_init(target.handle(), "main", source.handle(), "main");
        if (!backup)
            throw sqliteError(target.handle(), QStringLiteral("Не удалось скопировать базу данных %1").arg(from));
        const int rc = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE)
            throw sqliteError(target.handle(), QStringLiteral("Не удалось скопировать базу данных %1").arg(from));
        // A self-contained file: the copy must not depend on a journal file beside it.
        target.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    }
    // rename() replaces the target in one step.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(to).constData()) != 0)
        throw AppError(QStringLiteral("Не удалось записать файл %1").arg(to));
}

bool isSqliteFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(16) == QByteArray("SQLite format 3", 16);
}
