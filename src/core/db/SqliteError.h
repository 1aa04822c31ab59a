#pragma once

#include "app/AppError.h"

struct sqlite3;

// A failure reported by the database engine. The text is the program's context, what the failure
// means in Russian, and the engine's own (English) message in parentheses for support.
class SqliteError : public AppError
{
public:
    // systemErrno: the operating system's error behind a failed read, write or open, when known.
    SqliteError(const QString &context, int code, const QString &engineMessage, int systemErrno = 0);

    // SQLite's extended result code.
    int code() const { return m_code; }
    // The file is damaged or is no database at all (as opposed to a file that cannot be reached).
    bool meansDamage() const;

    // The Russian explanation of a result code (extended or primary).
    static QString explanation(int code);

private:
    int m_code;
};

// The SqliteError for the last failure on a connection.
SqliteError sqliteError(sqlite3 *db, const QString &context);
