#pragma once

#include <cstddef>
#include <vector>

// What changed in one editor table since a view last looked: cell texts and check boxes, rows
// inserted and removed, and cells whose message colour may have changed. A table model attaches a
// log to its table, lets the session work, then turns the log into change notifications, so a
// view repaints exactly what an edit touched without comparing tables. Row indexes are the
// table's own (row 0 is the header). A change too large to list collapses into "every cell" or,
// for rows, into "start over", so the log stays small whatever the session does.
class TTableChangeLog
{
public:
    // Rows inserted or removed, in the order they happened; first is the table row index.
    struct RowRun
    {
        bool inserted = false;
        int first = 0;
        int count = 0;
    };
    // Changed cells of one row, in the row indexes the table has now.
    struct CellRun
    {
        int row = 0;
        int firstColumn = 0;
        int lastColumn = 0;
    };
    // A cell tied to a message that was added, removed or reworded. The row is found by its
    // identity when the view looks, since rows may have moved since; rowHint is where it was.
    struct MessageCell
    {
        int rowHint = 0;
        int rowId = -1;
        int column = 0;
    };

    void cellChanged(int row, int column);
    void rowsInserted(int first, int count);
    void rowsRemoved(int first, int count);
    void messageChanged(int rowHint, int rowId, int column);
    // Rows were replaced wholesale: the view must start over.
    void rowsReset() { m_rowsReset = true; }
    // Too much to list: every cell may have changed, the rows did not.
    void allCellsChanged() { m_allCells = true; }

    bool rowsWereReset() const { return m_rowsReset; }
    bool allCellsWereChanged() const { return m_allCells; }
    const std::vector<RowRun> &rowRuns() const { return m_rowRuns; }
    const std::vector<CellRun> &cellRuns() const { return m_cells; }
    const std::vector<MessageCell> &messageCells() const { return m_messageCells; }
    bool isEmpty() const;
    void clear();

private:
    // Beyond these a single notification over everything is cheaper for a view than the list.
    static constexpr std::size_t maxCellRuns = 4096;
    static constexpr std::size_t maxRowRuns = 64;

    bool mergeIntoLastRun(bool inserted, int first, int count);
    void shiftCells(bool inserted, int first, int count);

    std::vector<RowRun> m_rowRuns;
    std::vector<CellRun> m_cells;
    std::vector<MessageCell> m_messageCells;
    bool m_rowsReset = false;
    bool m_allCells = false;
};
