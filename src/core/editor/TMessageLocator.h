#pragma once

#include <QString>

class TEditorTable;

// Where a message points: a cell of one of the editor's tables (the row it was raised for, the
// column to select and the row's identity at that time), an edit field by name, or nothing (the
// subdivision as a whole).
struct TMessageLocator
{
    const TEditorTable *table = nullptr;
    QString field;
    int row = -5;
    int column = -5;
    int rowId = -1;

    bool namesComponent() const { return table != nullptr || !field.isEmpty(); }
};
