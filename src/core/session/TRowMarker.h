#pragma once

#include <array>

class TEditorTable;

// The kinds of check-box column: the named list's "fired in the next period" column, the named
// list's row marks and the positions table's row marks.
enum class TBoxType { btNlFire = 0, btNlSelect = 1, btPosSelect = 2 };

// Clicks on the check-box columns. A plain click toggles the row; a click with Shift gives every
// row from the previously clicked one to this one the state of that first click, after undoing
// the range a previous Shift click had set.
class TRowMarker
{
public:
    void reset();
    void click(TEditorTable &table, TBoxType type, int row, bool shift);

private:
    struct Range
    {
        int start = -1;  // BoxStart: the row of the last plain click
        int finish = -1; // BoxFinish: the end of the range set by Shift, -1 for none
        bool state = false;
    };

    static bool isSet(const TEditorTable &table, TBoxType type, int row);
    static void set(TEditorTable &table, TBoxType type, int row, bool on);
    static void setRange(TEditorTable &table, TBoxType type, int from, int to, bool on);

    std::array<Range, 3> m_ranges;
};
