/*
 * Keeps one Range per box type, indexed by the enum value, so Shift ranges in the three columns
 * never disturb each other. The table holds the states themselves.
 */
#include "TRowMarker.h"

#include "editor/TEditorTable.h"

#include <algorithm>

void TRowMarker::reset()
{
    m_ranges.fill(Range{});
}

bool TRowMarker::isSet(const TEditorTable &table, TBoxType type, int row)
{
    return type == TBoxType::btNlFire ? table.isFired(row) : table.isMarked(row);
}

void TRowMarker::set(TEditorTable &table, TBoxType type, int row, bool on)
{
    if (row < 1 || row >= table.rowCount())
        return;
    if (type == TBoxType::btNlFire)
        table.setFired(row, on);
    else
        table.setMarked(row, on);
}

// Every row between the two, the first excluded.
void TRowMarker::setRange(TEditorTable &table, TBoxType type, int from, int to, bool on)
{
    // From 5 to 2 the loop sets rows 4, 3 and 2; from 5 to 5 it sets nothing.
    const int step = to >= from ? 1 : -1;
    for (int row = from + step; row != to + step; row += step)
        set(table, type, row, on);
}

void TRowMarker::click(TEditorTable &table, TBoxType type, int row, bool shift)
{
    Range &range = m_ranges[std::size_t(type)];
    // Without Shift, or with no usable anchor yet, the click toggles the row and becomes the new
    // anchor.
    if (!shift || range.start < 1 || range.start >= table.rowCount()) {
        const bool state = !isSet(table, type, row);
        set(table, type, row, state);
        range = Range{row, -1, state};
        return;
    }
    // Anchor 3, Shift at 8, then Shift at 5: rows 4 to 8 get the opposite state, then rows 4 to 5
    // get the anchor's state.
    if (range.finish != -1)
        setRange(table, type, range.start, range.finish, !range.state);
    setRange(table, type, range.start, row, range.state);
    range.finish = row;
}
