/*
 * Matches named-list rows against the search panel's criteria and keeps the row of the last hit
 * between calls. fieldChanged and findNext differ only in where the scan begins: at that row, or
 * just after it.
 */
#include "TEmployeeSearch.h"

#include "editor/TEditorTable.h"
#include "editor/TableColumns.h"

#include <algorithm>

bool TEmployeeSearchCriteria::isEmpty() const
{
    return snils.isEmpty() && surname.isEmpty() && firstName.isEmpty() && profession.isEmpty();
}

bool TEmployeeSearchCriteria::matches(const TEditorTable &nameList, int row) const
{
    return nameList.cell(row, NameCol::Snils).startsWith(snils)
           && nameList.cell(row, NameCol::Surname).startsWith(surname, Qt::CaseInsensitive)
           && nameList.cell(row, NameCol::FirstName).startsWith(firstName, Qt::CaseInsensitive)
           && (profession.isEmpty()
               || nameList.cell(row, NameCol::PostStaff).compare(profession, Qt::CaseInsensitive) == 0);
}

int TEmployeeSearch::searchFrom(const TEditorTable &nameList, const TEmployeeSearchCriteria &criteria, int startRow)
{
    if (criteria.isEmpty())
        return -1;
    // The scan never starts above row 1 and runs down only to the last data row, without wrapping.
    for (int row = std::max(startRow, 1); row <= nameList.lastDataRow(); ++row)
        if (criteria.matches(nameList, row)) {
            // The scan starts from this hit again, so typing one more letter keeps the same row
            // while it still matches.
            m_lastHit = row;
            return row;
        }
    // After a miss, say findNext from a hit at 7 finding nothing below, the next search starts at
    // row 1 again.
    m_lastHit = 1;
    return -1;
}

int TEmployeeSearch::fieldChanged(const TEditorTable &nameList, const TEmployeeSearchCriteria &criteria)
{
    return searchFrom(nameList, criteria, m_lastHit);
}

int TEmployeeSearch::findNext(const TEditorTable &nameList, const TEmployeeSearchCriteria &criteria)
{
    return searchFrom(nameList, criteria, m_lastHit + 1);
}
