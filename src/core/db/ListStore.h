#pragma once

#include "model/TTheList.h"

class IProgress;
class SqliteConnection;
class StoreTransaction;

// Stores a whole list that came from outside the database (a Перечень file, a list carried into a
// new reporting period). It only inserts. saveListToDB stores a list held whole in memory;
// beginList and addSubdivision store the same list in parts, a subdivision at a time, for an import
// that reads a file as it streams by and so never holds more than one subdivision.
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
    // per position and employee, with infoMsg as the text. Runs in one transaction: an error leaves
    // the database and the ids of the objects as they were before the call. Throws AppError (a
    // year, head count, rate or hours that is no number, an engine error).
    bool saveListToDB(TTheList &list, const QString &infoMsg, IProgress &progress);
    // Inserts the list whole as a list of its own even when a list of the same registration number,
    // year and period is stored: a correcting list beside the one it corrects. Otherwise as
    // saveListToDB.
    void saveAsNewList(TTheList &list, const QString &infoMsg, IProgress &progress);

    // The list in parts: beginList with the list's own data (its subdivisions are not looked at),
    // then addSubdivision for each subdivision in order, or for each part of it when a subdivision
    // is too large to hold whole; together they do what saveListToDB does. A subdivision's first
    // part carries its own data, each part some of its positions and employees; the parts of one
    // subdivision are one object (its key stays in it), and a later part may bring the named list's
    // type. They run in the caller's transaction, which must be undone when one of them fails: a
    // failed addSubdivision leaves the rows it wrote and the ids it set (a savepoint per subdivision
    // would copy pages for nothing when the caller undoes the whole anyway). steps is the progress
    // maximum: the positions plus employees of the whole list. beginList returns true when the list
    // row was inserted, false when a stored list was found (its key is then set in header).
    bool beginList(TTheList &header, const QString &infoMsg, int steps, IProgress &progress);
    // Returns false, writing nothing, when the list was found stored and already has a subdivision
    // of this number and section; the later parts of that subdivision then write nothing either.
    bool addSubdivision(TSubdivision &subdivision, bool firstPart = true);

private:
    bool startList(TTheList &header, const QString &infoMsg, int steps, IProgress &progress, StoreTransaction &transaction);
    // Sets the key of an inserted object, through m_keys when it is there.
    void setKey(int &id, int value);
    // The stored list's key for the list's number, year and period, or the object's own key when it
    // still names a stored list; -1 for a new list.
    int storedListId(const TTheList &list);
    void insertList(TTheList &list, StoreTransaction &transaction);
    void insertSubdivision(TSubdivision &subdivision);
    void addLaterPart(TSubdivision &part);
    void insertPositions(TSubdivision &subdivision);
    void insertEmployees(TSubdivision &subdivision);
    void insertActivities(const char *table, const char *keyColumn, int key, const QStringList &names);
    // Progress is first reported with the first row written, so that a list that turns out to be
    // stored whole shows none.
    void showProgress();
    void step();

    SqliteConnection &m_connection;
    // While saveListToDB runs, its transaction, which gives the objects their old ids back when the
    // store fails; a list stored in parts sets them for good.
    StoreTransaction *m_keys = nullptr;
    // The list that beginList started.
    int m_listId = -1;
    bool m_onlyMissingSubdivisions = false;
    bool m_alwaysNewList = false;
    // The subdivision added last was found stored, so its later parts are skipped.
    bool m_skippingSubdivision = false;
    // The named list's type written into the row of the subdivision added last.
    QString m_namedListType;
    IProgress *m_progress = nullptr;
    QString m_infoMsg;
    int m_steps = 0;
    bool m_progressShown = false;
    int m_position = 0;
};
