#pragma once

#include "model/TWorkPeriod.h"

#include <optional>
#include <vector>

class SqliteConnection;

// Reads of stored work periods for the editors that show one employee's periods.
class WorkPeriodQueries
{
public:
    explicit WorkPeriodQueries(SqliteConnection &connection) : m_connection(connection) {}

    struct Row
    {
        int periodId = -1;
        QString begDate;
        QString endDate;
        QString postStaff;
    };
    // The employee's work periods in the order entered.
    std::vector<Row> ofEmployee(int emplId);

    // The period's dates, posts, list code, rate, hours, tariff and UT class, and its basis codes in
    // the order entered (at most three); none when no period has the key.
    std::optional<TWorkPeriod> period(int periodId);

private:
    SqliteConnection &m_connection;
};
