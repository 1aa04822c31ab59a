#pragma once

#include "app/ProgramSettings.h"
#include "model/TTheList.h"
#include "ops/ListCarryOver.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class IProgress;
class SqliteConnection;
class TListDBModule;
struct TReferenceData;

// The main window without a window: which stored list is current, its general data read and
// stored, deleting lists and subdivisions, carrying the list into a new period, repairing its
// basis codes and the period code of the period choice. The window shows what this answers and
// forwards the user's commands; it never touches the database itself.
class MainWindowModel
{
public:
    MainWindowModel(TListDBModule &database, const TReferenceData &reference);

    TListDBModule &database() const { return m_database; }
    SqliteConnection &connection() const;
    SqliteConnection &classifierConnection() const;
    // The program folder the database lives in (with its trailing '/'), and its settings.
    const QString &programFolder() const;
    ProgramSettings settings() const;
    // Another copy of the program works in the folder: this one only looks (ViewOnlyCommands).
    bool viewOnly() const;

    // --- the current list (-1 while a new list is being entered) ---------------------------
    int currentListId = -1;

    int storedListCount() const;
    // The key of the first stored list by name; -1 when none is stored.
    int firstStoredList() const;
    // The general data of the current list as stored (no subdivisions).
    TTheList currentList() const;
    int subdivisionCount() const;

    // --- the period choice: 0..3 for I квартал, полугодие, 9 месяцев, год --------------------
    // The code (3, 6, 9, 12) of a choice; -1 for none.
    static int periodCode(int choice);
    // The choice of a stored code; -1 for none (0 or -1).
    static int periodChoice(int periodCode);

    // --- changes --------------------------------------------------------------------------------
    // Stores the general data as shown (list is the shown list, its officials included); the date
    // of drawing up becomes today. Returns the refusal of a new list that duplicates a stored one
    // (nothing stored then); otherwise the empty text, and the list, its officials and the current
    // list have their keys.
    QString saveGeneralData(TTheList &list, const QDate &today);
    // Deletes the current list; the window then shows another or a new one.
    void deleteCurrentList();
    // Deletes the subdivisions one by one, the progress counting them.
    void deleteSubdivisions(const QList<int> &subdivIds, IProgress &progress);

    // The refusal of carrying the current list into the target period; empty when it may go.
    QString carryOverRefusal(const ListCarryOver::Target &target);
    // Carries the current list, whose shown year and period code are given, into the target period
    // and makes the new list current. Dismissed employees are left out when the target lies after
    // the shown period. Throws AppError.
    int carryOver(const ListCarryOver::Target &target, const QString &shownYear, int shownPeriodCode,
                  bool useLastPosition, IProgress &progress);

    // The year of the year field; throws AppError when it is no whole number.
    static int wholeYear(const QString &shownYear);
    // Replaces the current list's basis codes by those valid in the year, a protocol line at a time;
    // returns the number replaced.
    int repairBasisCodes(int year, const std::function<void(const QString &)> &addLine);

private:
    TListDBModule &m_database;
    const TReferenceData &m_reference;
};
