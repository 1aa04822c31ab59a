/*
 * Collects column and value pairs through the chaining setters, then builds an INSERT or UPDATE
 * text with one placeholder per value and binds the values in the same order. Since the text is
 * the cache key, rows with the same columns in the same order share one prepared statement.
 */
#include "RowValues.h"

#include "SqliteConnection.h"
#include "app/AppError.h"
#include "app/DateFormat.h"

#include <QStringList>

RowValues &RowValues::text(const char *column, const QString &value)
{
    // A null QString is stored as an empty text, so text() never writes NULL; null() is the way to
    // write one.
    m_values.emplace_back(column, value.isNull() ? QString(QLatin1String("")) : value);
    return *this;
}

RowValues &RowValues::integer(const char *column, int value)
{
    m_values.emplace_back(column, value);
    return *this;
}

RowValues &RowValues::integerText(const char *column, const QString &value)
{
    // Blank or whitespace-only text writes NULL; " 12 " writes 12, "1.5" throws.
    if (value.trimmed().isEmpty())
        return null(column);
    return integer(column, toInteger(value));
}

RowValues &RowValues::number(const char *column, const QString &value)
{
    // The conversion is DateFormat::strToFloat's; a text it rejects stops the row from being
    // built.
    m_values.emplace_back(column, DateFormat::strToFloat(value));
    return *this;
}

RowValues &RowValues::null(const char *column)
{
    m_values.emplace_back(column, QVariant());
    return *this;
}

int RowValues::toInteger(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw AppError(QStringLiteral("'%1' не является правильным целым числом").arg(text));
    return value;
}

int RowValues::insert(SqliteConnection &connection, const char *table) const
{
    // The text is made in one buffer: a large store writes hundreds of thousands of rows, and the
    // text is only the key of the statement prepared for the first of them.
    QString sql;
    // A rough guess of 64 characters plus 24 per column, so most texts need no growth while being
    // built.
    sql.reserve(64 + 24 * static_cast<qsizetype>(m_values.size()));
    sql += QLatin1String("INSERT INTO ") + QLatin1String(table) + QLatin1String(" (");
    for (size_t i = 0; i < m_values.size(); ++i)
        sql += (i ? QLatin1String(",") : QLatin1String()) + QLatin1String(m_values[i].first);
    sql += QLatin1String(") VALUES (");
    for (size_t i = 0; i < m_values.size(); ++i)
        sql += i ? QLatin1String(",?") : QLatin1String("?");
    sql += QLatin1Char(')');
    SqliteStatement &statement = connection.cached(sql);
    int index = 1;
    for (const auto &value : m_values)
        statement.bind(index++, value.second);
    statement.exec();
    // The rowid of the row just inserted on this connection, narrowed to int.
    return connection.lastInsertId();
}

int RowValues::update(SqliteConnection &connection, const char *table, const char *keyColumn, int key) const
{
    QStringList assignments;
    for (const auto &value : m_values)
        assignments << QString::fromLatin1(value.first) + QStringLiteral("=?");
    SqliteStatement &statement = connection.cached(QStringLiteral("UPDATE %1 SET %2 WHERE %3=?")
                                                       .arg(QString::fromLatin1(table), assignments.join(QLatin1Char(',')),
                                                            QString::fromLatin1(keyColumn)));
    int index = 1;
    for (const auto &value : m_values)
        statement.bind(index++, value.second);
    // The key fills the last placeholder, the one after all SET values.
    statement.bind(index, key);
    // exec's result is returned as the number of changed rows; 0 means no row had the key.
    return statement.exec();
}
