#pragma once

class SqliteConnection;

// All or nothing: the writes made while the object lives are kept only when commit() is called;
// leaving the scope any other way (an error) undoes them. Transactions nest: an inner one started
// inside an outer one is undone with it, so a whole-list store can run inside an import.
class SqlTransaction
{
public:
    explicit SqlTransaction(SqliteConnection &connection);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction &) = delete;
    SqlTransaction &operator=(const SqlTransaction &) = delete;

    void commit();

private:
    SqliteConnection &m_connection;
    bool m_done = false;
};
