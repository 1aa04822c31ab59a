/*
 * Builds the statements behind the named-list print. workPeriods joins each subdivision of a list
 * to its employees and their work periods, sorted by the ORDER BY that orderClause makes from the
 * caller's two choices. periodBases gathers the basis codes of all those periods in a single pass
 * into a hash keyed by period_id. The two results meet through the period key, which is column 15
 * of the work-period select; a period with no codes has no entry in the hash.
 */
#include "NameListReportQueries.h"

#include "SqliteConnection.h"

QString NameListReportQueries::orderClause(const QString &subdivisionOrder, const QString &employeeOrder)
{
    // Texts in Russian alphabetical order whatever their letter case, as in the other reports.
    QString clause = QStringLiteral(" order by ");
    // Any text other than "number" or "sectionName" falls to the last branch and orders by name.
    // Every branch ends with sub.subdiv_id so that two subdivisions with equal captions keep their
    // employees apart. The trailing ", " lets the employee keys follow.
    if (subdivisionOrder == QStringLiteral("number"))
        clause += QStringLiteral("Val(sub.num), sub.sectionName collate RUSSIAN, sub.subdiv_id, ");
    else if (subdivisionOrder == QStringLiteral("sectionName"))
        clause += QStringLiteral("sub.sectionName collate RUSSIAN, sub.name collate RUSSIAN, sub.num, sub.subdiv_id, ");
    else
        clause += QStringLiteral("sub.name collate RUSSIAN, sub.sectionName collate RUSSIAN, sub.num, sub.subdiv_id, ");
    // "nulls last" puts periods with no begin date after the dated ones in each of the three
    // employee orders.
    const QString begin = QStringLiteral("DateValue(WP.begDate) nulls last");
    const QString name = QStringLiteral("empl.fam collate RUSSIAN, empl.nam collate RUSSIAN, empl.ot collate RUSSIAN");
    const QString post = QStringLiteral("WP.post_staff collate RUSSIAN");
    const QString address = QStringLiteral("empl.address collate RUSSIAN");
    // For example, "SNILS" gives "empl.num, <name>, <begin>, <post>, <address>". Any unknown text
    // orders by staff profession first, then name, begin date and address.
    if (employeeOrder == QStringLiteral("FIO"))
        clause += QStringLiteral("%1, %2, %3, %4").arg(name, begin, post, address);
    else if (employeeOrder == QStringLiteral("SNILS"))
        clause += QStringLiteral("empl.num, %1, %2, %3, %4").arg(name, begin, post, address);
    else
        clause += QStringLiteral("%1, %2, %3, %4").arg(post, name, begin, address);
    // empl_id and period_id come last so the order is total: rows that are equal on every text key
    // still come out in the same order each time.
    return clause + QStringLiteral(", empl.empl_id, WP.period_id");
}

std::unique_ptr<SqliteStatement> NameListReportQueries::workPeriods(int listId, const QString &subdivisionOrder,
                                                                    const QString &employeeOrder)
{
    // The full name uses ifnull on each part, because in SQL a NULL joined with || makes the whole
    // text NULL; a missing patronymic then leaves a blank instead.
    auto rows = m_connection.prepare(
        QStringLiteral("SELECT sub.num, sub.subdiv_id, sub.name, sub.sectionName, empl.num, empl.pensionDate, "
                       "empl.birthDate, ifnull(empl.fam,'') || ' ' || ifnull(empl.nam,'') || ' ' || ifnull(empl.ot,''), empl.address, WP.list1_2, "
                       "WP.dopTariff, WP.utClass, WP.post_staff, WP.begDate, WP.endDate, WP.period_id, WP.rate, "
                       "WP.hours, WP.stagCalcBasis, WP.comment, WP.factMH, WP.factDM "
                       "FROM (Subdivision sub INNER JOIN Employee empl ON sub.subdiv_id = empl.subdiv_id) "
                       "inner join WorkPeriod WP on WP.empl_id = empl.empl_id where sub.list_id=?")
        + orderClause(subdivisionOrder, employeeOrder));
    rows->bind(1, listId);
    return rows;
}

QHash<int, QStringList> NameListReportQueries::periodBases(int listId)
{
    // The joins through WorkPeriod, Employee and Subdivision limit the codes to this list's
    // periods. Ordering by privBasis_id makes each period's codes append in stored order.
    auto rows = m_connection.prepare(QStringLiteral(
        "select pb.period_id, pb.name from PrivilegeBasis pb join WorkPeriod wp on wp.period_id = pb.period_id "
        "join Employee e on e.empl_id = wp.empl_id join Subdivision s on s.subdiv_id = e.subdiv_id "
        "where s.list_id=? order by pb.privBasis_id"));
    rows->bind(1, listId);
    QHash<int, QStringList> bases;
    // operator[] creates a period's empty list on its first code, so periods without codes never
    // appear as keys.
    while (rows->next())
        bases[rows->integer(0)] << rows->text(1);
    return bases;
}
