/*
 * Copies one employee's stored work periods from WorkPeriodQueries into the rows the period tables
 * show, in the query's order.
 */
#include "WorkPeriodRows.h"

#include "db/WorkPeriodQueries.h"

std::vector<WorkPeriodRows::Row> WorkPeriodRows::of(SqliteConnection &db, int emplId)
{
    std::vector<Row> rows;
    // Key -1 is an employee not stored yet, so no query is run.
    if (emplId == -1)
        return rows;
    for (const WorkPeriodQueries::Row &row : WorkPeriodQueries(db).ofEmployee(emplId))
        rows.push_back(Row{row.periodId, row.begDate, row.endDate, row.postStaff});
    return rows;
}
