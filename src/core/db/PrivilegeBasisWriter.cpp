/*
 * Writes the PrivilegeBasis rows of one owner, whose key goes in position_id or period_id as
 * ownerColumn chooses. insert and rename build their statements through RowValues. insertAll adds
 * codes in slot order. sync reads the stored rows, removes those whose code no slot holds, then
 * adds slot codes not yet stored.
 */
#include "PrivilegeBasisWriter.h"

#include "RowValues.h"
#include "SqliteConnection.h"
#include "model/RussianCollation.h"

#include <QStringList>

namespace {
const char *ownerColumn(BasisOwner owner)
{
    return owner == BasisOwner::Position ? "position_id" : "period_id";
}

constexpr const char *table = "PrivilegeBasis";
}

int PrivilegeBasisWriter::insert(BasisOwner owner, int ownerId, const QString &code)
{
    return RowValues().integer(ownerColumn(owner), ownerId).text("name", code).insert(m_connection, table);
}

void PrivilegeBasisWriter::insertAll(BasisOwner owner, int ownerId, const BasisSlots &codes)
{
    for (const QString &code : codes.basis) {
        // Slots after the first empty one are not read, so a code in a later slot is never stored
        // by this path.
        if (code.isEmpty())
            break;
        insert(owner, ownerId, code);
    }
}

void PrivilegeBasisWriter::sync(BasisOwner owner, int ownerId, const BasisSlots &codes)
{
    const QString column = QString::fromLatin1(ownerColumn(owner));
    QStringList wanted;
    for (const QString &code : codes.basis) {
        if (!code.isEmpty())
            wanted << code;
    }
    SqliteStatement &query =
        m_connection.cached(QStringLiteral("select privBasis_id, name from PrivilegeBasis where %1=?").arg(column));
    query.bind(1, ownerId);
    QStringList present;
    std::vector<int> gone;
    while (query.next()) {
        const QString name = query.text(1);
        present << name;
        // Keys are only collected here and removed after the read ends, so no row is deleted while
        // the query is still stepping over the same table.
        if (!RussianCollation::contains(wanted, name))
            gone.push_back(query.integer(0));
    }
    for (const int basisId : gone)
        remove(basisId);
    for (const QString &code : wanted) {
        if (RussianCollation::contains(present, code))
            continue;
        insert(owner, ownerId, code);
        // A code just added counts as present, so two slots holding "abc" and "ABC" add one row,
        // not two.
        present << code;
    }
}

void PrivilegeBasisWriter::rename(int basisId, const QString &code)
{
    RowValues().text("name", code).update(m_connection, table, "privBasis_id", basisId);
}

void PrivilegeBasisWriter::remove(int basisId)
{
    m_connection.cached(QStringLiteral("delete from PrivilegeBasis where privBasis_id=?")).bindAll(basisId).exec();
}
