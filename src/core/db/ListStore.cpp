#include "ListStore.h"

#include "ListQueries.h"
#include "ObjectStore.h"
#include "RowValues.h"
#include "SqliteConnection.h"
#include "StoreTransaction.h"
#include "app/IProgress.h"

namespace {
RowValues &periodColumns(RowValues &values, const TNavOtPeriods &periods)
{
    return values.text("nav1Beg", periods.getNavBeg(1))
        .text("nav1End", periods.getNavEnd(1))
        .text("nav2Beg", periods.getNavBeg(2))
        .text("nav2End", periods.getNavEnd(2))
        .text("ot1Beg", periods.getOtBeg(1))
        .text("ot1End", periods.getOtEnd(1))
        .text("ot2Beg", periods.getOtBeg(2))
        .text("ot2End", periods.getOtEnd(2));
}

QString zeroWhenEmpty(const QString &count)
{
    return count.isEmpty() ? QStringLiteral("0") : count;
}
}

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
    values.text("crDate", list.date)
        .text("type", list.listType)
        .integer("accPK", list.accPK)
        .text("checkStatus", list.checkStatus)
        .text("regNum", list.num)
        .text("name", list.name)
        .text("address", list.address)
        .integer("lstYear", RowValues::toInteger(list.year))
        .integer("lstPeriod", list.period)
        .integer("isProgrTotal", list.isProgrTotal ? 1 : 0)
        .text("orgType", list.orgType)
        .text("discription", list.discript);
    periodColumns(values, list);
    const std::pair<std::optional<TOfficial> *, const char *> officials[] = {
        {&list.dir, "director_id"}, {&list.bossOK, "boss_OK_id"}, {&list.bossPK, "boss_PK_id"}};
    for (const auto &[official, column] : officials) {
        if (!*official)
            continue;
        transaction.setId((*official)->off_id, objects.storeOfficial(**official));
        values.integer(column, (*official)->off_id);
    }
    transaction.setId(list.list_id, values.insert(m_connection, "List"));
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
    values.integer("list_id", listId)
        .text("num", subdivision.num)
        .text("name", subdivision.name)
        .text("address", subdivision.address)
        .text("discription", subdivision.discript)
        .text("attDate", subdivision.attDate)
        .text("specDate", subdivision.specDate)
        .text("manufactureName", subdivision.manufName)
        .text("manufactureDiscr", subdivision.manufDiscr)
        .text("sectionName", subdivision.sectName)
        .text("sectionDiscr", subdivision.sectDiscr)
        .text("byNameList_type", subdivision.byNameListType);
    periodColumns(values, subdivision);
    transaction.setId(subdivision.subdiv_id, values.insert(m_connection, "Subdivision"));
    insertActivities("Subdiv_ActType", "subdiv_id", subdivision.subdiv_id, subdivision.actTypes);
    insertPositions(subdivision, transaction);
    insertEmployees(subdivision, transaction);
}

void ListStore::insertPositions(TSubdivision &subdivision, StoreTransaction &transaction)
{
    for (TListPosition &position : subdivision.pos) {
        step();
        position.fact = zeroWhenEmpty(position.fact);
        position.total = zeroWhenEmpty(position.total);
        RowValues values;
        values.integer("subdiv_id", subdivision.subdiv_id)
            .text("begDate", position.period.fBeg)
            .text("endDate", position.period.fEnd)
            .text("changeType", position.posType)
            .text("checkStatus", position.chStatus)
            .text("profession", position.proff)
            .text("discription", position.discr)
            .text("attDate", position.attDate)
            .text("specDate", position.specDate)
            .text("okpdtr", position.okpdtr)
            .text("list1_2", position.list12)
            .text("dopTariff", position.dopTariff)
            .text("utClass", position.utClass)
            .text("docs", position.docs)
            .text("terr_cond", position.TerrCond)
            .number("fact", position.fact)
            .number("staff", position.total);
        transaction.setId(position.position_id, values.insert(m_connection, "ListPos"));
        insertBasis("position_id", position.position_id, position);
    }
}

void ListStore::insertEmployees(TSubdivision &subdivision, StoreTransaction &transaction)
{
    for (TEmployee &employee : subdivision.empl) {
        step();
        RowValues values;
        values.integer("subdiv_id", subdivision.subdiv_id)
            .text("num", employee.num)
            .text("fam", employee.fam)
            .text("nam", employee.nam)
            .text("ot", employee.ot)
            .text("pensionDate", employee.pensionDate)
            .text("address", employee.address)
            .text("birthDate", employee.birthDate)
            .text("docCheckResult", employee.docCheckResult);
        transaction.setId(employee.empl_id, values.insert(m_connection, "Employee"));
        for (TWorkPeriod &period : employee.workPeriod) {
            RowValues row;
            row.integer("empl_id", employee.empl_id)
                .text("begDate", period.period.fBeg)
                .text("endDate", period.period.fEnd)
                .text("post", period.post)
                .text("post_staff", period.post_staff)
                .text("list1_2", period.list12)
                .text("dopTariff", period.dopTariff)
                .text("utClass", period.utClass)
                .text("stagCalcBasis", period.stag)
                .integerText("factMH", period.factMH)
                .integerText("factDM", period.factDM)
                .text("terr_cond", period.TerrCond);
            if (!period.rate.isEmpty())
                row.number("rate", period.rate);
            if (!period.hours.isEmpty())
                row.number("hours", period.hours);
            if (!period.comment.isEmpty())
                row.text("comment", period.comment);
            transaction.setId(period.period_id, row.insert(m_connection, "WorkPeriod"));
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
