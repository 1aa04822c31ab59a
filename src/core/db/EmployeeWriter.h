#pragma once

#include "model/TEmployee.h"

class SqliteConnection;

// The one writer of the Employee table, on the table's column description: the whole-list store, the
// single-object store, the editor's writer, the named-list import and the copy from another list
// write their employees here. Work periods and their bases are written by their own writers.
class EmployeeWriter
{
public:
    // Which of the row's columns a path writes; a new row leaves the others at their defaults, a
    // stored one keeps them.
    enum class Fields {
        All,              // every column and the dismissal flag
        AllButDocCheck,   // as All but the document check result, which no editing path writes
        Personal,         // number, names, pension date and address: what the wizard enters
    };

    explicit EmployeeWriter(SqliteConnection &connection) : m_connection(connection) {}

    // A new row of the subdivision; returns its key.
    int insert(int subdivId, const TEmployee &employee, Fields fields);
    // Returns false when no row has the key.
    bool update(int emplId, const TEmployee &employee, Fields fields);

private:
    SqliteConnection &m_connection;
};
