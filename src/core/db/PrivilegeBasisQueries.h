#pragma once

#include <QString>
#include <vector>

class SqliteConnection;

// The stored basis codes of a subdivision with whose they are, for the replacement of codes no
// longer valid in a year.
class PrivilegeBasisQueries
{
public:
    explicit PrivilegeBasisQueries(SqliteConnection &connection) : m_connection(connection) {}

    struct OwnedCode
    {
        int basisId = -1;
        QString code;
        QString owner; // the position's profession, or the employee's "surname name patronymic"
    };
    std::vector<OwnedCode> ofPositions(int subdivId);
    std::vector<OwnedCode> ofWorkPeriods(int subdivId);

private:
    std::vector<OwnedCode> rows(const QString &sql, int subdivId);

    SqliteConnection &m_connection;
};
