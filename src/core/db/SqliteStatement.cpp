/*
 * Wraps one prepared SQLite statement. The constructor compiles the text, the bind() overloads
 * fill parameters and turn a failed bind into an AppError, next() steps through rows, and the
 * column readers convert the current row into Qt values. m_running records whether the statement
 * has been stepped since it was last reset, so reset() rewinds only a statement that ran, but
 * clears bindings every time. exec() and firstInt() are built on next(), for statements without
 * rows and for a single integer.
 */
#include "SqliteStatement.h"

#include "SqliteError.h"
#include "TextInterner.h"
#include "app/AppError.h"
#include "app/DateFormat.h"

#include <sqlite3.h>

SqliteStatement::SqliteStatement(sqlite3 *db, const QString &sql) : m_db(db)
{
    const QByteArray utf8 = sql.toUtf8();
    // SQLITE_PREPARE_PERSISTENT tells SQLite the statement will be kept and reused, as cached
    // statements are. Passing the byte length spares SQLite a search for a terminating zero.
    const int rc = sqlite3_prepare_v3(db, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                                      &m_stmt, nullptr);
    if (rc != SQLITE_OK)
        throw sqliteError(db, QStringLiteral("Ошибка в запросе к базе данных"));
}

SqliteStatement::~SqliteStatement()
{
    // When preparing fails the constructor throws, so the destructor never runs for a half-built
    // statement.
    sqlite3_finalize(m_stmt);
}

void SqliteStatement::check(int rc) const
{
    if (rc != SQLITE_OK)
        throw sqliteError(m_db, QStringLiteral("Ошибка передачи значения в запрос"));
}

int SqliteStatement::parameterIndex(const char *name) const
{
    // SQLite returns 0 for a name the statement does not have. The name must include its prefix,
    // as in ":name".
    const int index = sqlite3_bind_parameter_index(m_stmt, name);
    if (index == 0)
        throw AppError(QStringLiteral("В запросе нет параметра %1").arg(QString::fromUtf8(name)));
    return index;
}

SqliteStatement &SqliteStatement::bind(int index, const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once. This is needed because utf8 is
    // destroyed when this method returns.
    check(sqlite3_bind_text(m_stmt, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT));
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, int value)
{
    check(sqlite3_bind_int(m_stmt, index, value));
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, qint64 value)
{
    check(sqlite3_bind_int64(m_stmt, index, value));
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, double value)
{
    check(sqlite3_bind_double(m_stmt, index, value));
    return *this;
}

SqliteStatement &SqliteStatement::bindNull(int index)
{
    check(sqlite3_bind_null(m_stmt, index));
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, const QVariant &value)
{
    // A null QVariant of any type binds NULL. Bool binds as 0 or 1, and every type not listed is
    // bound as its toString() text.
    if (value.isNull())
        return bindNull(index);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Bool:
        return bind(index, value.toInt());
    case QMetaType::LongLong:
        return bind(index, value.toLongLong());
    case QMetaType::Double:
        return bind(index, value.toDouble());
    default:
        return bind(index, value.toString());
    }
}

SqliteStatement &SqliteStatement::bind(const char *name, const QString &value)
{
    return bind(parameterIndex(name), value);
}

SqliteStatement &SqliteStatement::bind(const char *name, int value)
{
    return bind(parameterIndex(name), value);
}

bool SqliteStatement::next()
{
    // Set before stepping, so that reset() also rewinds a statement whose step failed or that
    // still has unread rows.
    m_running = true;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The error is built before sqlite3_reset, which may change what the connection reports. The
    // statement is then rewound so it can run again.
    const SqliteError error = sqliteError(m_db, QStringLiteral("Ошибка выполнения запроса к базе данных"));
    sqlite3_reset(m_stmt);
    m_running = false;
    throw error;
}

int SqliteStatement::firstInt(int none)
{
    // Reset at once, even after a row was read, so no read stays open and a cached statement comes
    // back clean.
    const int value = next() ? integer(0) : none;
    reset();
    return value;
}

int SqliteStatement::exec()
{
    // Steps past every row without reading any, so a statement that returns rows still runs to its
    // end. sqlite3_changes then counts the rows changed by the connection's most recent INSERT,
    // UPDATE or DELETE.
    while (next()) {
    }
    return sqlite3_changes(m_db);
}

void SqliteStatement::reset()
{
    // sqlite3_reset is called only when the statement was stepped. Bindings are cleared in every
    // case, so no value from the last use remains.
    if (m_running)
        sqlite3_reset(m_stmt);
    m_running = false;
    sqlite3_clear_bindings(m_stmt);
}

int SqliteStatement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString SqliteStatement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

int SqliteStatement::columnIndex(const QString &name) const
{
    const int count = columnCount();
    for (int i = 0; i < count; ++i) {
        // Case is ignored, so "Name" finds a column named name. When two columns share a name, the
        // first one wins.
        if (columnName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw AppError(QStringLiteral("В результате запроса нет поля %1").arg(name));
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

QString SqliteStatement::text(int column) const
{
    // A REAL goes through DateFormat::floatToStr and an INTEGER is written out from its full
    // 64-bit value. TEXT and BLOB are read as UTF-8 with their byte length.
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_FLOAT:
        return DateFormat::floatToStr(sqlite3_column_double(m_stmt, column));
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(m_stmt, column));
    default: {
        const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
        return QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, column));
    }
    }
}

QString SqliteStatement::text(int column, TextInterner &interner) const
{
    // Only TEXT and REAL go through the interner. NULL, INTEGER and BLOB fall back to
    // text(column).
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_TEXT:
        break;
    case SQLITE_FLOAT:
        return interner.number(sqlite3_column_double(m_stmt, column));
    default:
        return text(column);
    }
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return interner.text(data, sqlite3_column_bytes(m_stmt, column));
}

int SqliteStatement::integer(int column) const
{
    // sqlite3_column_int reads NULL as 0, which matches the stored-list convention for integers.
    return sqlite3_column_int(m_stmt, column);
}

double SqliteStatement::number(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}
