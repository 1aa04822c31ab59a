/*
 * Owns one SQLite handle and the prepared statements cached on it by their SQL text. The
 * constructor opens the file, turns on extended result codes, sets a busy wait and registers the
 * JetFunctions SQL functions the queries call. cached hands back a shared statement already reset;
 * the destructor drops every cached statement before closing the handle.
 */
#include "SqliteConnection.h"

#include "JetFunctions.h"
#include "SqliteError.h"

#include <sqlite3.h>

namespace {
int openFlags(SqliteConnection::Mode mode)
{
    switch (mode) {
    case SqliteConnection::Mode::ReadOnly:
        return SQLITE_OPEN_READONLY;
    case SqliteConnection::Mode::ReadWrite:
        return SQLITE_OPEN_READWRITE;
    case SqliteConnection::Mode::ReadWriteCreate:
        break;
    }
    // ReadWriteCreate, and any value outside the enumerators, opens for writing and creates the
    // file when it is missing.
    return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
}
}

SqliteConnection::SqliteConnection(const QString &fileName, Mode mode) : m_fileName(fileName)
{
    // SQLITE_OPEN_NOMUTEX leaves the handle without its own locking, so one connection must not be
    // used from two threads at once.
    const int rc = sqlite3_open_v2(fileName.toUtf8().constData(), &m_db, openFlags(mode) | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // The error is taken from the handle before sqlite3_close, which frees the handle and its
        // message.
        const SqliteError error = sqliteError(m_db, QStringLiteral("Не удалось открыть базу данных %1").arg(fileName));
        sqlite3_close(m_db);
        throw error;
    }
    sqlite3_extended_result_codes(m_db, 1);
    // Another running copy of the program may be writing; wait for it rather than fail at once.
    sqlite3_busy_timeout(m_db, 5000);
    JetFunctions::registerOn(m_db);
}

SqliteConnection::~SqliteConnection()
{
    // The cached statements are finalized first; SQLite does not fully close a handle while
    // statements prepared on it remain.
    m_cache.clear();
    sqlite3_close(m_db);
}

void SqliteConnection::exec(const QString &sql)
{
    char *message = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    sqlite3_free(message);
    if (rc != SQLITE_OK)
        throw sqliteError(m_db, QStringLiteral("Ошибка выполнения запроса к базе данных"));
}

std::unique_ptr<SqliteStatement> SqliteConnection::prepare(const QString &sql)
{
    return std::make_unique<SqliteStatement>(m_db, sql);
}

SqliteStatement &SqliteConnection::cached(const QString &sql)
{
    auto it = m_cache.find(sql);
    if (it == m_cache.end())
        it = m_cache.insert(sql, std::make_shared<SqliteStatement>(m_db, sql));
    SqliteStatement &statement = **it;
    // Every caller gets the one instance for a text, reset; a caller must be done stepping it
    // before asking for the same text again.
    statement.reset();
    return statement;
}

void SqliteConnection::beforeRiskyChange(RiskyChange change)
{
    if (m_beforeRiskyChange)
        m_beforeRiskyChange(change);
}

int SqliteConnection::lastInsertId() const
{
    return static_cast<int>(sqlite3_last_insert_rowid(m_db));
}

int SqliteConnection::scalarInt(const QString &sql)
{
    // Prepared anew on each call and not kept in the cache.
    return SqliteStatement(m_db, sql).firstInt(0);
}

bool SqliteConnection::tableExists(const QString &table)
{
    // Table names compare without regard to case, as SQLite itself treats them.
    SqliteStatement statement(m_db, QStringLiteral("select 1 from sqlite_master where type='table' and name=? collate nocase"));
    statement.bind(1, table);
    return statement.next();
}

bool SqliteConnection::columnExists(const QString &table, const QString &column)
{
    SqliteStatement statement(m_db, QStringLiteral("select 1 from pragma_table_info(?) where name=? collate nocase"));
    statement.bindAll(table, column);
    return statement.next();
}
