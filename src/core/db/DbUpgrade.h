#pragma once

#include "DbSchema.h"

class SqliteConnection;
class TLogger;

// Brings source.db up to date at every start; every step is idempotent, so a current database
// comes out unchanged. Runs in one transaction: a failing step leaves the database as it was and
// the error ends the start-up.
class DbUpgrade
{
public:
    DbUpgrade(SqliteConnection &connection, TLogger &log) : m_connection(connection), m_log(log) {}

    // Reorganize: missing tables (a new database gets all of them), the indices, then the column
    // steps with their log lines, including the one-time move of the old yes/no column
    // WorkPeriod.village into СЕЛО basis rows.
    void reorganize();

private:
    void createMissingTables();
    void createIndices();
    // Logs the step's check line and adds the column when it is missing. SQLite keeps any text in
    // any column and has no sizes, so the type and size steps of older engines only log their check.
    void ensureColumn(const DbSchema::ColumnStep &step);
    void migrateVillage();
    bool isVillageStep(const DbSchema::ColumnStep &step) const;

    SqliteConnection &m_connection;
    TLogger &m_log;
};
