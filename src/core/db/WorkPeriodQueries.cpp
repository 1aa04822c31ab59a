/*
 * Reads work periods through prepared statements kept by the shared connection. ofEmployee lists
 * one employee's periods in period_id order. period loads one row by key, then fills up to three
 * basis names from PrivilegeBasis with a second cached statement. Each statement is bound, then
 * stepped with next; in period both are reset once read.
 */
#include "WorkPeriodQueries.h"

#include "SqliteConnection.h"

std::vector<WorkPeriodQueries::Row> WorkPeriodQueries::ofEmployee(int emplId)
{
    SqliteStatement &query = m_connection.cached(
        QStringLiteral("select period_id, begDate, endDate, post_staff from WorkPeriod where empl_id=? order by period_id"));
    query.bind(1, emplId);
    std::vector<Row> rows;
    while (query.next())
        rows.push_back(Row{query.integer(0), query.text(1), query.text(2), query.text(3)});
    return rows;
}

std::optional<TWorkPeriod> WorkPeriodQueries::period(int periodId)
{
    SqliteStatement &query = m_connection.cached(QStringLiteral(
        "select begDate, endDate, post_staff, post, list1_2, rate, hours, dopTariff, utClass from WorkPeriod where period_id=?"));
    query.bind(1, periodId);
    if (!query.next())
        return std::nullopt;
    TWorkPeriod period;
    period.period_id = periodId;
    period.period.fBeg = query.text(0);
    period.period.fEnd = query.text(1);
    period.post_staff = query.text(2);
    period.post = query.text(3);
    period.list12 = query.text(4);
    period.rate = query.text(5);
    period.hours = query.text(6);
    period.dopTariff = query.text(7);
    period.utClass = query.text(8);
    // The single row is read, so the statement is reset before the basis query is taken from the
    // same connection.
    query.reset();
    SqliteStatement &bases =
        m_connection.cached(QStringLiteral("select name from PrivilegeBasis where period_id=? order by privBasis_id"));
    bases.bind(1, periodId);
    // Fills at most period.basis.size() slots in privBasis_id order. Further basis rows are left
    // unread, and slots with no row keep their default.
    for (std::size_t slot = 0; slot < period.basis.size() && bases.next(); ++slot)
        period.basis[slot] = bases.text(0);
    bases.reset();
    return period;
}
