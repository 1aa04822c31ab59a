#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class SqliteConnection;

// The columns and values of one row to insert or update. The statement is built from the column
// names (fixed names of the schema) with a "?" for each value, so every value is bound. Statements
// are kept prepared on the connection, so writing many rows of one shape parses their text once.
class RowValues
{
public:
    RowValues &text(const char *column, const QString &value);
    RowValues &integer(const char *column, int value);
    // An integer column from its text: empty is NULL; anything else must be a whole number.
    RowValues &integerText(const char *column, const QString &value);
    // A number column from its text with the point as decimal separator; throws AppError otherwise.
    RowValues &number(const char *column, const QString &value);
    RowValues &null(const char *column);

    // INSERT INTO table (...) VALUES (...); returns the new row's key.
    int insert(SqliteConnection &connection, const char *table) const;
    // UPDATE table SET ... WHERE keyColumn = key; returns the number of rows changed.
    int update(SqliteConnection &connection, const char *table, const char *keyColumn, int key) const;

    // Throws AppError "'<text>' не является правильным целым числом" when the text is no whole number.
    static int toInteger(const QString &text);

private:
    std::vector<std::pair<const char *, QVariant>> m_values;
};
