/*
 * Describes the database as static tables that DbUpgrade walks: the CREATE TABLE statements, the
 * CREATE INDEX statements built from table and column pairs, and the ordered column steps that
 * bring older databases up to date. columnDefinition turns a step's legacy type word and clause
 * into the SQLite definition used in ALTER TABLE. Each table is built once on first use and
 * returned by reference.
 */
#include "DbSchema.h"

namespace DbSchema {
namespace {
// The text type spelled into the statements below.
#define T " TEXT"
#define KEY " INTEGER PRIMARY KEY AUTOINCREMENT"
// The eight begin/end text columns shared by List and Subdivision, spelled once.
#define PERIODS "nav1Beg" T ", nav1End" T ", nav2Beg" T ", nav2End" T ", ot1Beg" T ", ot1End" T ", ot2Beg" T ", ot2End" T
}

const std::vector<Table> &tables()
{
    // The macros join into single string literals at compile time, so each Table holds pointers to
    // literals that live for the whole run. DbUpgrade creates the missing tables in this order.
    static const std::vector<Table> all{
        {"List", "CREATE TABLE IF NOT EXISTS List (list_id" KEY ", crDate" T ", type" T ", accPK INTEGER, checkStatus" T
                 ", regNum" T ", name" T ", address" T ", lstYear INTEGER DEFAULT 2007, lstPeriod INTEGER, isProgrTotal INTEGER"
                 ", orgType" T ", discription" T ", " PERIODS ", director_id INTEGER, boss_OK_id INTEGER, boss_PK_id INTEGER"
                 ", attDate" T ")"},
        {"Org_ActType", "CREATE TABLE IF NOT EXISTS Org_ActType (orgact_id" KEY ", list_id INTEGER, name" T ")"},
        {"Official", "CREATE TABLE IF NOT EXISTS Official (off_id" KEY ", fio" T ", post" T ", phone" T ")"},
        {"Subdivision", "CREATE TABLE IF NOT EXISTS Subdivision (subdiv_id" KEY ", list_id INTEGER, num" T ", name" T
                        ", discription" T ", attDate" T ", specDate" T ", manufactureName" T ", manufactureDiscr" T
                        ", sectionName" T ", sectionDiscr" T ", address" T ", byNameList_type" T ", " PERIODS ")"},
        {"Subdiv_ActType", "CREATE TABLE IF NOT EXISTS Subdiv_ActType (subdivAct_id" KEY ", subdiv_id INTEGER, name" T ")"},
        {"ListPos", "CREATE TABLE IF NOT EXISTS ListPos (position_id" KEY ", subdiv_id INTEGER, profession" T
                    ", discription" T ", okpdtr" T ", staff REAL, fact REAL, list1_2" T ", dopTariff" T ", utClass" T
                    ", docs" T ", begDate" T ", endDate" T ", changeType" T ", checkStatus" T ", attDate" T
                    ", specDate" T ", terr_cond" T ")"},
        {"PrivilegeBasis", "CREATE TABLE IF NOT EXISTS PrivilegeBasis (privBasis_id" KEY
                           ", position_id INTEGER, period_id INTEGER, name" T ")"},
        {"Employee", "CREATE TABLE IF NOT EXISTS Employee (empl_id" KEY ", subdiv_id INTEGER, num" T ", fam" T
                     ", nam" T ", ot" T ", pensionDate" T ", address" T ", docCheckResult" T
                     ", fired INTEGER DEFAULT 0, birthDate" T ")"},
        {"WorkPeriod", "CREATE TABLE IF NOT EXISTS WorkPeriod (period_id" KEY ", empl_id INTEGER, begDate" T
                       ", endDate" T ", post" T ", post_staff" T ", list1_2" T ", dopTariff" T ", utClass" T
                       ", stagCalcBasis" T ", factMH INTEGER, factDM INTEGER, rate REAL, hours REAL, comment" T
                       ", terr_cond" T ", add_stag" T ")"},
    };
    return all;
}

#undef T
#undef KEY
#undef PERIODS

const std::vector<QString> &indexStatements()
{
    static const std::vector<QString> all = [] {
        // The first nine pairs index each table's key column. The other eight index the columns
        // that hold a parent row's key, which the schema does not declare as references.
        const char *pairs[][2] = {
            {"List", "list_id"},          {"Subdivision", "subdiv_id"},      {"Employee", "empl_id"},
            {"ListPos", "position_id"},   {"Official", "off_id"},            {"Org_ActType", "orgact_id"},
            {"PrivilegeBasis", "privBasis_id"}, {"Subdiv_ActType", "subdivAct_id"}, {"WorkPeriod", "period_id"},
            {"Org_ActType", "list_id"},   {"Subdivision", "list_id"},        {"Subdiv_ActType", "subdiv_id"},
            {"ListPos", "subdiv_id"},     {"PrivilegeBasis", "position_id"}, {"Employee", "subdiv_id"},
            {"WorkPeriod", "empl_id"},    {"PrivilegeBasis", "period_id"},
        };
        std::vector<QString> statements;
        for (const auto &pair : pairs) {
            const QString table = QString::fromLatin1(pair[0]);
            const QString column = QString::fromLatin1(pair[1]);
            // For example, {"Employee", "subdiv_id"} gives CREATE INDEX IF NOT EXISTS
            // Employee_subdiv_id ON Employee (subdiv_id).
            statements.push_back(QStringLiteral("CREATE INDEX IF NOT EXISTS %1_%2 ON %1 (%2)").arg(table, column));
        }
        return statements;
    }();
    return all;
}

const std::vector<ColumnStep> &upgradeSteps()
{
    // Steps run in this order. A non-null first field starts a new log group that covers the
    // following null-headed steps. A column named by an earlier step, such as okpdtr or comment,
    // is only logged when it comes up again. The village step is never added as a column;
    // DbUpgrade turns it into a migration. Names are written in mixed case as listed, and SQLite
    // matches identifiers without regard to ASCII case.
    static const std::vector<ColumnStep> all{
        {"Изменения БД для версии 1.2", "listpos", "okpdtr", "VARCHAR", 255, "NULL"},
        {"Изменения БД для версии 1.3", "subdivision", "sectionname", "LONGCHAR", 0, nullptr},
        {nullptr, "list", "nav1beg", "VARCHAR", 50, "NULL"},
        {nullptr, "list", "nav1end", "VARCHAR", 50, "NULL"},
        {nullptr, "list", "nav2beg", "VARCHAR", 50, "NULL"},
        {nullptr, "list", "nav2end", "VARCHAR", 50, "NULL"},
        {nullptr, "list", "ot1beg", "VARCHAR", 50, "NULL"},
        {nullptr, "list", "ot1end", "VARCHAR", 50, "NULL"},
        {nullptr, "list", "ot2beg", "VARCHAR", 50, "NULL"},
        {nullptr, "list", "ot2end", "VARCHAR", 50, "NULL"},
        {nullptr, "workperiod", "stagCalcBasis", "VARCHAR", 50, "NULL"},
        {nullptr, "subdivision", "byNameList_type", "VARCHAR", 20, nullptr},
        {"Изменения БД для версии 1.4", "workperiod", "comment", "LONGCHAR", 0, nullptr},
        {nullptr, "list", "attDate", "DATETIME", 0, "NULL"},
        {"Изменения БД для версии 2.0", "listpos", "okpdtr", "LONGCHAR", 0, nullptr},
        {nullptr, "listpos", "discription", "LONGCHAR", 0, nullptr},
        {nullptr, "list", "lstYear", "INTEGER", 0, "2007"},
        {"Изменения БД для версии 2.0.4", "listpos", "docs", "LONGCHAR", 0, nullptr},
        {"Изменения БД для версии 2.2", "workperiod", "factMH", "INTEGER", 0, "NULL"},
        {nullptr, "workperiod", "factDM", "INTEGER", 0, "NULL"},
        {"Изменения БД для версии 3.0", "list", "lstPeriod", "INTEGER", 0, nullptr},
        {"Изменения БД для версии 3.1", "list", "isProgrTotal", "YESNO", 0, "NULL"},
        {"Изменения БД для версии 3.2", "list", "address", "LONGCHAR", 0, "NULL"},
        {nullptr, "subdivision", "address", "LONGCHAR", 0, "NULL"},
        {nullptr, "subdivision", "nav1Beg", "VARCHAR", 50, "NULL"},
        {nullptr, "subdivision", "nav1End", "VARCHAR", 50, "NULL"},
        {nullptr, "subdivision", "nav2Beg", "VARCHAR", 50, "NULL"},
        {nullptr, "subdivision", "nav2End", "VARCHAR", 50, "NULL"},
        {nullptr, "subdivision", "ot1Beg", "VARCHAR", 50, "NULL"},
        {nullptr, "subdivision", "ot1End", "VARCHAR", 50, "NULL"},
        {nullptr, "subdivision", "ot2Beg", "VARCHAR", 50, "NULL"},
        {nullptr, "subdivision", "ot2End", "VARCHAR", 50, "NULL"},
        {nullptr, "listpos", "profession", "LONGCHAR", 0, nullptr},
        {nullptr, "workperiod", "post", "LONGCHAR", 0, nullptr},
        {nullptr, "workperiod", "post_staff", "LONGCHAR", 0, nullptr},
        {nullptr, "workperiod", "comment", "LONGCHAR", 0, nullptr},
        {"Изменения БД для версии 3.4.1", "listpos", "doptariff", "VARCHAR", 50, "NULL"},
        {nullptr, "workperiod", "doptariff", "VARCHAR", 50, "NULL"},
        {"Изменения БД для версии 3.5", "subdivision", "manufactureDiscr", "LONGCHAR", 0, nullptr},
        {nullptr, "subdivision", "sectionDiscr", "LONGCHAR", 0, nullptr},
        {"Изменения БД для версии 3.5.2", "listpos", "utClass", "VARCHAR", 50, "NULL"},
        {nullptr, "workperiod", "utClass", "VARCHAR", 50, "NULL"},
        {"Изменения БД для версии 3.5.5", "subdivision", "attDate", "DATETIME", 0, "NULL"},
        {nullptr, "subdivision", "specDate", "DATETIME", 0, "NULL"},
        {nullptr, "listpos", "attDate", "DATETIME", 0, "NULL"},
        {nullptr, "listpos", "specDate", "DATETIME", 0, "NULL"},
        {"Изменения БД для версии 3.5.6", "employee", "address", "VARCHAR", 200, "NULL"},
        {"Изменения БД для версии 3.6", "employee", "docCheckResult", "VARCHAR", 200, "NULL"},
        {nullptr, "employee", "fired", "INTEGER", 0, "0"},
        {nullptr, "employee", "birthDate", "VARCHAR", 20, nullptr},
        {nullptr, "workperiod", "village", "INTEGER", 0, "0"},
        {nullptr, "listpos", "terr_cond", "VARCHAR", 255, nullptr},
        {nullptr, "workperiod", "add_stag", "VARCHAR", 255, nullptr},
        {nullptr, "workperiod", "terr_cond", "VARCHAR", 255, nullptr},
        {nullptr, "employee", "address", "LONGCHAR", 0, "NULL"},
    };
    return all;
}

QString columnDefinition(const ColumnStep &step)
{
    // Upper-casing the word lets a lower-case type word still match.
    const QString type = QString::fromLatin1(step.type).toUpper();
    // Only INTEGER and YESNO map to INTEGER; VARCHAR, LONGCHAR and DATETIME all become TEXT, and
    // the size is never used.
    QString definition = type == QStringLiteral("INTEGER") || type == QStringLiteral("YESNO")
        ? QStringLiteral("INTEGER")
        : QString::fromLatin1(textType);
    const QString clause = QString::fromLatin1(step.clause);
    // A NULL clause in any case adds " NULL", a null pointer adds nothing, and anything else
    // becomes a default. For example, {"employee", "fired", "INTEGER", 0, "0"} gives INTEGER
    // DEFAULT 0, {"listpos", "okpdtr", "VARCHAR", 255, "NULL"} gives TEXT NULL, and a LONGCHAR
    // step with a null clause gives TEXT.
    if (clause.compare(QStringLiteral("NULL"), Qt::CaseInsensitive) == 0)
        definition += QStringLiteral(" NULL");
    else if (!clause.isEmpty())
        definition += QStringLiteral(" DEFAULT ") + clause;
    return definition;
}
}
