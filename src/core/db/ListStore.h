#pragma once

#include "model/TTheList.h"

class IProgress;
class SqliteConnection;
class StoreTransaction;

// Stores a whole list that came from outside the database (a Перечень file, a list carried into a
// new reporting period): saveListToDB. It only inserts, and it runs in one transaction: an error
// leaves the database and the ids of the objects as they were before the call.
class ListStore
{
public:
    explicit ListStore(SqliteConnection &connection) : m_connection(connection) {}

    // A list with the registration number, year and period of a stored list is that list: when all
    // its subdivisions (by number and section) are stored, nothing is written and false is returned
    // without any progress report; otherwise only the missing subdivisions are added with their
    // positions, employees and work periods. Any other list is inserted whole with its officials
    // and activities. The ids of the inserted objects are set; empty head counts of positions
    // become "0". Progress: the maximum is the number of positions plus employees, advanced by one
    // per position and employee, with infoMsg as the text. Throws AppError (a year, head count,
    // rate or hours that is no number, an engine error).
    bool saveListToDB(TTheList &list, const QString &infoMsg, IProgress &progress);

private:
    // The stored list's key for the list's number, year and period, or the object's own key when it
    // still names a stored list; -1 for a new list.
    int storedListId(const TTheList &list);
    bool isComplete(const TTheList &list);
    void insertList(TTheList &list, StoreTransaction &transaction);
    void insertSubdivision(int listId, TSubdivision &subdivision, StoreTransaction &transaction);
    void insertPositions(TSubdivision &subdivision, StoreTransaction &transaction);
    void insertEmployees(TSubdivision &subdivision, StoreTransaction &transaction);
    void insertBasis(const char *keyColumn, int key, const BasisSlots &owner);
    void insertActivities(const char *table, const char *keyColumn, int key, const QStringList &names);
    void step();

    SqliteConnection &m_connection;
    IProgress *m_progress = nullptr;
    int m_position = 0;
};
