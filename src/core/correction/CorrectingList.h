#pragma once

#include "ListComparison.h"

// The correcting Перечень that states, for every position, its change since a submitted Перечень:
// the current list with each position's change type set, and the submitted positions it no longer
// has brought back as deleted (actual count 0, no named list), in their subdivision, which comes
// back too when the current list no longer has it. The copy is unstored (every id -1).
namespace CorrectingList {
TTheList make(const TTheList &current, const TTheList &submitted, const ListComparison::Result &comparison);

// The list type of a correcting list.
QString listType();
}
