#pragma once

class TEditorTable;

// How the user changes a cell of the subdivision editor's tables: not at all (the header, row
// numbers, the additional tariff the system sets, employee cells of a further work period, UT
// classes of a position without a tariff), by typing, by choosing from an in-cell combo, or by
// clicking a check box.
enum class CellEditor { None, Text, Choice, CheckBox };

CellEditor cellEditorOf(const TEditorTable &table, int row, int column);
