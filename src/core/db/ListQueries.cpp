/*
 * Reads stored lists and their subdivisions through the connection's cached statements, and
 * answers existence checks and row counts. Most methods bind a key, step the rows into plain
 * structs or one value and return them. The single-value reads either reset the statement after
 * reading or go through firstInt, and the row readers step to the end. Sort orders are built as
 * text and appended to the SQL, and each one ends with a key column so that rows which tie still
 * come out in a fixed order. count is the shared path of every count and existence check, binding
 * one or two keys.
 */
#include "ListQueries.h"

#include "SqliteConnection.h"

#include "app/AppError.h"

std::vector<ListQueries::ListRow> ListQueries::lists(ListOrder order)
{
    // ByName and ByYear each have their own order, and any other order sorts by registration
    // number. Every order ends with lstYear and list_id, so two lists of the same name or number
    // still keep a fixed order.
    const QString orderBy = order == ListOrder::ByName   ? QStringLiteral("name collate RUSSIAN,lstYear,list_id")
                            : order == ListOrder::ByYear ? QStringLiteral("lstYear,name collate RUSSIAN,list_id")
                                                         : QStringLiteral("regNum collate RUSSIAN,lstYear,list_id");
    // The third column turns lstPeriod into a text: 6, 3 and 9 each get their own text, and any
    // other value, null included, falls to the last text.
    SqliteStatement &rows = m_connection.cached(QStringLiteral(
        "select list_id,lstYear, IIF(lstPeriod=6,'полугодие', IIF(lstPeriod=3, 'I квартал', "
        "IIF(lstPeriod=9,'9 месяцев','год'))), regNum,name,type from list order by ") + orderBy);
    std::vector<ListRow> result;
    while (rows.next())
        result.push_back({rows.integer(0), rows.integer(1), rows.text(2), rows.text(3), rows.text(4), rows.text(5)});
    return result;
}

QString ListQueries::listYear(int listId)
{
    SqliteStatement &query = m_connection.cached(QStringLiteral("select lstYear from list where list_id=?"));
    query.bind(1, listId);
    // An unknown key gives no row, so the result is an empty string.
    const QString year = query.next() ? query.text(0) : QString();
    query.reset(); // no read left open on the connection the rows are then written through
    return year;
}

bool ListQueries::listExists(int listId)
{
    return count(QStringLiteral("select count(*) from List where list_id=?"), listId) > 0;
}

std::optional<ListQueries::ListKey> ListQueries::listKey(int listId)
{
    SqliteStatement &row = m_connection.cached(QStringLiteral("select regNum, lstYear, lstPeriod from List where list_id=?"));
    row.bindAll(listId);
    if (!row.next())
        return std::nullopt;
    // The key is built from the row before the reset, while that row is still the current one.
    ListKey key{row.text(0), row.integer(1), row.integer(2)};
    row.reset();
    return key;
}

std::vector<ListQueries::SubdivisionName> ListQueries::subdivisionNames(int listId)
{
    // subdiv_id comes last, so subdivisions with an equal name and section keep the order in which
    // they were entered.
    SqliteStatement &query = m_connection.cached(
        QStringLiteral("select subdiv_id, num, name, sectionName from Subdivision where list_id=? "
                       "order by name collate RUSSIAN, UCASE(sectionName) collate RUSSIAN, subdiv_id"));
    query.bindAll(listId);
    std::vector<SubdivisionName> rows;
    while (query.next())
        rows.push_back({query.integer(0), query.text(1), query.text(2), query.text(3)});
    return rows;
}

bool ListQueries::subdivisionOfList(int listId, int subdivId)
{
    // This is true only when the subdivision belongs to that list, so the key of another list's
    // subdivision gives false.
    return count(QStringLiteral("select count(*) from Subdivision where list_id=? and subdiv_id=?"), listId, subdivId) > 0;
}

int ListQueries::findList(const QString &regNum, const QString &year, int period)
{
    SqliteStatement &row =
        m_connection.cached(QStringLiteral("select list_id from list where regNum=? collate RUSSIAN and lstYear=? and lstPeriod=? order by list_id"));
    row.bindAll(regNum, year, period);
    return row.firstInt(-1);
}

namespace {
QString subdivisionOrderBy(ListQueries::SubdivOrder order)
{
    // The returned text goes between "order by" and ", s.subdiv_id", so every order ends on the
    // subdivision key.
    switch (order) {
    case ListQueries::SubdivOrder::ByNumber:
        // Val ranks num by its numeric value first, so subdivision 2 comes before 10. The text of
        // num then orders equal values.
        return QStringLiteral("Val(s.num), s.num collate RUSSIAN, ss collate RUSSIAN");
    case ListQueries::SubdivOrder::ByName:
        return QStringLiteral("s.name collate RUSSIAN, ss collate RUSSIAN");
    case ListQueries::SubdivOrder::BySection:
        return QStringLiteral("ss collate RUSSIAN");
    case ListQueries::SubdivOrder::ByPositions:
        // These two orders sort by the aliases of the counting subqueries, ascending, so the
        // subdivisions with the fewest rows come first.
        return QStringLiteral("posCount");
    case ListQueries::SubdivOrder::ByEmployees:
        return QStringLiteral("emplCount");
    }
    return QString();
}
}

QString ListQueries::subdivisionsStatement(SubdivOrder order)
{
    // Each row counts its positions and employees with correlated subqueries, so a subdivision
    // with none still appears, with 0. The list key is the named parameter :id, which subdivisions
    // binds by name.
    return QStringLiteral("SELECT s.subdiv_id, s.num, s.name, s.sectionName as ss, "
                          "(select count(*) from ListPos p where p.subdiv_id=s.subdiv_id) AS posCount, "
                          "(select count(*) from employee e where e.subdiv_id=s.subdiv_id) AS emplCount "
                          "FROM Subdivision AS s where s.list_id=:id\norder by ")
           + subdivisionOrderBy(order) + QStringLiteral(", s.subdiv_id");
}

std::vector<ListQueries::SubdivRow> ListQueries::subdivisions(int listId, SubdivOrder order)
{
    SqliteStatement &rows = m_connection.cached(subdivisionsStatement(order));
    rows.bind(":id", listId);
    std::vector<SubdivRow> result;
    while (rows.next())
        result.push_back({rows.integer(0), rows.text(1), rows.text(2), rows.text(3), rows.integer(4), rows.integer(5)});
    return result;
}

std::vector<ListQueries::OrganisationListRow> ListQueries::organisationLists(const QString &regNum)
{
    SqliteStatement &rows = m_connection.cached(QStringLiteral(
        "select list_id, lstYear, lstPeriod from List where regNum=? collate RUSSIAN order by lstYear, lstPeriod, list_id"));
    rows.bindAll(regNum);
    std::vector<OrganisationListRow> result;
    while (rows.next())
        result.push_back({rows.integer(0), rows.integer(1), rows.integer(2)});
    return result;
}

int ListQueries::count(const QString &sql, int listId, int subdivId)
{
    SqliteStatement &row = m_connection.cached(sql);
    // With the default subdivId of -1 only the first parameter is bound, so the SQL must then hold
    // a single placeholder. This also means a subdivision key of -1 cannot be counted.
    row.bind(1, listId);
    if (subdivId != -1)
        row.bind(2, subdivId);
    // count(*) yields one row even when nothing matches, so an unknown key counts 0.
    return row.firstInt(0);
}

int ListQueries::getSubdivCount(int listId)
{
    return count(QStringLiteral("select count(*) from Subdivision where list_id=?"), listId);
}

int ListQueries::getPositionsCount(int listId)
{
    // The join with Subdivision lets positions be counted by list key, since a position row holds
    // only the key of its subdivision.
    return count(QStringLiteral("select count(*) as c from ListPos as p inner join subdivision as s on (p.subdiv_id=s.subdiv_id) "
                                "where s.list_id=?"),
                 listId);
}

int ListQueries::getPositionsCount(int listId, int subdivId)
{
    // The list and subdivision must both match, so a subdivision of another list counts 0.
    return count(QStringLiteral("select count(*) as c from ListPos as p inner join subdivision as s on (p.subdiv_id=s.subdiv_id) "
                                "where s.list_id=? and s.subdiv_id=?"),
                 listId, subdivId);
}

int ListQueries::getEmplsCount(int listId)
{
    return count(QStringLiteral("select count(*) as c from employee as e inner join subdivision as s on (e.subdiv_id=s.subdiv_id) "
                                "where s.list_id=?"),
                 listId);
}

int ListQueries::getEmplsCount(int listId, int subdivId)
{
    return count(QStringLiteral("select count(*) as c from employee as e inner join subdivision as s on (e.subdiv_id=s.subdiv_id) "
                                "where s.list_id=? and s.subdiv_id=?"),
                 listId, subdivId);
}

int ListQueries::getWorkPeriodCount(int listId)
{
    // This counts work periods, not employees: an employee with three periods adds 3, and one with
    // none adds nothing.
    return count(QStringLiteral("select count(*) as c from (employee as e inner join subdivision as s on (e.subdiv_id=s.subdiv_id)) "
                                "inner join workperiod as wp on (e.empl_id=wp.empl_id) where s.list_id=?"),
                 listId);
}

void ListQueries::requireList(int listId)
{
    // The message carries the key that was asked for.
    if (!listExists(listId))
        throw AppError(QStringLiteral("Перечень с кодом %1 не найден в базе данных").arg(listId));
}
