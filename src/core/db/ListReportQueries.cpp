/*
 * Builds and runs the queries that print a stored list: its positions joined with their
 * subdivisions in a chosen order, each position's basis codes, and the insurance numbers held by
 * more than one employee row, with where those rows are. positions hands a prepared statement to
 * the caller to step through. The other methods read their rows into lists and return them.
 */
#include "ListReportQueries.h"

#include "SqliteConnection.h"

QString ListReportQueries::orderClause(const QString &subdivisionOrder)
{
    // Every order ends with these position columns, so positions within one subdivision go by
    // profession, then begin date, then key. A begin date that DateValue cannot read sorts last.
    const QString positions =
        QStringLiteral("ListPos.profession collate RUSSIAN, DateValue(ListPos.begDate) nulls last, ListPos.position_id");
    // Texts in Russian alphabetical order whatever their letter case, as in the other reports.
    if (subdivisionOrder == QStringLiteral("number"))
        return QStringLiteral(" order by Val(Sub.num), Sub.sectionName collate RUSSIAN, ") + positions;
    if (subdivisionOrder == QStringLiteral("sectionName"))
        return QStringLiteral(" order by Sub.sectionName collate RUSSIAN, Sub.name collate RUSSIAN, Sub.num, ") + positions;
    // Any text other than "number" and "sectionName", an empty one included, gets this name order.
    return QStringLiteral(" order by Sub.name collate RUSSIAN, Sub.sectionName collate RUSSIAN, Sub.num, ") + positions;
}

std::unique_ptr<SqliteStatement> ListReportQueries::positions(int listId, const QString &subdivisionOrder)
{
    // The statement is prepared on each call instead of being cached, because its text changes
    // with the order. The caller owns it through the unique_ptr.
    auto rows = m_connection.prepare(
        QStringLiteral("SELECT position_id, Sub.name, Sub.sectionName, ListPos.okpdtr, ListPos.profession, ListPos.staff, "
                       "ListPos.fact, ListPos.list1_2, ListPos.dopTariff, ListPos.utClass, ListPos.docs, "
                       "ListPos.discription, ListPos.begDate, ListPos.endDate, ListPos.attDate, ListPos.specDate, Sub.num, "
                       "Sub.subdiv_id, Sub.manufactureName "
                       "FROM Subdivision Sub INNER JOIN ListPos ON Sub.subdiv_id = ListPos.subdiv_id where Sub.list_id=?")
        + orderClause(subdivisionOrder));
    rows->bind(1, listId);
    return rows;
}

QStringList ListReportQueries::positionBasis(int positionId)
{
    SqliteStatement &rows =
        m_connection.cached(QStringLiteral("select name from PrivilegeBasis where position_id=? order by privBasis_id"));
    rows.bind(1, positionId);
    QStringList codes;
    while (rows.next())
        codes << rows.text(0);
    return codes;
}

QStringList ListReportQueries::duplicatedNumbers(int listId)
{
    auto numbers = m_connection.prepare(
        QStringLiteral("select e.num from Subdivision s INNER JOIN Employee e ON s.subdiv_id = e.subdiv_id "
                       "where s.list_id=? group by e.num having count(s.subdiv_id)>1 order by e.num"));
    numbers->bind(1, listId);
    QStringList duplicated;
    while (numbers->next())
        duplicated << numbers->text(0);
    return duplicated;
}

std::vector<ListReportQueries::Place> ListReportQueries::placesOf(const QString &number, int listId)
{
    SqliteStatement &places = m_connection.cached(
        QStringLiteral("SELECT e.fam, e.nam, e.ot, s.num, s.name, s.sectionName FROM Subdivision s "
                       "INNER JOIN Employee e ON s.subdiv_id = e.subdiv_id where e.num=? and s.list_id=? "
                       "order by e.empl_id"));
    // bind returns the statement, so both keys are bound in one chain.
    places.bind(1, number).bind(2, listId);
    std::vector<Place> result;
    while (places.next())
        result.push_back({places.text(0), places.text(1), places.text(2), places.text(3), places.text(4), places.text(5)});
    return result;
}
