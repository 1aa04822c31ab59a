#include "ListStore.h"

#include "ListQueries.h"
#include "ModelColumns.h"
#include "ObjectStore.h"
#include "RowValues.h"
#include "SqliteConnection.h"
#include "StoreTransaction.h"
#include "app/DateFormat.h"
#include "app/IProgress.h"


bool ListStore::saveListToDB(TTheList &list, const QString &infoMsg, IProgress &progress)
{
    StoreTransaction transaction(m_connection);
    transaction.setId(list.list_id, storedListId(list));
    const bool isNew = list.list_id == -1;
    if (!isNew && isComplete(list)) {
        transaction.commit(); // keeps the adopted key; nothing was written
        return false;
    }
    m_progress = &progress;
    m_position = 0;
    progress.setMaximum(list.getPosCount() + list.getEmplCount());
    progress.setPosition(0);
    progress.setText(infoMsg);
    if (isNew)
        insertList(list, transaction);
    ObjectStore objects(m_connection);
    for (TSubdivision &subdivision : list.subdiv) {
        if (!isNew && objects.findSubdivision(list.list_id, subdivision.num, subdivision.sectName) != -1)
            continue;
        insertSubdivision(list.list_id, subdivision, transaction);
    }
    transaction.commit();
    return true;
}

int ListStore::storedListId(const TTheList &list)
{
    const int stored = ListQueries(m_connection).findList(list.num, list.year, list.period);
    if (stored != -1 || list.list_id == -1)
        return stored;
    // An id of a list that is no longer stored would add subdivisions to no list.
    SqliteStatement &own = m_connection.cached(QStringLiteral("select list_id from list where list_id=?"));
    own.bind(1, list.list_id);
    return own.firstInt(-1);
}

bool ListStore::isComplete(const TTheList &list)
{
    ObjectStore objects(m_connection);
    for (const TSubdivision &subdivision : list.subdiv) {
        if (objects.findSubdivision(list.list_id, subdivision.num, subdivision.sectName) == -1)
            return false;
    }
    return true;
}

void ListStore::insertList(TTheList &list, StoreTransaction &transaction)
{
    ObjectStore objects(m_connection);
    RowValues values;
    DbColumns::list().addAll(values, list);
    ObjectStore::addListNumbers(values, list);
    objects.storeOfficials(list, values, transaction);
    transaction.setId(list.list_id, values.insert(m_connection, DbColumns::list().table()));
    insertActivities("Org_ActType", "list_id", list.list_id, list.actTypes);
}

void ListStore::insertActivities(const char *table, const char *keyColumn, int key, const QStringList &names)
{
    for (const QString &name : names)
        RowValues().integer(keyColumn, key).text("name", name).insert(m_connection, table);
}

void ListStore::insertSubdivision(int listId, TSubdivision &subdivision, StoreTransaction &transaction)
{
    RowValues values;
    values.integer("list_id", listId);
    DbColumns::subdivision().addAll(values, subdivision);
    transaction.setId(subdivision.subdiv_id, values.insert(m_connection, DbColumns::subdivision().table()));
    insertActivities("Subdiv_ActType", "subdiv_id", subdivision.subdiv_id, subdivision.actTypes);
    insertPositions(subdivision, transaction);
    insertEmployees(subdivision, transaction);
}

void ListStore::insertPositions(TSubdivision &subdivision, StoreTransaction &transaction)
{
    for (TListPosition &position : subdivision.pos) {
        step();
        // A whole list stores an unknown head count as zero.
        position.fact = DateFormat::zeroWhenEmpty(position.fact);
        position.total = DateFormat::zeroWhenEmpty(position.total);
        RowValues values;
        values.integer("subdiv_id", subdivision.subdiv_id);
        DbColumns::position().addAll(values, position);
        transaction.setId(position.position_id, values.insert(m_connection, DbColumns::position().table()));
        insertBasis("position_id", position.position_id, position);
    }
}

void ListStore::insertEmployees(TSubdivision &subdivision, StoreTransaction &transaction)
{
    for (TEmployee &employee : subdivision.empl) {
        step();
        RowValues values;
        values.integer("subdiv_id", subdivision.subdiv_id);
        DbColumns::employee().addAll(values, employee);
        transaction.setId(employee.empl_id, values.insert(m_connection, DbColumns::employee().table()));
        for (TWorkPeriod &period : employee.workPeriod) {
            RowValues row;
            row.integer("empl_id", employee.empl_id);
            DbColumns::workPeriod().addAll(row, period);
            transaction.setId(period.period_id, row.insert(m_connection, DbColumns::workPeriod().table()));
            insertBasis("period_id", period.period_id, period);
        }
    }
}

void ListStore::insertBasis(const char *keyColumn, int key, const BasisSlots &owner)
{
    for (const QString &code : owner.basis) {
        if (code.isEmpty())
            break;
        RowValues().integer(keyColumn, key).text("name", code).insert(m_connection, "PrivilegeBasis");
    }
}

void ListStore::step()
{
    m_progress->setPosition(++m_position);
}
