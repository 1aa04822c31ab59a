#pragma once

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class SqliteConnection;

// What the named-list import asks of the stored list while it adds employees and work periods.
class NamedListQueries
{
public:
    explicit NamedListQueries(SqliteConnection &connection) : m_connection(connection) {}

    // (empl_id, insurance number) of the subdivision's employees in order of entry.
    std::vector<std::pair<int, QString>> employeeNumbers(int subdivId);

    struct PeriodKey
    {
        QString begDate;
        QString endDate;
        QString list12;
        QString basis;
        QString post;
    };
    // Whether the employee has a stored work period with these dates, list code, basis and post
    // (texts compared as the database compares them).
    bool periodPresent(int emplId, const PeriodKey &key);

    // The subdivision's positions of the list code with their basis codes, the position of the
    // profession (compared in lower case) first, then in order of entry and codes in theirs; visit
    // returns false to stop.
    void positionBases(int subdivId, const QString &list12, const QString &profession,
                       const std::function<bool(const QString &profession, const QString &basis)> &visit);

private:
    SqliteConnection &m_connection;
};
