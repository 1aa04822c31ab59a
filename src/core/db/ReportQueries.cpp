/*
 * Runs the search and report queries on the connection's cached statements and copies each result
 * row into a plain struct, column by column in select order. Name patterns are folded from Ё to Е
 * on both sides of the comparison. Dates held as text are compared through the DateValue SQL
 * function.
 */
#include "ReportQueries.h"

#include "SqliteConnection.h"

namespace {
// Names are spelled with Ё in one record and Е in another, so the search reads every Ё of a name,
// and of its pattern, as Е.
QString foldedYo(const char *column)
{
    // Wraps the column in SQL that turns ё into е and Ё into Е before LIKE sees it.
    return QStringLiteral("replace(replace(%1, 'ё', 'е'), 'Ё', 'Е')").arg(QLatin1String(column));
}

QString foldYo(QString pattern)
{
    // The same folding on the pattern text, so "Фёдоров" and "Федоров" match each other in either
    // spelling.
    return pattern.replace(QChar(u'ё'), QChar(u'е')).replace(QChar(u'Ё'), QChar(u'Е'));
}
}

// The inner join to PrivilegeBasis keeps only work periods with at least one code matching :basis,
// so an employee whose periods have no codes is never found.
std::vector<ReportQueries::FoundEmployee> ReportQueries::findEmployees(int listId, const SearchPatterns &patterns)
{
    // Grouped by the employee's key rather than by the employee's and the subdivision's texts, which
    // the key determines: the same groups, without comparing eight texts per row.
    static const QString statement = QStringLiteral(
        "SELECT s.name as name, s.sectionName as sName, e.num as num, "
        "e.fam as fam, e.nam as nam, e.ot as ot, wp.post_staff as post, wp.list1_2 as list12, "
        "min(wp.period_id) as p_id, e.subdiv_id as s_id, e.empl_id as e_id "
        "FROM ((Employee as e inner join subdivision s on (e.subdiv_id = s.subdiv_id)) "
        "inner join workperiod wp on (wp.empl_id=e.empl_id)) "
        "inner join privilegebasis pb on (pb.period_id=wp.period_id) "
        "where e.num like :num and %1 like :fam and %2 like :nam and %3 like :ot "
        "and pb.name like :basis and wp.list1_2 like :list12 and s.list_id= :list_id "
        "group by e.empl_id, wp.post_staff collate RUSSIAN, wp.list1_2 collate RUSSIAN "
        "order by s.name collate RUSSIAN, s.sectionName collate RUSSIAN, e.fam collate RUSSIAN, e.nam collate RUSSIAN, "
        "e.ot collate RUSSIAN, e.empl_id, wp.post_staff collate RUSSIAN, wp.list1_2 collate RUSSIAN")
        .arg(foldedYo("e.fam"), foldedYo("e.nam"), foldedYo("e.ot"));
    // The statement text is fixed once per process, so the cache reuses one prepared statement for
    // every search.
    SqliteStatement &rows = m_connection.cached(statement);
    rows.bind(":num", patterns.num)
        .bind(":fam", foldYo(patterns.fam))
        .bind(":nam", foldYo(patterns.nam))
        .bind(":ot", foldYo(patterns.ot))
        .bind(":basis", patterns.basis)
        .bind(":list12", patterns.list12)
        .bind(":list_id", listId);
    std::vector<FoundEmployee> result;
    while (rows.next()) {
        result.push_back({rows.text(0), rows.text(1), rows.text(2), rows.text(3), rows.text(4), rows.text(5), rows.text(6),
                          rows.text(7), rows.integer(8), rows.integer(9), rows.integer(10)});
    }
    return result;
}

// The bounds are bound as Julian day numbers; between includes both ends.
std::vector<ReportQueries::PensionRow> ReportQueries::reachingPension(int listId, const QDate &from, const QDate &to)
{
    // DateValue is NULL for a text that is no date, so such rows fall outside every range.
    SqliteStatement &rows = m_connection.cached(QStringLiteral(
        "SELECT s.name, s.sectionName, e.num, e.fam, e.nam, e.ot, e.pensionDate, e.subdiv_id, e.empl_id "
        "FROM Employee as e inner join Subdivision s on (e.subdiv_id = s.subdiv_id) "
        "where s.list_id = :list_id and DateValue(e.pensionDate) between :from and :to "
        "order by s.name collate RUSSIAN, s.sectionName collate RUSSIAN, e.fam collate RUSSIAN, e.nam collate RUSSIAN, "
        "e.ot collate RUSSIAN, e.empl_id"));
    rows.bind(":list_id", listId)
        .bind(":from", static_cast<int>(from.toJulianDay()))
        .bind(":to", static_cast<int>(to.toJulianDay()));
    std::vector<PensionRow> result;
    while (rows.next()) {
        result.push_back({rows.text(0), rows.text(1), rows.text(2), rows.text(3), rows.text(4), rows.text(5), rows.text(6),
                          rows.integer(7), rows.integer(8)});
    }
    return result;
}

// Ordering by key gives the codes in the order they were inserted.
QStringList ReportQueries::basisOfPeriod(int periodId)
{
    SqliteStatement &rows =
        m_connection.cached(QStringLiteral("SELECT name FROM PrivilegeBasis where period_id=:period_id order by privBasis_id"));
    rows.bind(":period_id", periodId);
    QStringList result;
    while (rows.next())
        result << rows.text(0);
    return result;
}

// nulls last puts a begin date DateValue cannot read after the readable ones, and position_id
// breaks the remaining ties so equal rows keep one stable order.
std::vector<ReportQueries::PrintFormRow> ReportQueries::printForm(int listId)
{
    SqliteStatement &rows = m_connection.cached(QStringLiteral(
        "SELECT position_id, Subdivision.name as nam, Subdivision.sectionName as snam, ListPos.okpdtr as okpdtr, "
        "ListPos.profession as prof, ListPos.staff as staff, ListPos.fact as fact, ListPos.list1_2 as list12, "
        "ListPos.docs as docs, ListPos.discription as status, ListPos.begDate as d1, ListPos.endDate as d2, "
        "Subdivision.num as snum, Subdivision.subdiv_id as s_id "
        "FROM Subdivision INNER JOIN ListPos ON Subdivision.subdiv_id = ListPos.subdiv_id "
        "where subdivision.list_id=:list_id "
        "order by Subdivision.name collate RUSSIAN, Subdivision.sectionName collate RUSSIAN, "
        "ListPos.profession collate RUSSIAN, DateValue(ListPos.begDate) nulls last, "
        "position_id"));
    rows.bind(":list_id", listId);
    std::vector<PrintFormRow> result;
    while (rows.next()) {
        result.push_back({rows.integer(0), rows.text(1), rows.text(2), rows.text(3), rows.text(4), rows.text(5), rows.text(6),
                          rows.text(7), rows.text(8), rows.text(9), rows.text(10), rows.text(11), rows.text(12),
                          rows.integer(13)});
    }
    return result;
}

// For one profession, two open positions of staff 2 and one ended of staff 3 give 2, not 7: ended
// rows drop out while an open one exists, and DISTINCT counts the equal (2, 2) once. With no open
// position, ended rows of staff 1 and of staff 4, the latter with the later end date, give 4.
std::vector<ReportQueries::StaffRow> ReportQueries::forIncludeReport(int listId)
{
    SqliteStatement &rows = m_connection.cached(QStringLiteral(
        "SELECT ss.subdiv_id, ss.name as subDivName, ss.sectionname as sectionName, l.profession as professionName, "
        "sum(l.staff) as sSum "
        "FROM Subdivision as ss INNER JOIN "
        "(SELECT DISTINCT subdiv_id, profession collate RUSSIAN as profession, staff FROM ListPos as lp "
        " where ifnull(lp.endDate,'')='' "
        " or (not exists (select 1 from ListPos o where o.subdiv_id=lp.subdiv_id and o.profession=lp.profession collate RUSSIAN "
        "                 and ifnull(o.endDate,'')='') "
        "     and DateValue(lp.endDate)=(select max(DateValue(endDate)) from ListPos "
        "                                where subdiv_id=lp.subdiv_id and profession=lp.profession collate RUSSIAN))) as l "
        "ON ss.subdiv_id = l.subdiv_id "
        "where list_id=:id "
        "group by ss.subdiv_id, ss.name collate RUSSIAN, ss.sectionname collate RUSSIAN, l.profession collate RUSSIAN "
        "order by ss.name collate RUSSIAN, ss.sectionname collate RUSSIAN, l.profession collate RUSSIAN"));
    rows.bind(":id", listId);
    std::vector<StaffRow> result;
    while (rows.next())
        result.push_back({rows.integer(0), rows.text(1), rows.text(2), rows.text(3), rows.number(4)});
    return result;
}

// The latest period is chosen by comparing endDate texts, not dates; max ignores NULLs, and a
// period with no end date never equals the maximum, so it is never counted.
std::vector<ReportQueries::EmployeeCountRow> ReportQueries::nameListReport(int listId)
{
    SqliteStatement &rows = m_connection.cached(QStringLiteral(
        "select subdiv_id, name, professionName, sectionName, count(empl_id) as eCount from ("
        " SELECT s.subdiv_id AS subdiv_id, s.name AS name, "
        " IIF(wp.post_staff is null,'',CStr(wp.post_staff)) AS professionName, "
        " IIF(s.sectionName is null,'',CStr(s.sectionName)) as sectionName, e.empl_id"
        " FROM (subdivision s inner join employee e on e.subdiv_id=s.subdiv_id)"
        " inner join workperiod wp ON wp.empl_id=e.empl_id"
        " WHERE s.list_id=:id AND wp.endDate = (SELECT MAX(endDate) FROM workperiod "
        "  WHERE empl_id=wp.empl_id AND post_staff=wp.post_staff collate RUSSIAN)) "
        "GROUP BY sectionName collate RUSSIAN, subdiv_id, name collate RUSSIAN, professionName collate RUSSIAN "
        "ORDER BY sectionName collate RUSSIAN, subdiv_id, name collate RUSSIAN, professionName collate RUSSIAN"));
    rows.bind(":id", listId);
    std::vector<EmployeeCountRow> result;
    while (rows.next())
        result.push_back({rows.integer(0), rows.text(1), rows.text(2), rows.text(3), rows.integer(4)});
    return result;
}

// The inner grouping keeps one row per code and employee, so an employee holding a code on three
// work periods adds 1 to that code's count, not 3.
std::vector<ReportQueries::BasisCountRow> ReportQueries::nameListReport2(int listId)
{
    SqliteStatement &rows = m_connection.cached(QStringLiteral(
        "select name as pbName, count(*) as pbCount from ("
        " select pb.name from ((subdivision sub inner join employee e on (e.subdiv_id=sub.subdiv_id))"
        " inner join workperiod wp on (wp.empl_id=e.empl_id))"
        " inner join privilegebasis pb on (pb.period_id=wp.period_id)"
        " where sub.list_id=:id group by pb.name collate RUSSIAN, e.empl_id) "
        "group by name collate RUSSIAN order by name collate RUSSIAN"));
    rows.bind(":id", listId);
    std::vector<BasisCountRow> result;
    while (rows.next())
        result.push_back({rows.text(0), rows.integer(1)});
    return result;
}
