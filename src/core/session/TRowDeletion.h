#pragma once

#include <QString>
#include <vector>

class TEditorTable;

// What "Удалить выделенную строчку" takes from one of the editor's tables, and the question that
// tells the user exactly that before anything goes: the marked rows, or the current row when none
// is marked, and in the named list every further work period of an employee whose first row goes.
namespace TRowDeletion {

// The rows that go, in ascending order; none when nothing is marked and the current row is no
// data row.
std::vector<int> rowsGoing(const TEditorTable &table, int currentRow);

// The question to ask first; empty: delete unasked (an empty current row). With marked rows it
// counts every row that goes and names each employee removed together with all work periods.
QString question(const TEditorTable &table, int currentRow);

} // namespace TRowDeletion
