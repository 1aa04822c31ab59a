/*
 * Applies DbSchema to an open connection inside one SqlTransaction: it creates missing tables,
 * then runs every index statement, then each column step in order. Each step writes its check line
 * to the log. The village step is never added as a column; instead it triggers the migration of
 * that column's values into PrivilegeBasis rows.
 */
#include "DbUpgrade.h"

#include "SqlTransaction.h"
#include "SqliteConnection.h"
#include "app/TLogger.h"

namespace {
const QString kChangeStart = QStringLiteral("- Вносятся изменения в БД");
const QString kChangeEnd = QStringLiteral("- Внесение изменения в БД завершено");
}

void DbUpgrade::reorganize()
{
    SqlTransaction transaction(m_connection);
    createMissingTables();
    createIndices();
    // The migration runs right after its own step, so it follows the steps listed before it in
    // DbSchema.
    for (const DbSchema::ColumnStep &step : DbSchema::upgradeSteps()) {
        if (step.groupLogLine)
            m_log.AddEntry(QString::fromUtf8(step.groupLogLine));
        ensureColumn(step);
        if (isVillageStep(step))
            migrateVillage();
    }
    transaction.commit();
}

void DbUpgrade::createMissingTables()
{
    for (const DbSchema::Table &table : DbSchema::tables()) {
        const QString name = QString::fromLatin1(table.name);
        if (m_connection.tableExists(name))
            continue;
        m_log.AddEntry(QStringLiteral("Изменения БД, создание таблицы ") + name);
        m_connection.exec(QString::fromLatin1(table.createStatement));
    }
}

void DbUpgrade::createIndices()
{
    for (const QString &statement : DbSchema::indexStatements())
        m_connection.exec(statement);
}

void DbUpgrade::ensureColumn(const DbSchema::ColumnStep &step)
{
    const QString table = QString::fromLatin1(step.table);
    const QString column = QString::fromLatin1(step.column);
    QString message = QStringLiteral("Изменения БД, проверить ");
    // Only a missing column is altered; for a column that exists, the line records which check an
    // older engine would have made.
    const bool missing = !m_connection.columnExists(table, column);
    if (missing)
        message += QStringLiteral("наличие поля ") + column;
    else if (step.size == 0)
        message += QStringLiteral("тип поля ") + column;
    else if (!step.clause)
        message += QStringLiteral("размер поля ") + column;
    m_log.AddEntry(message);
    // The old yes/no column is only ever removed; adding it to drop it again would rewrite the
    // largest table at every start.
    if (!missing || isVillageStep(step))
        return;
    m_log.AddEntry(kChangeStart);
    // For example: alter table employee add column fired INTEGER DEFAULT 0.
    m_connection.exec(QStringLiteral("alter table %1 add column %2 %3").arg(table, column, DbSchema::columnDefinition(step)));
    m_log.AddEntry(kChangeEnd);
}

bool DbUpgrade::isVillageStep(const DbSchema::ColumnStep &step) const
{
    return qstrcmp(step.column, "village") == 0;
}

void DbUpgrade::migrateVillage()
{
    // After the column has been dropped once, later starts return here and change nothing.
    if (!m_connection.columnExists(QStringLiteral("workperiod"), QStringLiteral("village")))
        return;
    m_log.AddEntry(kChangeStart);
    // Each work period flagged with village = 1 gets a PrivilegeBasis row named СЕЛО before the
    // column is dropped, so the flag lives on as a basis row.
    m_connection.exec(QStringLiteral(
        "insert into privilegebasis (name, period_id) select 'СЕЛО', wp.period_id from workperiod wp where wp.village = 1"));
    m_connection.exec(QStringLiteral("alter table workperiod drop column village"));
    m_log.AddEntry(kChangeEnd);
}
