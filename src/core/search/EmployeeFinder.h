#pragma once

#include "EmployeeSearchConditions.h"
#include "SearchColumn.h"
#include "SearchResultRow.h"

#include <vector>

class SqliteConnection;

// The employee search over all subdivisions of one list: one row per employee, staff profession and
// list code among the employee's work periods that carry a matching basis code (a work period
// without basis codes is never found). Rows come by subdivision, section, surname, name, patronymic.
class EmployeeFinder
{
public:
    enum Column { Subdivision, Section, Snils, Fam, Nam, Ot, Profession, Basis, ListCode, ColumnCount };

    explicit EmployeeFinder(SqliteConnection &connection) : m_connection(connection) {}

    // Cells by Column; "Основание" holds the basis codes of the row's first work period, each
    // followed by a blank. The row's periodId is that work period.
    std::vector<SearchResultRow> find(int listId, const EmployeeSearchConditions &conditions);

    static const std::vector<SearchColumn> &columns();

private:
    SqliteConnection &m_connection;
};
