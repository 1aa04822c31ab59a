/*
 * Records each id's old value before setId() overwrites it. Unless commit() completed, the
 * destructor restores them newest first, so an id set twice ends with its value from before the
 * first call.
 */
#include "StoreTransaction.h"

#include <algorithm>

StoreTransaction::~StoreTransaction()
{
    if (m_committed)
        return;
    std::for_each(m_previous.rbegin(), m_previous.rend(), [](const auto &entry) { *entry.first = entry.second; });
}

void StoreTransaction::setId(int &id, int value)
{
    m_previous.emplace_back(&id, id);
    id = value;
}

void StoreTransaction::commit()
{
    m_transaction.commit();
    m_committed = true;
}
