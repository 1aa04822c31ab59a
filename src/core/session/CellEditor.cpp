/*
 * Decides how each cell of the subdivision editor's two tables is edited, dispatching on whether
 * the table shows positions or the name list. Row 0 and cells outside the table are never
 * editable, and some cells depend on other cells of the same row.
 */
#include "CellEditor.h"

#include "editor/TEditorTable.h"
#include "editor/TableColumns.h"

namespace {

CellEditor positionCellEditor(const TEditorTable &table, int row, int column)
{
    switch (column) {
    case PosCol::Mark:
        return CellEditor::CheckBox;
    case PosCol::Number:
    case PosCol::DopTariff:
        return CellEditor::None;
    case PosCol::Okpdtr:
        // The classifier's names for the list code are offered once there is a list code.
        return table.cell(row, PosCol::List12).isEmpty() ? CellEditor::Text : CellEditor::Choice;
    // Example: a row whose DopTariff cell reads "ДТ 4" gets a combo here, while an empty DopTariff
    // leaves the cell locked.
    case PosCol::UtClasses:
        return table.cell(row, PosCol::DopTariff).contains(QStringLiteral("ДТ")) ? CellEditor::Choice
                                                                                 : CellEditor::None;
    case PosCol::Basis1:
    case PosCol::Basis2:
    case PosCol::Basis3:
    case PosCol::List12:
    case PosCol::TerrCond:
    case PosCol::ChangeType:
        return CellEditor::Choice;
    // Any column not listed above, the dates among them, is edited by typing.
    default:
        return CellEditor::Text;
    }
}

CellEditor nameListCellEditor(const TEditorTable &table, int row, int column)
{
    // A further work period shows its employee's cells; they are edited on the employee's first row.
    if (column >= NameCol::Number && column <= NameCol::BirthDate && table.data(row).rowType == 2)
        return CellEditor::None;
    switch (column) {
    case NameCol::Mark:
    case NameCol::Fired:
        return CellEditor::CheckBox;
    case NameCol::Number:
    case NameCol::DopTariff:
        return CellEditor::None;
    case NameCol::Post:
    case NameCol::PostStaff:
    case NameCol::Basis1:
    case NameCol::Basis2:
    case NameCol::Basis3:
    case NameCol::List12:
    case NameCol::UtClass:
    case NameCol::TerrCond:
    case NameCol::Stag:
        return CellEditor::Choice;
    default:
        return CellEditor::Text;
    }
}

} // namespace

CellEditor cellEditorOf(const TEditorTable &table, int row, int column)
{
    // Row 0 is the header, so data starts at row 1; a row or column out of range gets None before
    // any column switch is reached.
    if (row < 1 || row >= table.rowCount() || column < 0 || column >= table.columnCount())
        return CellEditor::None;
    return table.isPositions() ? positionCellEditor(table, row, column) : nameListCellEditor(table, row, column);
}
