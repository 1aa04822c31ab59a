#pragma once

#include "TNameListOnSubdiv.h"

#include <QHash>

#include <functional>
#include <memory>
#include <vector>

class IProgress;
class SqlTransaction;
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

    explicit NameListStore(SqliteConnection &connection);

    // Progress counts the rows. Returns false when the load failed and was undone.
    bool store(const std::vector<TNameListOnSubdiv> &subdivs, const QString &year, const Protocol &protocol,
               IProgress &progress);

    // The same load a row at a time, for rows streaming from a file that is never held whole: begin(),
    // then add() for each row (a protocol heading whenever the subdivision changes), then commit().
    // add() throws AppError when a row cannot be stored; the load is undone unless commit() is reached.
    void begin(const QString &year, Protocol protocol);
    void add(const TNameListOnSubdiv &subdiv, const TEmplData &row);
    void commit();
    ~NameListStore();

    int storedRows() const { return m_stored; }
    int skippedRows() const { return m_skipped; }

private:
    void storeRow(const TNameListOnSubdiv &subdiv, TEmplData row);
    // The subdivision's employees by insurance number (as the database compares texts), read once per
    // subdivision: a lookup per row would scan every employee of a large subdivision.
    QHash<QString, int> &employeesOf(int subdivId);
    bool periodPresent(int emplId, const TEmplData &row);
    int insertEmployee(int subdivId, const TEmplData &row);
    // positionProfession() asked of the database once per subdivision, list code, profession and
    // bases: the load adds no positions, and the rows of a file repeat a few of these.
    QString matchedProfession(int subdivId, const TEmplData &row);
    // The profession of the subdivision's position of the row's list code that has all the row's
    // bases and, when the row names a profession, that name (case aside); else the row's own.
    QString positionProfession(int subdivId, const TEmplData &row);
    // The work period and its bases.
    void insertPeriod(int emplId, const TEmplData &row);

    SqliteConnection &m_connection;
    std::unique_ptr<SqlTransaction> m_transaction;
    QString m_year;
    Protocol m_protocol;
    int m_lastSubdivId = -1;
    QHash<int, QHash<QString, int>> m_employees;
    QHash<QString, QString> m_professions;
    int m_stored = 0;
    int m_skipped = 0;
};
