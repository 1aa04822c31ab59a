/*
 * Answers the named-list import's lookups through the connection's cached statements, each bound
 * afresh with bindAll on every call. employeeNumbers returns whole rows. periodPresent and
 * positionBases test or walk matches. positionBases passes each row to a callback and resets the
 * statement when the callback asks to stop.
 */
#include "NamedListQueries.h"

#include "SqliteConnection.h"

std::vector<std::pair<int, QString>> NamedListQueries::employeeNumbers(int subdivId)
{
    SqliteStatement &query =
        m_connection.cached(QStringLiteral("select empl_id, num from Employee where subdiv_id=? order by empl_id"));
    query.bindAll(subdivId);
    std::vector<std::pair<int, QString>> rows;
    while (query.next())
        rows.emplace_back(query.integer(0), query.text(1));
    return rows;
}

bool NamedListQueries::periodPresent(int emplId, const PeriodKey &key)
{
    // Because of the inner join, a period counts as present only if it also has a PrivilegeBasis
    // row whose name is key.basis. A period without basis codes is never found.
    SqliteStatement &query = m_connection.cached(
        QStringLiteral("select wp.period_id from WorkPeriod as wp inner join PrivilegeBasis as pb on "
                       "(wp.period_id = pb.period_id) where empl_id = ? and begDate = ? and endDate = ? "
                       "and list1_2 = ? COLLATE RUSSIAN and name = ? COLLATE RUSSIAN and post = ? COLLATE RUSSIAN"));
    query.bindAll(emplId, key.begDate, key.endDate, key.list12, key.basis, key.post);
    return query.firstInt(-1) >= 0;
}

void NamedListQueries::positionBases(int subdivId, const QString &list12, const QString &profession,
                                     const std::function<bool(const QString &, const QString &)> &visit)
{
    SqliteStatement &query = m_connection.cached(
        QStringLiteral("SELECT p.profession, pb.name FROM ListPos p INNER JOIN PrivilegeBasis pb on pb.position_id = "
                       "p.position_id WHERE p.subdiv_id = ? and p.list1_2 = ? COLLATE RUSSIAN "
                       "ORDER BY LCASE(p.profession) = ? DESC, p.position_id, pb.privBasis_id"));
    // The profession is lowered here to compare with LCASE(p.profession). That comparison gives 1
    // for matching positions, and DESC sorts those ahead of the others.
    query.bindAll(subdivId, list12, profession.toLower());
    while (query.next()) {
        if (!visit(query.text(0), query.text(1))) {
            // Stopping early leaves rows unread in the cached statement, so it is reset before
            // returning rather than left mid-result.
            query.reset();
            return;
        }
    }
}
