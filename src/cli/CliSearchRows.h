#pragma once

#include "search/SearchResultRow.h"

#include <QTextStream>
#include <vector>

class CliContext;

// What the search commands share: the lists they search and how a found row is printed.
namespace CliSearchRows {
// The --list value when given (it must name a stored list), otherwise every stored list.
std::vector<int> searchedLists(CliContext &context);
// One line per row, tab-separated: list id, subdivision id, employee id, then the cells as the
// program's result table shows them (blanks around a cell dropped).
void print(QTextStream &out, int listId, const std::vector<SearchResultRow> &rows);
}
