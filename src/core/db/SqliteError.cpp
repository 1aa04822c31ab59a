/*
 * Turns a failure reported by SQLite into an AppError whose text joins the caller's context, a
 * Russian explanation of the result code, the operating system's reason for a failed file access,
 * and the engine's own message. sqliteError() reads the last failure off a connection and builds
 * the SqliteError. The extended code stays available, so a caller such as the integrity check can
 * tell a damaged file (meansDamage) from one that cannot be reached.
 */
#include "SqliteError.h"

#include "app/FileErrorText.h"

#include <sqlite3.h>

namespace {
// What the operating system said about a failed file access, where the engine's code is general.
QString systemReason(int code, int systemErrno)
{
    // Extended codes keep the primary code in their low byte, so masking maps, for example,
    // SQLITE_IOERR_WRITE to SQLITE_IOERR. The errno is added only for read, write, full-disk and
    // open failures, and only when the system gave a nonzero one.
    const int primary = code & 0xff;
    const bool fileAccess = primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN;
    return fileAccess && systemErrno != 0 ? QStringLiteral(": ") + FileErrorText::ofErrno(systemErrno) : QString();
}
}

// The text reads as "context: explanation[: system reason] (engine message)". m_code keeps the
// full extended code, not the masked one.
SqliteError::SqliteError(const QString &context, int code, const QString &engineMessage, int systemErrno)
    : AppError(context + QStringLiteral(": ") + explanation(code) + systemReason(code, systemErrno) + QStringLiteral(" (")
               + engineMessage + QLatin1Char(')')),
      m_code(code)
{
}

bool SqliteError::meansDamage() const
{
    const int primary = m_code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Switches on the primary code, so every extended variant gets its family's text. Any code not
// listed falls to a text that carries the full code number.
QString SqliteError::explanation(int code)
{
    switch (code & 0xff) {
    case SQLITE_CANTOPEN:
        return QStringLiteral("файл базы данных не открывается: его нет, к нему или к его папке нет доступа");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("нет прав доступа к базе данных");
    case SQLITE_READONLY:
        return QStringLiteral("база данных доступна только для чтения: нет права записи в её файл или папку");
    case SQLITE_FULL:
        return QStringLiteral("на диске нет места");
    case SQLITE_IOERR:
        return QStringLiteral("ошибка чтения или записи файла базы данных на диске");
    case SQLITE_CORRUPT:
        return QStringLiteral("файл базы данных повреждён");
    case SQLITE_NOTADB:
        return QStringLiteral("файл не является базой данных программы");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("база данных занята другой копией программы или другой программой");
    case SQLITE_NOMEM:
        return QStringLiteral("не хватает памяти");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("запись нарушает ограничение базы данных");
    case SQLITE_TOOBIG:
        return QStringLiteral("значение слишком велико для базы данных");
    case SQLITE_MISMATCH:
    case SQLITE_RANGE:
    case SQLITE_ERROR:
        return QStringLiteral("ошибка в запросе или в структуре базы данных");
    default:
        return QStringLiteral("ошибка базы данных (код %1)").arg(code);
    }
}

SqliteError sqliteError(sqlite3 *db, const QString &context)
{
    // With no connection there is no last error to read, so the failure is reported as
    // SQLITE_NOMEM with a fixed engine message.
    if (!db)
        return SqliteError(context, SQLITE_NOMEM, QStringLiteral("no connection"));
    // The extended code and the message describe the most recent failed call on this connection.
    // This must run before another call on it replaces them.
    return SqliteError(context, sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)), sqlite3_system_errno(db));
}
