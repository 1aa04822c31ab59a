#pragma once

#include "model/TListPosition.h"

class SqliteConnection;

// The one writer of the ListPos table, on the table's column description: the whole-list store, the
// single-object store of the wizard and the editor's writer write their positions here. The basis
// codes are PrivilegeBasisWriter's.
class PositionWriter
{
public:
    // Which of the row's columns a path writes; a new row leaves the others NULL, a stored one keeps them.
    enum class Fields {
        All,
        // All but the check status, which is the whole-list check's to write: the subdivision editor.
        AllButCheckStatus,
        // What the wizard enters: no check status or territorial conditions, and an empty end date
        // keeps the stored one.
        Entered,
    };

    explicit PositionWriter(SqliteConnection &connection) : m_connection(connection) {}

    // A new row of the subdivision; returns its key.
    int insert(int subdivId, const TListPosition &position, Fields fields);
    // Returns false when no row has the key.
    bool update(int positionId, const TListPosition &position, Fields fields);

private:
    SqliteConnection &m_connection;
};
