#pragma once

#include "RowClipboard.h"
#include "TPopupMenuState.h"

#include <vector>

class TEditorTable;

// Copying whole positions and whole employees of the editor's tables into the copy buffer and
// pasting them back, into the same or another subdivision. Pasted rows carry no ids, so the next
// save inserts them.
class TCopyPaste
{
public:
    static TPopupMenuState positionMenu(const TEditorTable &table, int row, int column, const RowClipboard &buffer);
    static TPopupMenuState nameListMenu(const TEditorTable &table, int row, int column, const RowClipboard &buffer);

    // The marked rows, or the clicked row when none is marked, replace the buffered positions. With
    // nothing to copy (the empty entry row clicked, no row marked) the buffer stays as it was; so
    // for the employees.
    static void copyPositions(const TEditorTable &table, int clickedRow, RowClipboard &buffer);
    // The marked rows, or the clicked employee with its period rows, replace the buffered
    // employees; consecutive rows of one person form one employee.
    static void copyEmployees(const TEditorTable &table, int clickedRow, RowClipboard &buffer);

    // The rows pasted into and the row to make current.
    struct Pasted
    {
        std::vector<int> rows;
        int currentRow = -1;
    };
    static Pasted pastePositions(TEditorTable &table, int clickedRow, const RowClipboard &buffer);
    static Pasted pasteEmployees(TEditorTable &table, int clickedRow, const RowClipboard &buffer);

    // The data rows carrying a mark, top to bottom.
    static std::vector<int> markedRows(const TEditorTable &table);
    // The last row of the employee shown in a row (its first row and its period rows).
    static int lastRowOfEmployee(const TEditorTable &table, int row);
    // Inserts below a row a period row of the same employee with the employee's cells (number,
    // names, dates, address) copied, as every row of an employee carries them.
    static int insertPeriodRow(TEditorTable &table, int row);

private:
    static bool samePerson(const TEditorTable &table, int row, int otherRow);
};
