#pragma once

#include <QStringList>

class SqliteConnection;

// Questions about a subdivision's stored positions.
class PositionQueries
{
public:
    explicit PositionQueries(SqliteConnection &connection) : m_connection(connection) {}

    // Whether one of the subdivision's positions has one of the list codes (compared exactly).
    bool anyWithListCode(int subdivId, const QStringList &listCodes);
    // Whether one of the subdivision's positions has one of the basis codes (compared exactly).
    bool anyWithBasis(int subdivId, const QStringList &basisCodes);

private:
    bool any(const QString &sql, int subdivId, const QStringList &codes);

    SqliteConnection &m_connection;
};
