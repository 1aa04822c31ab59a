#include "TTableChangeLog.h"

#include <algorithm>

void TTableChangeLog::cellChanged(int row, int column)
{
    if (m_rowsReset || m_allCells)
        return;
    if (!m_cells.empty() && m_cells.back().row == row) {
        CellRun &last = m_cells.back();
        last.firstColumn = std::min(last.firstColumn, column);
        last.lastColumn = std::max(last.lastColumn, column);
        return;
    }
    if (m_cells.size() >= maxCellRuns) {
        m_allCells = true;
        m_cells.clear();
        return;
    }
    m_cells.push_back({row, column, column});
}

void TTableChangeLog::messageChanged(int rowHint, int rowId, int column)
{
    if (m_rowsReset || m_allCells)
        return;
    if (m_messageCells.size() >= maxCellRuns) {
        m_allCells = true;
        m_messageCells.clear();
        return;
    }
    m_messageCells.push_back({rowHint, rowId, column});
}

void TTableChangeLog::rowsInserted(int first, int count)
{
    if (m_rowsReset)
        return;
    shiftCells(true, first, count);
    if (mergeIntoLastRun(true, first, count))
        return;
    if (m_rowRuns.size() >= maxRowRuns) {
        m_rowsReset = true;
        return;
    }
    m_rowRuns.push_back({true, first, count});
}

void TTableChangeLog::rowsRemoved(int first, int count)
{
    if (m_rowsReset)
        return;
    shiftCells(false, first, count);
    if (mergeIntoLastRun(false, first, count))
        return;
    if (m_rowRuns.size() >= maxRowRuns) {
        m_rowsReset = true;
        return;
    }
    m_rowRuns.push_back({false, first, count});
}

// Rows inserted one after another (or each before the previous one) form one run; so do rows
// removed from the bottom up or again and again at the same place.
bool TTableChangeLog::mergeIntoLastRun(bool inserted, int first, int count)
{
    if (m_rowRuns.empty() || m_rowRuns.back().inserted != inserted)
        return false;
    RowRun &last = m_rowRuns.back();
    if (inserted && first >= last.first && first <= last.first + last.count) {
        last.count += count;
        return true;
    }
    if (!inserted && (first == last.first || first + count == last.first)) {
        last.first = std::min(last.first, first);
        last.count += count;
        return true;
    }
    return false;
}

// Cell runs name rows as they are now: rows below an insertion move down, rows below a removal
// move up, and cells of removed rows are forgotten.
void TTableChangeLog::shiftCells(bool inserted, int first, int count)
{
    if (inserted) {
        for (CellRun &cell : m_cells)
            if (cell.row >= first)
                cell.row += count;
        return;
    }
    const auto removed = [&](const CellRun &cell) { return cell.row >= first && cell.row < first + count; };
    m_cells.erase(std::remove_if(m_cells.begin(), m_cells.end(), removed), m_cells.end());
    for (CellRun &cell : m_cells)
        if (cell.row >= first + count)
            cell.row -= count;
}

bool TTableChangeLog::isEmpty() const
{
    return !m_rowsReset && !m_allCells && m_rowRuns.empty() && m_cells.empty() && m_messageCells.empty();
}

void TTableChangeLog::clear()
{
    m_rowRuns.clear();
    m_cells.clear();
    m_messageCells.clear();
    m_rowsReset = false;
    m_allCells = false;
}
