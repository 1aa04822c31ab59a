/*
 * Removes a stored list, a subdivision, a position, an employee or a work period together with the
 * rows that hang off it, by running a fixed sequence of deletes with the key bound. Each sequence
 * deletes children before parents, because the inner selects reach basis codes and work periods
 * through the employee and subdivision rows; deleting a parent first would leave rows that those
 * selects can no longer find. deleteList and deleteSubdivision report their kind of change to
 * beforeRiskyChange before any row is touched.
 */
#include "ListDeletion.h"

#include "SqlTransaction.h"
#include "SqliteConnection.h"

#include <QList>

void ListDeletion::run(std::initializer_list<const char *> statements, int key)
{
    // Commit is reached only after every statement has run, so an exec that throws leaves the
    // transaction uncommitted.
    SqlTransaction transaction(m_connection);
    for (const char *statement : statements)
        m_connection.cached(QString::fromUtf8(statement)).bind(1, key).exec();
    transaction.commit();
}

void ListDeletion::deleteList(int listId)
{
    m_connection.beforeRiskyChange(RiskyChange::ListDeletion);
    // This transaction spans run's deletes and the list and official deletes below, so they all
    // commit together.
    SqlTransaction transaction(m_connection);
    run({"delete from privilegeBasis where period_id in (select period_id from (employee as e inner join subdivision as s "
         "on (e.subdiv_id=s.subdiv_id)) inner join workperiod as p on (p.empl_id=e.empl_id) where s.list_id=?1)",
         "delete from workperiod where empl_id in (select empl_id from employee as e inner join subdivision as s "
         "on (e.subdiv_id=s.subdiv_id) where s.list_id=?1)",
         "delete from employee where subdiv_id in (select subdiv_id from subdivision where list_id=?1)",
         "delete from privilegeBasis where position_id in (select position_id from subdivision s inner join listpos p "
         "on p.subdiv_id=s.subdiv_id where s.list_id=?1)",
         "delete from listpos where subdiv_id in (select subdiv_id from subdivision where list_id=?1)",
         "delete from subdiv_acttype where subdiv_id in (select subdiv_id from subdivision where list_id=?1)",
         "delete from subdivision where list_id=?1",
         "delete from org_acttype where list_id=?1"},
        listId);
    // The officials' keys are read before the list row that holds them is deleted; NULL columns
    // are skipped.
    SqliteStatement &officials =
        m_connection.cached(QStringLiteral("select director_id, boss_OK_id, boss_PK_id from list where list_id=?"));
    officials.bind(1, listId);
    QList<int> officialIds;
    if (officials.next()) {
        for (int column = 0; column < 3; ++column) {
            if (!officials.isNull(column))
                officialIds << officials.integer(column);
        }
    }
    // Resetting ends the cached select before the list row it read is deleted.
    officials.reset();
    m_connection.cached(QStringLiteral("delete from list where list_id=?")).bind(1, listId).exec();
    for (const int offId : officialIds)
        m_connection.cached(QStringLiteral("delete from official where off_id=?")).bind(1, offId).exec();
    transaction.commit();
}

void ListDeletion::deleteSubdivision(int subdivId)
{
    m_connection.beforeRiskyChange(RiskyChange::SubdivisionDeletion);
    run({"delete from privilegeBasis where period_id in (select period_id from employee as e inner join workperiod as p "
         "on (p.empl_id=e.empl_id) where subdiv_id=?1)",
         "delete from workperiod where empl_id in (select empl_id from employee as e where e.subdiv_id=?1)",
         "delete from employee where subdiv_id =?1",
         "delete from privilegeBasis where position_id in (select position_id from listpos p where p.subdiv_id=?1)",
         "delete from listpos where subdiv_id =?1",
         "delete from subdiv_acttype where subdiv_id =?1",
         "delete from subdivision where subdiv_id=?1"},
        subdivId);
}

void ListDeletion::deletePosition(int positionId)
{
    run({"delete from privilegeBasis where position_id=?1", "delete from listpos where position_id=?1"}, positionId);
}

void ListDeletion::deleteEmployee(int emplId)
{
    run({"delete from privilegeBasis where period_id in (select period_id from workperiod where empl_id=?1)",
         "delete from workperiod where empl_id=?1",
         "delete from employee where empl_id=?1"},
        emplId);
}

void ListDeletion::deleteWorkPeriod(int periodId)
{
    run({"delete from privilegeBasis where period_id=?1", "delete from workperiod where period_id=?1"}, periodId);
}
