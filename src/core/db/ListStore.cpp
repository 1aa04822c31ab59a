/*
 * Inserts a list that comes from outside the database, as rows of the list, its subdivisions,
 * positions, employees, work periods, bases and activities. It can take the list whole or in
 * parts. startList decides, from the registration number, year and period or from the list's own
 * key, whether a stored list is being added to. In that case only the subdivisions not found by
 * number and section are inserted. While saveListToDB runs, keys are set through its
 * StoreTransaction. Progress is first shown with the first row written and steps once per position
 * and employee.
 */
#include "ListStore.h"

#include "EmployeeWriter.h"
#include "ListQueries.h"
#include "ModelColumns.h"
#include "ObjectStore.h"
#include "PositionWriter.h"
#include "PrivilegeBasisWriter.h"
#include "RowValues.h"
#include "SqliteConnection.h"
#include "StoreTransaction.h"
#include "WorkPeriodWriter.h"
#include "app/DateFormat.h"
#include "app/IProgress.h"

#include <QScopedValueRollback>

bool ListStore::saveListToDB(TTheList &list, const QString &infoMsg, IProgress &progress)
{
    StoreTransaction transaction(m_connection);
    // m_keys points at this transaction only for the length of the call, and gets its earlier
    // value back on any exit, a throw included.
    const QScopedValueRollback keys(m_keys, &transaction);
    bool written = startList(list, infoMsg, list.getPosCount() + list.getEmplCount(), progress, transaction);
    for (TSubdivision &subdivision : list.subdiv)
        written = addSubdivision(subdivision) || written;
    transaction.commit(); // also keeps the adopted key of a list stored whole
    return written;
}

void ListStore::saveAsNewList(TTheList &list, const QString &infoMsg, IProgress &progress)
{
    // With the flag set and the key cleared, storedListId returns -1 and the list is inserted
    // whole. The flag goes back to its earlier value on return or throw.
    const QScopedValueRollback alwaysNew(m_alwaysNewList, true);
    list.list_id = -1;
    saveListToDB(list, infoMsg, progress);
}

bool ListStore::beginList(TTheList &header, const QString &infoMsg, int steps, IProgress &progress)
{
    StoreTransaction transaction(m_connection);
    const bool inserted = startList(header, infoMsg, steps, progress, transaction);
    transaction.commit();
    return inserted;
}

bool ListStore::addSubdivision(TSubdivision &subdivision, bool firstPart)
{
    Q_ASSERT(m_progress); // a list was started
    if (!firstPart) {
        if (!m_skippingSubdivision)
            addLaterPart(subdivision);
        return !m_skippingSubdivision;
    }
    // A subdivision is looked up only when a stored list was found, so nothing of a new list is
    // skipped. The result stays in m_skippingSubdivision and decides what the subdivision's later
    // parts do.
    m_skippingSubdivision = m_onlyMissingSubdivisions
        && ObjectStore(m_connection).findSubdivision(m_listId, subdivision.num, subdivision.sectName) != -1;
    if (m_skippingSubdivision)
        return false;
    insertSubdivision(subdivision);
    // The type is remembered so that a later part writes it only when it differs.
    m_namedListType = subdivision.byNameListType;
    return true;
}

void ListStore::addLaterPart(TSubdivision &part)
{
    // If a later part brings a type that differs from the one last written, this one column is
    // updated, found by the key that the first part set in part.subdiv_id.
    if (part.byNameListType != m_namedListType) {
        RowValues values;
        DbColumns::subdivision().add(values, part, {"byNameList_type"});
        values.update(m_connection, DbColumns::subdivision().table(), DbColumns::subdivision().keyColumn(), part.subdiv_id);
        m_namedListType = part.byNameListType;
    }
    insertPositions(part);
    insertEmployees(part);
}

bool ListStore::startList(TTheList &header, const QString &infoMsg, int steps, IProgress &progress, StoreTransaction &transaction)
{
    m_progress = &progress;
    m_infoMsg = infoMsg;
    m_steps = steps;
    m_progressShown = false;
    m_position = 0;
    // header.list_id becomes the stored key or -1. The change goes through the transaction, which
    // can give the old value back.
    transaction.setId(header.list_id, storedListId(header));
    // A found key means the list is being added to, so no list row is written.
    m_onlyMissingSubdivisions = header.list_id != -1;
    if (!m_onlyMissingSubdivisions)
        insertList(header, transaction);
    m_listId = header.list_id;
    return !m_onlyMissingSubdivisions;
}

void ListStore::setKey(int &id, int value)
{
    if (m_keys)
        m_keys->setId(id, value);
    else
        id = value;
}

int ListStore::storedListId(const TTheList &list)
{
    if (m_alwaysNewList)
        return -1;
    const int stored = ListQueries(m_connection).findList(list.num, list.year, list.period);
    // A list found by number, year and period wins over the object's own key. A list with a key of
    // -1 that was found nowhere needs no further look.
    if (stored != -1 || list.list_id == -1)
        return stored;
    // An id of a list that is no longer stored would add subdivisions to no list.
    SqliteStatement &own = m_connection.cached(QStringLiteral("select list_id from list where list_id=?"));
    own.bind(1, list.list_id);
    // For example, a list_id of 7 whose list has since been deleted finds no row and gives -1, so
    // the list is inserted whole.
    return own.firstInt(-1);
}

void ListStore::insertList(TTheList &list, StoreTransaction &transaction)
{
    showProgress();
    ObjectStore objects(m_connection);
    RowValues values;
    DbColumns::list().addAll(values, list);
    ObjectStore::addListNumbers(values, list);
    // The officials are handled with the row's values before the insert, so the list row is
    // written after them.
    objects.storeOfficials(list, values, transaction);
    // The list key is needed before the activities, which are inserted under it.
    transaction.setId(list.list_id, values.insert(m_connection, DbColumns::list().table()));
    insertActivities("Org_ActType", "list_id", list.list_id, list.actTypes);
}

void ListStore::insertActivities(const char *table, const char *keyColumn, int key, const QStringList &names)
{
    for (const QString &name : names)
        RowValues().integer(keyColumn, key).text("name", name).insert(m_connection, table);
}

void ListStore::insertSubdivision(TSubdivision &subdivision)
{
    showProgress();
    RowValues values;
    // list_id is set apart from addAll, because it is not one of the subdivision's model columns.
    values.integer("list_id", m_listId);
    DbColumns::subdivision().addAll(values, subdivision);
    // The key is set before the activities, positions and employees, which are all inserted under
    // it.
    setKey(subdivision.subdiv_id, values.insert(m_connection, DbColumns::subdivision().table()));
    insertActivities("Subdiv_ActType", "subdiv_id", subdivision.subdiv_id, subdivision.actTypes);
    insertPositions(subdivision);
    insertEmployees(subdivision);
}

void ListStore::insertPositions(TSubdivision &subdivision)
{
    for (TListPosition &position : subdivision.pos) {
        // Each position advances progress by one before its row is written.
        step();
        // A whole list stores an unknown head count as zero.
        position.fact = DateFormat::zeroWhenEmpty(position.fact);
        position.total = DateFormat::zeroWhenEmpty(position.total);
        setKey(position.position_id,
               PositionWriter(m_connection).insert(subdivision.subdiv_id, position, PositionWriter::Fields::All));
        // The bases are inserted after the key is set, under the position's key.
        PrivilegeBasisWriter(m_connection).insertAll(BasisOwner::Position, position.position_id, position);
    }
}

void ListStore::insertEmployees(TSubdivision &subdivision)
{
    // The writers are built once per subdivision and reused for each of its employees.
    EmployeeWriter employees(m_connection);
    WorkPeriodWriter periods(m_connection);
    PrivilegeBasisWriter bases(m_connection);
    for (TEmployee &employee : subdivision.empl) {
        step();
        setKey(employee.empl_id, employees.insert(subdivision.subdiv_id, employee, EmployeeWriter::Fields::All));
        for (TWorkPeriod &period : employee.workPeriod) {
            // Work periods are inserted under the employee key set just above. They take no
            // progress step, matching a maximum of positions plus employees.
            setKey(period.period_id, periods.insert(employee.empl_id, period, WorkPeriodWriter::Fields::All));
            bases.insertAll(BasisOwner::WorkPeriod, period.period_id, period);
        }
    }
}

void ListStore::showProgress()
{
    if (m_progressShown)
        return;
    m_progressShown = true;
    m_progress->setMaximum(m_steps);
    // m_progressShown is reset in startList, so each list started shows its progress again.
    m_progress->setPosition(0);
    m_progress->setText(m_infoMsg);
}

void ListStore::step()
{
    // The increment comes first, so the first report is 1. After every position and employee, the
    // position equals m_steps.
    m_progress->setPosition(++m_position);
}
