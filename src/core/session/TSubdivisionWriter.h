#pragma once

#include "db/PrivilegeBasisWriter.h"
#include "editor/TDBData.h"

#include <QStringList>
#include <vector>

class IProgress;
class SqliteConnection;
class StoreTransaction;
class TEditFields;
class TEditorTable;
class TTableSnapshot;

// The writes of one subdivision save: the subdivision row with its activity types, the rows the
// user deleted, and the rows of both tables that are new or differ from their snapshot, with their
// basis codes. It runs inside the caller's transaction; every id it hands out goes through that
// transaction, so a failed save leaves the database and the tables' ids as they were.
class TSubdivisionWriter
{
public:
    TSubdivisionWriter(SqliteConnection &connection, StoreTransaction &transaction, QString dopTariffCode);

    // Inserts (subdivId -1, which then receives the new key) or updates the subdivision row and
    // makes its stored activity types those given.
    void writeSubdivision(int listId, int &subdivId, const TEditFields &fields, const QStringList &activities);

    void deletePositions(const std::vector<TDBData> &deleted);
    void deleteEmployees(const std::vector<TDBData> &deleted);
    void deletePeriods(const std::vector<TDBData> &deleted);

    void writePositions(TEditorTable &positions, const TTableSnapshot &snapshot, int subdivId, IProgress &progress);
    void writeNameList(TEditorTable &nameList, const TTableSnapshot &snapshot, int subdivId, IProgress &progress);

    // The stored tariff: the plain classifier code when the cell holds it, with or without the
    // system's "*"; empty otherwise (a lone "*" included).
    static QString storedTariff(const QString &cell, const QString &code);
    // The stored UT class: without the "*" marker; empty when the cell holds only "*".
    static QString storedUtClass(const QString &cell);

private:
    void writePosition(TEditorTable &positions, int row, int subdivId);
    void writeEmployee(TEditorTable &nameList, int row, int subdivId);
    void writePeriod(TEditorTable &nameList, int row, int emplId);
    // The three basis cells from the first basis column against the stored basis rows of the row.
    void writeBases(TEditorTable &table, int row, int firstColumn, BasisOwner owner, int ownerId);

    SqliteConnection &m_connection;
    StoreTransaction &m_transaction;
    QString m_dopTariffCode;
};
