#pragma once

#include "editor/TDBData.h"
#include "editor/TEditorTable.h"

#include <deque>
#include <vector>

// What the subdivision editor can take back: both tables as they were and the stored rows the
// user had deleted by then (they are deleted from the database only at the next save).
struct TEditorTablesState
{
    TEditorTable::Rows positions;
    TEditorTable::Rows nameList;
    std::vector<TDBData> posDeleted;
    std::vector<TDBData> namDeleted;
    std::vector<TDBData> namPeriodDeleted;

    bool operator==(const TEditorTablesState &) const = default;
};

// The editor's undo steps, newest last, back to the last save. A step is the whole state before a
// change rather than a command that knows its inverse: one edit sets off cells copied down to the
// employee's periods, derived tariff cells, appended entry rows, head counts in the other table
// and deleted ids, and only an image of the state gives all of them back exactly. The cells' texts
// are shared between the images and the tables, so a step costs little more than its row array.
// (The framework's undo stack belongs to its widgets module, which the core does not use.)
class TUndoStack
{
public:
    // Enough for a clerk's run of corrections; the oldest step goes beyond it, so that a long
    // session on a large subdivision keeps a bounded number of images.
    static constexpr std::size_t maxSteps = 100;

    void push(TEditorTablesState state);
    bool canUndo() const { return !m_steps.empty(); }
    // The newest step, removed; call only when canUndo().
    TEditorTablesState pop();
    // The newest step; call only when canUndo().
    const TEditorTablesState &last() const { return m_steps.back(); }
    void dropLast() { m_steps.pop_back(); }
    void clear() { m_steps.clear(); }

private:
    std::deque<TEditorTablesState> m_steps;
};
