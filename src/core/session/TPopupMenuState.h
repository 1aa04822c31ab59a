#pragma once

#include <QString>

// The labels and states of a table's pop-up menu at the clicked cell. A click outside the data
// cells (header row, row-mark column) opens nothing and leaves the current cell alone.
struct TPopupMenuState
{
    bool opens = false;
    QString copyLabel;
    bool copyEnabled = true;
    QString pasteLabel;
    bool pasteEnabled = false;
};
