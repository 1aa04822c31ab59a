#pragma once

#include "TNameListOnSubdiv.h"

#include <QHash>

#include <functional>
#include <vector>

class IProgress;
class SqliteConnection;

// Stores the rows assigned to subdivisions as employees and work periods: the reporting year put
// into every date, an employee found again by insurance number within its subdivision, a work period
// already present skipped, the profession spelt as the subdivision's position of the same list code
// and bases. The whole load is one transaction: when a row cannot be stored (a date, rate or count
// that is no value) nothing of the load stays, and the protocol says so.
class NameListStore
{
public:
    using Protocol = std::function<void(const QString &line)>;

    explicit NameListStore(SqliteConnection &connection) : m_connection(connection) {}

    // Progress counts the rows. Returns false when the load failed and was undone.
    bool store(const std::vector<TNameListOnSubdiv> &subdivs, const QString &year, const Protocol &protocol,
               IProgress &progress);

private:
    void storeRow(const TNameListOnSubdiv &subdiv, TEmplData row, const QString &year, const Protocol &protocol);
    // The subdivision's employees by insurance number (as the database compares texts), read once per
    // subdivision: a lookup per row would scan every employee of a large subdivision.
    void readEmployees(int subdivId);
    int findEmployee(const QString &insNum) const;
    bool periodPresent(int emplId, const TEmplData &row);
    int insertEmployee(int subdivId, const TEmplData &row);
    QString matchedProfession(int subdivId, const TEmplData &row);
    int insertPeriod(int emplId, const TEmplData &row);
    void insertBasis(int periodId, const QString &code);

    SqliteConnection &m_connection;
    QHash<QString, int> m_employees;
};
