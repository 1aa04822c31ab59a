#pragma once

#include <QString>

class SqliteConnection;
struct TTheList;

// Whether the general data the main window shows are the stored ones. The prints read the stored
// list, so edits not saved yet would not reach the paper: the window asks first.
class GeneralDataChanges
{
public:
    // True when the list is not stored yet (list_id -1) or a value that saving the general data
    // writes differs from the stored one. shown is the list as the window's getOrg gives it.
    static bool unsaved(SqliteConnection &db, const TTheList &shown);

    // The question before a print, for a new list or for one with unsaved edits.
    static QString printQuestion(const TTheList &shown);
    // Said when the user declined to save a new list: there is nothing stored to print.
    static QString nothingToPrintMessage();

private:
    // The values as saving the general data writes them and showing the list reads them back.
    static TTheList comparable(TTheList list);
};
