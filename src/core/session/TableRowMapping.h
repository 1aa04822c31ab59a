#pragma once

#include "model/TEmployee.h"
#include "model/TListPosition.h"

class TEditorTable;

// How positions, employees and work periods sit in the cells of the editor's tables. Loading a
// subdivision and pasting buffered rows fill cells from the model; copying rows builds the model
// back from the cells. Ids are not part of the cells: the callers decide about them.
namespace TableRowMapping {

void positionToRow(const TListPosition &position, TEditorTable &table, int row);
TListPosition rowToPosition(const TEditorTable &table, int row);

// The employee's own cells (number, names, dates, address) and the fired flag. The address's double
// quotes become apostrophes, as typing one would.
void employeeToRow(const TEmployee &employee, TEditorTable &table, int row);
// The work period's cells (columns 8 to 23 and the comment).
void periodToRow(const TWorkPeriod &period, TEditorTable &table, int row);
TEmployee rowToEmployee(const TEditorTable &table, int row);
TWorkPeriod rowToPeriod(const TEditorTable &table, int row);
}
