#include "SqliteFileCopy.h"

#include "SqliteConnection.h"
#include "SqliteError.h"

#include "app/FileErrorText.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <sqlite3.h>

namespace {
void copyInto(const QString &from, const QString &temporary)
{
    SqliteConnection source(from, SqliteConnection::Mode::ReadWrite);
    SqliteConnection target(temporary);
    const QString failure = QStringLiteral("Не удалось скопировать базу данных %1").arg(from);
    sqlite3_backup *backup = sqlite3_backup_init(target.handle(), "main", source.handle(), "main");
    if (!backup)
        throw sqliteError(target.handle(), failure);
    const int rc = sqlite3_backup_step(backup, -1);
    const int systemErrno = sqlite3_system_errno(target.handle());
    sqlite3_backup_finish(backup);
    // The step's own code tells the failure; the target connection need not carry it.
    if (rc != SQLITE_DONE)
        throw SqliteError(failure, rc, QString::fromUtf8(sqlite3_errstr(rc)), systemErrno);
    // A self-contained file: the copy must not depend on a journal file beside it.
    target.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
}
}

void copyDatabaseFile(const QString &from, const QString &to)
{
    const QString temporary = to + QStringLiteral(".part");
    QFile::remove(temporary);
    try {
        copyInto(from, temporary);
    } catch (const AppError &) {
        // What a failed copy wrote would only fill the disk further.
        for (const QString &suffix : {QString(), QStringLiteral("-journal")})
            QFile::remove(temporary + suffix);
        throw;
    }
    // rename() replaces the target in one step.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(to).constData()) != 0) {
        const int error = errno;
        QFile::remove(temporary);
        throw AppError(QStringLiteral("Не удалось записать файл %1: %2").arg(to, FileErrorText::ofErrno(error)));
    }
}

bool isSqliteFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(16) == QByteArray("SQLite format 3", 16);
}
