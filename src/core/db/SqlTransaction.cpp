#include "SqlTransaction.h"

#include "SqliteConnection.h"

// A savepoint outside any transaction starts one, inside another it nests; so one form serves both.
SqlTransaction::SqlTransaction(SqliteConnection &connection) : m_connection(connection)
{
    m_connection.exec(QStringLiteral("SAVEPOINT talven"));
}

SqlTransaction::~SqlTransaction()
{
    if (m_done)
        return;
    try {
        m_connection.exec(QStringLiteral("ROLLBACK TO talven; RELEASE talven"));
    } catch (...) {
        // Nothing more can be done while an error is already on its way out.
    }
}

void SqlTransaction::commit()
{
    m_connection.exec(QStringLiteral("RELEASE talven"));
    m_done = true;
}
