#pragma once

#include "model/TWorkPeriod.h"

class SqliteConnection;

// The one writer of the WorkPeriod table, on the table's column description: the whole-list store,
// the single-object store, the editor's writer, the named-list import and the copy from another list
// write their work periods here. The basis codes are PrivilegeBasisWriter's.
class WorkPeriodWriter
{
public:
    // Which of the row's columns a path writes; a new row leaves the others NULL, a stored one keeps them.
    enum class Fields {
        All,
        // Dates, post, staff post, list code, tariff and UT class, and the rate and hours when they are
        // not empty: what the wizard's work-periods editor enters (the стаж basis, worked time, comment
        // and territorial conditions are the subdivision editor's).
        Entered,
        // As All, but an empty post, staff post, UT class or tariff is stored as NULL: what the
        // named-list import stores for a row of a file that names none.
        Imported,
    };

    explicit WorkPeriodWriter(SqliteConnection &connection) : m_connection(connection) {}

    // A new row of the employee; returns its key.
    int insert(int emplId, const TWorkPeriod &period, Fields fields);
    // Returns false when no row has the key.
    bool update(int periodId, const TWorkPeriod &period, Fields fields);
    // As update with every column, the row also moved to the employee.
    bool updateOf(int emplId, int periodId, const TWorkPeriod &period);

private:
    SqliteConnection &m_connection;
};
