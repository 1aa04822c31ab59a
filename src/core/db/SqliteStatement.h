#pragma once

#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement with bound parameters. Every value reaches SQLite as a bound parameter,
// never spliced into the statement text, so quotes and any other characters in names and codes are
// stored and found like every other text.
//
// Reading follows the conventions of the stored lists: a NULL text reads as the empty text, a NULL
// integer as 0, and a REAL column as the shortest text with a point (1.5 -> "1.5", 2.0 -> "2").
class SqliteStatement
{
public:
    SqliteStatement(sqlite3 *db, const QString &sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    // Parameters are numbered from 1 ("?" or "?NNN") or named (":name").
    SqliteStatement &bind(int index, const QString &value);
    SqliteStatement &bind(int index, int value);
    SqliteStatement &bind(int index, qint64 value);
    SqliteStatement &bind(int index, double value);
    SqliteStatement &bindNull(int index);
    // A null QVariant binds NULL; QString, int, qint64, double and bool bind their values.
    SqliteStatement &bind(int index, const QVariant &value);
    SqliteStatement &bind(const char *name, const QString &value);
    SqliteStatement &bind(const char *name, int value);
    // Binds the values to the parameters 1, 2, ... in order.
    template <typename... Values>
    SqliteStatement &bindAll(const Values &...values)
    {
        int index = 1;
        (bind(index++, values), ...);
        return *this;
    }

    // Advances to the next row; false when there is none. Throws AppError on an engine error.
    bool next();
    // The first column of the first row as an integer (`none` when there is no row); the statement
    // is reset at once, so no read stays open on the connection.
    int firstInt(int none);
    // Runs a statement without result rows; returns the number of rows changed.
    int exec();
    // Makes the statement ready to run again; the bound values are cleared.
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    // The index of a result column by its name (without regard to case); throws AppError when absent.
    int columnIndex(const QString &name) const;
    bool isNull(int column) const;
    QString text(int column) const;
    // As text(), sharing equal texts through the interner.
    QString text(int column, class TextInterner &interner) const;
    int integer(int column) const;
    double number(int column) const;

    QString text(const QString &column) const { return text(columnIndex(column)); }
    int integer(const QString &column) const { return integer(columnIndex(column)); }
    bool isNull(const QString &column) const { return isNull(columnIndex(column)); }

private:
    int parameterIndex(const char *name) const;
    void check(int rc) const;

    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
    bool m_running = false;
};
