#pragma once

#include "SqlTransaction.h"

#include <utility>
#include <vector>

// A transaction that also undoes the keys it gave to model objects: when the store fails, the rows
// are rolled back and every id set through setId() gets its old value again, so the same objects
// can be stored once more as if the failed attempt had not happened.
class StoreTransaction
{
public:
    explicit StoreTransaction(SqliteConnection &connection) : m_transaction(connection) {}
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction &) = delete;
    StoreTransaction &operator=(const StoreTransaction &) = delete;

    void setId(int &id, int value);
    void commit();

private:
    SqlTransaction m_transaction;
    std::vector<std::pair<int *, int>> m_previous;
    bool m_committed = false;
};
