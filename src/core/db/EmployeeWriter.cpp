/*
 * Turns a TEmployee into a set of column values, picked by Fields through the shared rowOf, and
 * writes it to the employee table. insert adds the subdivision key and returns the new row's key;
 * update targets the row whose key column equals emplId.
 */
#include "EmployeeWriter.h"

#include "ModelColumns.h"
#include "RowValues.h"

namespace {
RowValues rowOf(const TEmployee &employee, EmployeeWriter::Fields fields)
{
    const ModelColumns<TEmployee> &columns = DbColumns::employee();
    RowValues values;
    switch (fields) {
    case EmployeeWriter::Fields::All:
        columns.addAll(values, employee);
        values.integer("fired", employee.fired);
        break;
    case EmployeeWriter::Fields::AllButDocCheck:
        columns.addAllBut(values, employee, {"docCheckResult"});
        values.integer("fired", employee.fired);
        break;
    case EmployeeWriter::Fields::Personal:
        columns.add(values, employee, {"num", "fam", "nam", "ot", "pensionDate", "address"});
        break;
    }
    return values;
}
}

int EmployeeWriter::insert(int subdivId, const TEmployee &employee, Fields fields)
{
    RowValues values = rowOf(employee, fields);
    // Only insert sets the subdivision, so an update never moves an employee to another
    // subdivision.
    values.integer("subdiv_id", subdivId);
    return values.insert(m_connection, DbColumns::employee().table());
}

bool EmployeeWriter::update(int emplId, const TEmployee &employee, Fields fields)
{
    return rowOf(employee, fields).update(m_connection, DbColumns::employee().table(), DbColumns::employee().keyColumn(),
                                          emplId)
         > 0;
}
