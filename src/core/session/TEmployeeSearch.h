#pragma once

#include <QString>

class TEditorTable;

// The search panel of the named list: the typed start of an insurance number (exact characters),
// of a surname and of a first name (without regard to case) and a chosen staff profession (equal
// without regard to case). Empty conditions are ignored; with all empty there is no search.
struct TEmployeeSearchCriteria
{
    QString snils;
    QString surname;
    QString firstName;
    QString profession;

    bool isEmpty() const;
    bool matches(const TEditorTable &nameList, int row) const;
};

// Each change of a field searches from the row of the last hit; "next" continues after it. A miss
// starts the next search at row 1 again.
class TEmployeeSearch
{
public:
    // The row found, or -1.
    int fieldChanged(const TEditorTable &nameList, const TEmployeeSearchCriteria &criteria);
    int findNext(const TEditorTable &nameList, const TEmployeeSearchCriteria &criteria);
    void reset() { m_lastHit = 1; }

private:
    int searchFrom(const TEditorTable &nameList, const TEmployeeSearchCriteria &criteria, int startRow);

    int m_lastHit = 1;
};
