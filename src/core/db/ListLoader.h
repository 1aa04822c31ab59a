#pragma once

#include "TextInterner.h"
#include "model/EmployeeOrder.h"
#include "model/TTheList.h"

#include <QHash>

class IProgress;
class SqliteConnection;
class SqliteStatement;

// Reads a stored list into a TTheList: the list row with its activities and officials and either
// all its subdivisions or one of them, each with its positions and employees, work periods and
// basis codes. Objects come in this order: subdivisions by name, then section (upper-cased);
// positions by profession (upper-cased); employees in the order given; work periods by begin
// date (an unreadable date after the readable ones, instead of failing the load); basis codes in
// the order they were stored (the first three of a position or period). Texts compare without
// regard to case, Ё beside Е (RussianCollation); equal texts keep the order of their keys.
// Each table is read once for the whole list and the rows are sorted in memory, so a list of
// 20,000 employees loads with a few statements; equal texts share their storage (TextInterner).
class ListLoader
{
public:
    // order: the employees' order, as the settings choose it (employeeOrderOf); a loader that reads
    // no employees (the list header) may be given either.
    ListLoader(SqliteConnection &connection, EmployeeOrder order) : m_connection(connection), m_order(order)
    {
    }

    static constexpr int allSubdivisions = -100;

    // Fills a freshly constructed list (nothing is cleared). subdivId: one subdivision's key or
    // allSubdivisions. A key without a List row gives empty list fields and no subdivisions.
    // Progress: maximum = positions + employees read, advanced by one per position and employee;
    // the text starts as leadingText (empty, or the text a caller has already shown, as the
    // validation's light mode does) and each subdivision adds " <getName()> (Загрузка)" to it.
    void loadOrgFromDB(int listId, int subdivId, TTheList &list, IProgress &progress,
                       const QString &leadingText = QString());
    // Only the list row with its activities and officials, as the main window's first tab shows
    // them; list_id is -1 when the list is not stored.
    void loadListHeader(int listId, TTheList &list);
    // The list row and the subdivisions' own fields (one subdivision or allSubdivisions), without
    // positions and named lists.
    void loadListAndSubdivisions(int listId, int subdivId, TTheList &list, IProgress &progress);
    // The official of a key; an official with empty texts (and id -1) when the row does not exist.
    TOfficial loadOfficial(int offId);

private:
    // False when the list is not stored.
    bool readListRow(int listId, TTheList &list);
    void readSubdivisions(int listId, int subdivId, TTheList &list, const QString &leadingText);
    void readPositions(int listId, int subdivId, TTheList &list);
    void readEmployees(int listId, int subdivId, TTheList &list);
    void readWorkPeriods(int listId, int subdivId, TTheList &list);
    void readBasis(const QString &ownerColumn, const QHash<int, BasisSlots *> &owners);
    void sortEmployees(std::vector<TEmployee> &employees) const;
    static void sortByBeginDate(std::vector<TWorkPeriod> &periods);
    // The statement with its "%1" replaced by the condition on the subdivisions "s" to read (of the
    // list, or the one subdivision), the keys bound.
    SqliteStatement &scoped(const QString &sql, int listId, int subdivId);
    void step();

    SqliteConnection &m_connection;
    EmployeeOrder m_order;
    IProgress *m_progress = nullptr;
    int m_position = 0;
    TextInterner m_interner;
};
