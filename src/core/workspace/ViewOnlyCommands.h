#pragma once

#include <QString>

// The main window's commands a view-only run keeps: those that only look at the stored lists
// (choosing one, printing, searching, comparing with a submitted file, the submitted lists, help,
// the log). Every other command would change the program folder and is disabled; a command not
// named here is disabled as well, so that a command added later is safe until it is judged.
class ViewOnlyCommands
{
public:
    // commandName: the objectName of the menu item, tool button or push button.
    static bool allows(const QString &commandName);
    // The window title's addition that tells the user why nothing can be changed.
    static QString titleMark();
    // What the user is told when a command that changes data is reached another way (a search
    // result that would open the subdivision editor, say).
    static QString refusal();
};
