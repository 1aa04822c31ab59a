#include "WorkPeriodRows.h"

#include "db/SqliteConnection.h"

std::vector<WorkPeriodRows::Row> WorkPeriodRows::of(SqliteConnection &db, int emplId)
{
    std::vector<Row> rows;
    if (emplId == -1)
        return rows;
    SqliteStatement &query = db.cached(
        QStringLiteral("select period_id, begDate, endDate, post_staff from WorkPeriod where empl_id=? order by period_id"));
    query.bind(1, emplId);
    while (query.next())
        rows.push_back(Row{query.integer(0), query.text(1), query.text(2), query.text(3)});
    return rows;
}
