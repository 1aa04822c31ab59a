#pragma once

#include "RiskyChange.h"
#include "SqliteStatement.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

// One open SQLite database with the functions and the collation that the program's statements
// rely on (JetFunctions). Statements are prepared through it; the ones run again and again are kept
// prepared (cached), so a store or load of a large list parses each statement once.
class SqliteConnection
{
public:
    enum class Mode { ReadWriteCreate, ReadWrite, ReadOnly };

    // Opens the file and registers the program's SQL functions. Throws AppError.
    SqliteConnection(const QString &fileName, Mode mode = Mode::ReadWriteCreate);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    // Runs one or more statements without parameters or results (DDL, PRAGMA, VACUUM).
    void exec(const QString &sql);
    // A fresh statement owned by the caller; use it for statements run once or nested in a loop.
    std::unique_ptr<SqliteStatement> prepare(const QString &sql);
    // A statement prepared once per connection and kept; it comes reset, without bound values. Do
    // not ask for the same text again while its rows are still being read.
    SqliteStatement &cached(const QString &sql);
    // The key assigned to the row inserted last on this connection.
    int lastInsertId() const;
    // The first column of the first row of a query, as an integer (0 when there is no row).
    int scalarInt(const QString &sql);

    bool tableExists(const QString &table);
    bool columnExists(const QString &table, const QString &column);

    // Called by every command that removes stored data or changes it in bulk, before it changes
    // anything: runs the step the connection's owner set (the program's database module keeps a
    // copy of the database and throws AppError when it cannot, which refuses the command). A
    // connection without one (tests, tools) goes ahead.
    void beforeRiskyChange(RiskyChange change);
    void setBeforeRiskyChange(std::function<void(RiskyChange)> step) { m_beforeRiskyChange = std::move(step); }

    const QString &fileName() const { return m_fileName; }
    sqlite3 *handle() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
    QString m_fileName;
    QHash<QString, std::shared_ptr<SqliteStatement>> m_cache;
    std::function<void(RiskyChange)> m_beforeRiskyChange;
};
