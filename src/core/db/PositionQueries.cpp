/*
 * Answers yes-or-no questions about a subdivision's positions. It builds an IN list with one
 * placeholder per code and binds the codes after the subdivision key.
 */
#include "PositionQueries.h"

#include "SqliteConnection.h"

namespace {
// "?,?,?" for the codes, each bound as a value.
QString marks(const QStringList &codes)
{
    QStringList marks;
    for (qsizetype i = 0; i < codes.size(); ++i)
        marks << QStringLiteral("?");
    return marks.join(QLatin1Char(','));
}
}

bool PositionQueries::anyWithListCode(int subdivId, const QStringList &listCodes)
{
    return any(QStringLiteral("select count(*) from ListPos where subdiv_id=? and list1_2 in (%1)"), subdivId, listCodes);
}

bool PositionQueries::anyWithBasis(int subdivId, const QStringList &basisCodes)
{
    return any(QStringLiteral("select count(*) from ListPos p, PrivilegeBasis pb where p.subdiv_id=? and "
                              "p.position_id=pb.position_id and pb.name in (%1)"),
               subdivId, basisCodes);
}

bool PositionQueries::any(const QString &sql, int subdivId, const QStringList &codes)
{
    // With no codes nothing can match, so no statement is prepared.
    if (codes.isEmpty())
        return false;
    // The statement text depends on the number of codes. For example, three codes give "in
    // (?,?,?)", bound at 2, 3 and 4 after the subdivision at 1.
    SqliteStatement &query = m_connection.cached(sql.arg(marks(codes)));
    query.bind(1, subdivId);
    int index = 2;
    for (const QString &code : codes)
        query.bind(index++, code);
    return query.firstInt(0) > 0;
}
