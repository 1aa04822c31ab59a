#pragma once

#include <QString>

// The list a search window looks through, with what its printed result names in its heading: the
// organisation's name and registration number and the reporting year and period as the main window
// shows them.
struct SearchedList
{
    int listId = -1;
    QString orgName;
    QString orgNum;
    QString year;
    int period = -1;
};
