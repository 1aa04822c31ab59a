#pragma once

#include <QString>
#include <vector>

class SqliteConnection;

// The stored work periods of one employee as the period tables show them, in the order entered.
namespace WorkPeriodRows {

struct Row
{
    int periodId = -1;
    QString begDate;
    QString endDate;
    QString postStaff;
};

// None for an employee not stored (key -1).
std::vector<Row> of(SqliteConnection &db, int emplId);
}
