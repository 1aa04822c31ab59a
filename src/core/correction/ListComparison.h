#pragma once

#include "model/TTheList.h"

#include <vector>

// What changed between a submitted Перечень and the list as it is now, position by position and
// employee by employee. A position is the same one when its subdivision (number, name, section),
// profession, list code and date of entry into the staff schedule are the same; an employee when
// the subdivision and the insurance number are. Everything else of a matched pair is compared,
// its change type excepted: that is what the comparison decides.
namespace ListComparison {

enum class Change { Unchanged, Corrected, Added, Deleted };

// One field that differs, under the caption of its column in the subdivision editor.
struct FieldChange
{
    QString field;
    QString before;
    QString after;
    bool operator==(const FieldChange &) const = default;
};

struct PositionChange
{
    Change change = Change::Unchanged;
    QString subdivision; // "<number> <name>, <section>"
    // The position as it is now; for a deleted one as it was submitted.
    TListPosition position;
    std::vector<FieldChange> fields;
    // Where the position is: the subdivision and position index in the current list (-1 for a
    // deleted one) and in the submitted list (-1 for an added one).
    int currentSubdivision = -1;
    int currentPosition = -1;
    int submittedSubdivision = -1;
    int submittedPosition = -1;
};

struct EmployeeChange
{
    Change change = Change::Unchanged;
    QString subdivision;
    TEmployee employee; // as now; for a removed one as submitted
    std::vector<FieldChange> fields;
};

struct Result
{
    // The current list's positions in its order, then the deleted ones in the submitted order.
    std::vector<PositionChange> positions;
    std::vector<EmployeeChange> employees;

    int positionCount(Change change) const;
};

Result compare(const TTheList &submitted, const TTheList &current);

// The change type of a Перечень position for each kind of change.
QString changeTypeText(Change change);
}
