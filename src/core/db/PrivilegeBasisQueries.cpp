/*
 * Lists a subdivision's stored basis codes with their owners. ofPositions joins PrivilegeBasis to
 * ListPos and takes the profession as owner; ofWorkPeriods joins through WorkPeriod to Employee
 * and builds the owner from the name parts. Both hand their text to rows, which runs it with the
 * subdivision key bound.
 */
#include "PrivilegeBasisQueries.h"

#include "SqliteConnection.h"

std::vector<PrivilegeBasisQueries::OwnedCode> PrivilegeBasisQueries::ofPositions(int subdivId)
{
    return rows(QStringLiteral("select pb.privBasis_id, pb.name, lp.profession from PrivilegeBasis as pb "
                               "inner join ListPos as lp on (pb.position_id=lp.position_id) where subdiv_id=?"),
                subdivId);
}

std::vector<PrivilegeBasisQueries::OwnedCode> PrivilegeBasisQueries::ofWorkPeriods(int subdivId)
{
    // A missing name part reads as an empty text, so the owner never becomes NULL: a surname with
    // no name or patronymic ends in two spaces.
    return rows(QStringLiteral("select pb.privBasis_id, pb.name, "
                               "ifnull(e.fam, '') || ' ' || ifnull(e.nam, '') || ' ' || ifnull(e.ot, '') "
                               "from (PrivilegeBasis as pb inner join WorkPeriod as wp on (pb.period_id=wp.period_id)) "
                               "inner join Employee e on (e.empl_id=wp.empl_id) where subdiv_id=?"),
                subdivId);
}

std::vector<PrivilegeBasisQueries::OwnedCode> PrivilegeBasisQueries::rows(const QString &sql, int subdivId)
{
    SqliteStatement &query = m_connection.cached(sql);
    query.bindAll(subdivId);
    std::vector<OwnedCode> result;
    while (query.next())
        result.push_back({query.integer(0), query.text(1), query.text(2)});
    return result;
}
