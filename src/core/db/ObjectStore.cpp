/*
 * Writes single objects of a list. Each save builds a RowValues from the shared column
 * descriptions in DbColumns, plus the keys and counters the path adds itself. It inserts the row
 * when the object's key is -1 and updates the stored row otherwise. Saves that touch several
 * tables open a StoreTransaction, hand new keys to setId and commit at the end. An update that
 * finds no row raises AppError through missingRow. Positions and periods go through their writer
 * classes, after which PrivilegeBasisWriter brings their basis codes in line.
 */
#include "ObjectStore.h"

#include "EmployeeWriter.h"
#include "ListQueries.h"
#include "ModelColumns.h"
#include "PositionWriter.h"
#include "PrivilegeBasisWriter.h"
#include "RowValues.h"
#include "SqliteConnection.h"
#include "StoreTransaction.h"
#include "WorkPeriodWriter.h"
#include "app/AppError.h"
#include "app/DateFormat.h"
#include "model/RussianCollation.h"

namespace {
// Binds the key to the first placeholder and collects column 0 of every row, in the order the
// database returns them.
QStringList storedNames(SqliteConnection &connection, const QString &sql, int key)
{
    SqliteStatement &query = connection.cached(sql);
    query.bind(1, key);
    QStringList names;
    while (query.next())
        names << query.text(0);
    return names;
}

AppError missingRow(const char *table, int key)
{
    return AppError(QStringLiteral("В таблице %1 нет записи с ключом %2").arg(QString::fromLatin1(table)).arg(key));
}

QString withoutDateMask(const QString &date)
{
    // Only the exact mask text is replaced; any other date text is kept as given.
    return date == DateFormat::emptyDateMask() ? QString() : date;
}
}

QString ObjectStore::duplicateSubdivisionMessage()
{
    return QStringLiteral("Запись о подразделении с таким номером и таким участком уже существует!");
}

void ObjectStore::updateStored(const RowValues &values, const char *table, const char *keyColumn, int key)
{
    // update returns the count of changed rows. Zero means no row has that key, and this is raised
    // as an error instead of being passed over.
    if (values.update(m_connection, table, keyColumn, key) == 0)
        throw missingRow(table, key);
}

void ObjectStore::saveListData(TTheList &list)
{
    RowValues values;
    // Of the text columns, only crDate and type are written here; the whole numbers and the flag
    // come from addListNumbers.
    DbColumns::list().add(values, list, {"crDate", "type"});
    addListNumbers(values, list);
    if (list.list_id == -1)
        list.list_id = values.insert(m_connection, "List");
    else
        updateStored(values, "List", "list_id", list.list_id);
}

QString ObjectStore::saveGeneralData(TTheList &list, const QDate &today)
{
    // The duplicate check runs before the transaction opens, so a refusal writes nothing. Stored
    // lists (id not -1) skip it.
    if (list.list_id == -1 && ListQueries(m_connection).findList(list.num, list.year, list.period) != -1)
        return duplicateListMessage(list.num, list.year);
    StoreTransaction transaction(m_connection);
    // The model's date is overwritten with today's whatever it held before.
    list.date = DateFormat::dateToStr(today);
    RowValues values;
    DbColumns::list().add(values, list,
                          {"crDate", "type", "regNum", "name", "orgType", "address", "nav1Beg", "nav1End", "nav2Beg",
                           "nav2End", "ot1Beg", "ot1End", "ot2Beg", "ot2End"});
    addListNumbers(values, list);
    // Officials are stored before the list row because their keys go into that row's director_id,
    // boss_OK_id and boss_PK_id columns.
    storeOfficials(list, values, transaction);
    if (list.list_id == -1)
        transaction.setId(list.list_id, values.insert(m_connection, DbColumns::list().table()));
    else
        updateStored(values, "List", "list_id", list.list_id);
    // Activities are synced after the insert because a new list has no list_id until then.
    saveOrgActivity(list);
    transaction.commit();
    return QString();
}

QString ObjectStore::duplicateListMessage(const QString &regNum, const QString &year)
{
    return QStringLiteral("В базе данных уже есть Перечень для организации %1 за %2 год!").arg(regNum, year);
}

void ObjectStore::addListNumbers(RowValues &row, const TTheList &list)
{
    row.integer("accPK", list.accPK)
        .integer("lstYear", RowValues::toInteger(list.year))
        .integer("lstPeriod", list.period)
        .integer("isProgrTotal", list.isProgrTotal ? 1 : 0);
}

void ObjectStore::saveOrgData(TTheList &list)
{
    StoreTransaction transaction(m_connection);
    RowValues values;
    DbColumns::list().add(values, list, {"checkStatus", "regNum", "name", "orgType", "discription"});
    storeOfficials(list, values, transaction);
    updateStored(values, "List", "list_id", list.list_id);
    transaction.commit();
}

void ObjectStore::storeOfficials(TTheList &list, RowValues &listRow, StoreTransaction &transaction)
{
    // Each entry pairs an optional official with the List column that takes its key. An absent
    // official adds nothing to the row.
    const std::pair<std::optional<TOfficial> *, const char *> officials[] = {
        {&list.dir, "director_id"}, {&list.bossOK, "boss_OK_id"}, {&list.bossPK, "boss_PK_id"}};
    for (const auto &[official, column] : officials) {
        if (!*official)
            continue;
        // A new official's key comes from storeOfficial and goes to setId together with the
        // model's off_id.
        transaction.setId((*official)->off_id, storeOfficial(**official));
        listRow.integer(column, (*official)->off_id);
    }
}

QString ObjectStore::saveOfficial(TOfficial &official)
{
    official.off_id = storeOfficial(official);
    return QString::number(official.off_id);
}

// Takes the official as const and returns the key, leaving off_id to the caller. With -1 the row
// is inserted; otherwise it is updated, and a missing row throws.
int ObjectStore::storeOfficial(const TOfficial &official)
{
    RowValues values;
    DbColumns::official().addAll(values, official);
    if (official.off_id == -1)
        return values.insert(m_connection, "Official");
    updateStored(values, "Official", "off_id", official.off_id);
    return official.off_id;
}

void ObjectStore::saveOrgActivity(const TTheList &list)
{
    syncActivities("org_acttype", "list_id", list.list_id, list.actTypes);
}

void ObjectStore::saveSubdivActivity(const TSubdivision &subdivision)
{
    syncActivities("subdiv_acttype", "subdiv_id", subdivision.subdiv_id, subdivision.actTypes);
}

void ObjectStore::syncActivities(const char *table, const char *keyColumn, int key, const QStringList &names)
{
    const QString tableName = QString::fromLatin1(table);
    const QString keyName = QString::fromLatin1(keyColumn);
    StoreTransaction transaction(m_connection);
    // First step: delete each stored name that the model's names no longer contain under Russian
    // collation.
    const QStringList stored =
        storedNames(m_connection, QStringLiteral("select name from %1 where %2=?").arg(tableName, keyName), key);
    for (const QString &name : stored) {
        if (RussianCollation::contains(names, name))
            continue;
        m_connection.cached(QStringLiteral("delete from %1 where %2=? and name=?").arg(tableName, keyName))
            .bindAll(key, name)
            .exec();
    }
    // present starts with the stored names and grows with each insert. A name that appears twice
    // in the model, for example "Weld" and "weld", is therefore inserted only once.
    QStringList present = stored;
    for (const QString &name : names) {
        if (RussianCollation::contains(present, name))
            continue;
        m_connection.cached(QStringLiteral("insert into %1 (%2, name) values(?, ?)").arg(tableName, keyName))
            .bindAll(key, name)
            .exec();
        present << name;
    }
    transaction.commit();
}

int ObjectStore::findSubdivision(int listId, const QString &num, const QString &sectName, int exceptSubdivId)
{
    // ?3='' with "sectionName is null" lets an empty section match a NULL one. subdiv_id<>?4
    // passes over the subdivision being edited; with the default -1, no key is excluded. Among
    // several matches, the lowest key is returned.
    SqliteStatement &query = m_connection.cached(QStringLiteral(
        "select subdiv_id from subdivision where list_id=?1 and num=?2 collate RUSSIAN "
        "and (sectionName=?3 collate RUSSIAN or (?3='' and sectionName is null)) and subdiv_id<>?4 "
        "order by subdiv_id"));
    query.bindAll(listId, num, sectName, exceptSubdivId);
    return query.firstInt(-1);
}

QString ObjectStore::saveSubdiv(const TTheList &list, TSubdivision &subdivision)
{
    RowValues values;
    // Only a new subdivision is checked for duplicates and given list_id; a stored one keeps its
    // list.
    const bool isNew = subdivision.subdiv_id == -1;
    if (isNew) {
        if (findSubdivision(list.list_id, subdivision.num, subdivision.sectName) != -1)
            return duplicateSubdivisionMessage();
        values.integer("list_id", list.list_id);
    }
    // The address, the named-list type and the periods are the editor's to write.
    DbColumns::subdivision().add(values, subdivision, {"num", "name", "discription", "attDate", "specDate",
                                                       "manufactureName", "manufactureDiscr", "sectionName",
                                                       "sectionDiscr"});
    if (isNew)
        subdivision.subdiv_id = values.insert(m_connection, "Subdivision");
    else
        updateStored(values, "Subdivision", "subdiv_id", subdivision.subdiv_id);
    return {};
}

void ObjectStore::savePosition(const TSubdivision &subdivision, TListPosition &position)
{
    StoreTransaction transaction(m_connection);
    PositionWriter positions(m_connection);
    // A new position is inserted with the Entered fields under the subdivision's key; a stored one
    // is updated, and a missing row throws. The basis sync comes afterwards so that a new position
    // already has its key.
    if (position.position_id == -1)
        transaction.setId(position.position_id,
                          positions.insert(subdivision.subdiv_id, position, PositionWriter::Fields::Entered));
    else if (!positions.update(position.position_id, position, PositionWriter::Fields::Entered))
        throw missingRow("ListPos", position.position_id);
    PrivilegeBasisWriter(m_connection).sync(BasisOwner::Position, position.position_id, position);
    transaction.commit();
}

void ObjectStore::saveEmpl(int subdivId, TEmployee &employee)
{
    // The pension date is cleared of the mask first, so both the identity query and the write see
    // the empty text.
    employee.pensionDate = withoutDateMask(employee.pensionDate);
    if (employee.empl_id == -1) {
        // A new employee equal to a stored one on subdivision, number, names and pension date
        // takes the lowest matching key and writes nothing. Importing the same person twice thus
        // yields one row.
        SqliteStatement &query = m_connection.cached(QStringLiteral(
            "SELECT e.empl_id as id FROM Employee e where subdiv_id=? and num=? collate RUSSIAN "
            "and fam=? collate RUSSIAN and nam=? collate RUSSIAN and ot=? collate RUSSIAN "
            "and pensionDate=? collate RUSSIAN order by e.empl_id"));
        query.bindAll(subdivId, employee.num, employee.fam, employee.nam, employee.ot, employee.pensionDate);
        const int identical = query.firstInt(-1);
        if (identical != -1) {
            employee.empl_id = identical;
            return;
        }
    }
    EmployeeWriter writer(m_connection);
    // empl_id is tested again because the identity lookup above can no longer leave it at -1 on
    // this path; only unmatched new employees are inserted.
    if (employee.empl_id == -1)
        employee.empl_id = writer.insert(subdivId, employee, EmployeeWriter::Fields::Personal);
    else if (!writer.update(employee.empl_id, employee, EmployeeWriter::Fields::Personal))
        throw missingRow("Employee", employee.empl_id);
}

void ObjectStore::savePeriod(const TEmployee &employee, TWorkPeriod &period)
{
    StoreTransaction transaction(m_connection);
    WorkPeriodWriter writer(m_connection);
    // Same sequence as savePosition: write the period row, then sync its basis codes under the
    // period's key, all inside one transaction.
    if (period.period_id == -1)
        transaction.setId(period.period_id, writer.insert(employee.empl_id, period, WorkPeriodWriter::Fields::Entered));
    else if (!writer.update(period.period_id, period, WorkPeriodWriter::Fields::Entered))
        throw missingRow("WorkPeriod", period.period_id);
    PrivilegeBasisWriter(m_connection).sync(BasisOwner::WorkPeriod, period.period_id, period);
    transaction.commit();
}
