/*
 * Bounded undo history: push drops the oldest state beyond maxSteps; pop returns the newest.
 */
#include "TUndoStack.h"

void TUndoStack::push(TEditorTablesState state)
{
    m_steps.push_back(std::move(state));
    if (m_steps.size() > maxSteps)
        m_steps.pop_front();
}

TEditorTablesState TUndoStack::pop()
{
    TEditorTablesState state = std::move(m_steps.back());
    m_steps.pop_back();
    return state;
}
