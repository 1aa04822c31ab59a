#pragma once

#include "model/TTheList.h"

#include <QDate>

class RowValues;
class SqliteConnection;

// Stores one object at a time: the wizard's stages, the main window's general data, the
// work-periods editor and the subdivision editor write through these. A new object (id -1) gets a
// row and its new key; a stored one has its row updated. Each call is all or nothing (its own
// transaction, nested inside the caller's when there is one).
class ObjectStore
{
public:
    explicit ObjectStore(SqliteConnection &connection) : m_connection(connection) {}

    // List row: crDate, type, accPK, lstYear, lstPeriod, isProgrTotal. Sets list_id of a new list.
    // Throws AppError when the year is no whole number.
    void saveListData(TTheList &list);
    // The general data of the main window's first tab: the List row (date of drawing up = today,
    // type, accPK, year, period, progressive flag, number, name, organisation type, address, the
    // eight period dates), the activities and the officials present. A new list (id -1) whose
    // number, year and period are those of a stored list is refused: the refusal text is returned
    // and nothing is stored. Otherwise returns the empty text; a new list gets its key.
    QString saveGeneralData(TTheList &list, const QDate &today);
    static QString duplicateListMessage(const QString &regNum, const QString &year);
    // The list row's whole numbers and flag: accPK, lstYear, lstPeriod, isProgrTotal. Throws
    // AppError when the year is no whole number.
    static void addListNumbers(RowValues &row, const TTheList &list);
    // List row of a stored list: checkStatus, regNum, name, orgType, discription, and the officials
    // present (each through saveOfficial) as director_id, boss_OK_id, boss_PK_id.
    void saveOrgData(TTheList &list);
    // Official row (fio, post, phone); returns its key as decimal text and sets off_id.
    QString saveOfficial(TOfficial &official);
    // As saveOfficial, but the object is not changed: the caller decides when the key is taken over.
    int storeOfficial(const TOfficial &official);
    // Makes the stored activity names of the list (subdivision) those of the model, names compared
    // without regard to case.
    void saveOrgActivity(const TTheList &list);
    void saveSubdivActivity(const TSubdivision &subdivision);
    // Subdivision row without address, named-list type and periods. Returns the empty text, or
    // duplicateSubdivisionMessage() when a new subdivision has the number and section of one of the
    // list's stored subdivisions (nothing is stored then).
    QString saveSubdiv(const TTheList &list, TSubdivision &subdivision);
    // Position row and its basis codes (every non-empty slot; codes no longer in a slot are removed).
    // An empty end date keeps the stored one. basisID is not changed.
    void savePosition(const TSubdivision &subdivision, TListPosition &position);
    // A new employee identical to a stored one of the subdivision (number, names, pension date)
    // takes over that row's key and nothing is written; otherwise the row is inserted or updated
    // (num, fam, nam, ot, pensionDate, address). The empty-date mask of the pension date is stored
    // as the empty text.
    void saveEmpl(int subdivId, TEmployee &employee);
    // Work-period row (dates, post, post_staff, list1_2, dopTariff, utClass; rate and hours when not
    // empty) and its basis codes as savePosition does.
    void savePeriod(const TEmployee &employee, TWorkPeriod &period);

    // The key of the list's subdivision with this number and section (an empty section also finds a
    // NULL one); -1 when there is none.
    // exceptSubdivId is passed over (the subdivision being saved itself).
    int findSubdivision(int listId, const QString &num, const QString &sectName, int exceptSubdivId = -1);

    static QString duplicateSubdivisionMessage();

    // Stores the list's officials that are present and puts their keys into the list's row.
    void storeOfficials(TTheList &list, RowValues &listRow, class StoreTransaction &transaction);

private:
    void syncActivities(const char *table, const char *keyColumn, int key, const QStringList &names);
    // Updates the row or throws AppError when it does not exist.
    void updateStored(const RowValues &values, const char *table, const char *keyColumn, int key);

    SqliteConnection &m_connection;
};
