#pragma once

#include <QString>

class TEditorTable;

// What a click on a message should show: the editor page (-1: nothing to do; 0: general data with
// the field to focus; 1: the tables with the cell to make current, row -1 when the row is gone).
struct TMessageTarget
{
    int page = -1;
    const TEditorTable *table = nullptr;
    int row = -1;
    int column = -1;
    QString field;
};
