#pragma once

#include <QString>
#include <vector>

class SqliteConnection;

// The tables and indices of source.db and the steps that bring an older database up to date.
//
// Keys are INTEGER PRIMARY KEY AUTOINCREMENT, so a deleted key is never handed out again: rows refer
// to each other by key without declared references. Short and long texts and the dates held as
// dd.mm.yyyy texts are plain TEXT, so that the standard SQLite tools can read, compare and sort them;
// our statements apply the RUSSIAN collation themselves where they order, group or compare texts;
// head counts, rate and hours are REAL; yes/no columns are INTEGER 0/1.
namespace DbSchema {

// The SQL type of a text column.
inline constexpr const char *textType = "TEXT";

struct Table
{
    const char *name;
    const char *createStatement; // CREATE TABLE IF NOT EXISTS ...
};
const std::vector<Table> &tables();

// CREATE INDEX IF NOT EXISTS statements, one per index, in the order they are made. Index names
// are global in SQLite, so each is named <table>_<column>.
const std::vector<QString> &indexStatements();

// One step of the upgrade: make sure the column exists. size 0 and a null clause mean "none".
struct ColumnStep
{
    const char *groupLogLine; // written before the step when not null
    const char *table;
    const char *column;
    const char *type; // VARCHAR, LONGCHAR, INTEGER, YESNO, DATETIME
    int size;
    const char *clause; // NULL or a default number
};
const std::vector<ColumnStep> &upgradeSteps();

// The SQLite column definition of a step's type word and clause ("TEXT NULL",
// "INTEGER DEFAULT 0", ...).
QString columnDefinition(const ColumnStep &step);
}
