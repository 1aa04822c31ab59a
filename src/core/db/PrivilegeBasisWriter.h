#pragma once

#include "model/BasisSlots.h"

#include <QString>

class SqliteConnection;

// Whose basis code a PrivilegeBasis row holds.
enum class BasisOwner { Position, WorkPeriod };

// The one writer of the PrivilegeBasis table: the basis codes of a position or of a work period, a
// row per code. Every path that stores a list, an object or an editor's table writes its codes here.
class PrivilegeBasisWriter
{
public:
    explicit PrivilegeBasisWriter(SqliteConnection &connection) : m_connection(connection) {}

    // A row of the code for the owner; returns its key.
    int insert(BasisOwner owner, int ownerId, const QString &code);
    // A row for each code up to the first empty slot (slots are filled from the first).
    void insertAll(BasisOwner owner, int ownerId, const BasisSlots &codes);
    // Makes the owner's stored codes those of the non-empty slots, codes compared without regard to
    // case: a stored code no longer in a slot is removed, a new one added, the others stay as they are.
    void sync(BasisOwner owner, int ownerId, const BasisSlots &codes);
    // The stored row with this key gets the code.
    void rename(int basisId, const QString &code);
    void remove(int basisId);

private:
    SqliteConnection &m_connection;
};
