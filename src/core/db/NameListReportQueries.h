#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class SqliteConnection;
class SqliteStatement;

// What the print of a stored list's named list ("nameList") reads: every work period with its
// employee and subdivision, and the periods' basis codes.
class NameListReportQueries
{
public:
    explicit NameListReportQueries(SqliteConnection &connection) : m_connection(connection) {}

    // The ORDER BY of the work periods: subdivisions by "number", by "sectionName", otherwise by
    // name; within one, employees by "FIO", by "SNILS", otherwise by staff profession. The
    // subdivision key keeps two subdivisions of the same caption apart.
    static QString orderClause(const QString &subdivisionOrder, const QString &employeeOrder);
    // The list's work periods, stepped through by the caller, with the columns subdivision number,
    // key, name and section, insurance number, pension and birth dates, "surname name patronymic",
    // address, list code, tariff, UT class, staff profession, begin, end, period key, rate, hours,
    // стаж basis, comment and the two worked-time counts.
    std::unique_ptr<SqliteStatement> workPeriods(int listId, const QString &subdivisionOrder,
                                                 const QString &employeeOrder);
    // The basis codes of every work period of the list, each period's in the order stored: one
    // statement instead of one per period.
    QHash<int, QStringList> periodBases(int listId);

private:
    SqliteConnection &m_connection;
};
