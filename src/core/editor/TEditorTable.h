#pragma once

#include "TDBData.h"
#include "TTableChangeLog.h"

#include <QString>
#include <QStringList>
#include <vector>

// One of the subdivision editor's two tables without any widget: rows of text cells, row 0 the
// header, the last row the empty entry row. Each row carries its TDBData, its row mark and (in the
// named list) the fired flag.
class TEditorTable
{
public:
    enum class Kind { Positions, NameList };

    struct Row
    {
        QStringList cells;
        TDBData data;
        bool marked = false;
        bool fired = false;

        bool operator==(const Row &) const = default;
    };
    using Rows = std::vector<Row>;

    // A table with the header row and one empty entry row.
    static TEditorTable positions();
    static TEditorTable nameList();

    Kind kind() const { return m_kind; }
    bool isPositions() const { return m_kind == Kind::Positions; }
    int columnCount() const { return m_columnCount; }
    int rowCount() const { return int(m_rows.size()); }
    // Data rows are 1 .. rowCount()-2.
    int lastDataRow() const { return rowCount() - 2; }

    // Cells outside the table read as empty; writing outside the table is ignored. Inline: the
    // checks read every cell of a subdivision many times.
    const QString &cell(int row, int column) const
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= m_columnCount)
            return noCell();
        return m_rows[std::size_t(row)].cells[column];
    }
    void setCell(int row, int column, const QString &text);
    const QStringList &rowCells(int row) const { return m_rows.at(row).cells; }

    TDBData &data(int row) { return m_rows.at(row).data; }
    const TDBData &data(int row) const { return m_rows.at(row).data; }
    // The row's identity, -1 for a row outside the table.
    int rowIdOf(int row) const;
    // The first row 1 .. rowCount()-1 carrying the identity, -1 when none does.
    int rowOfRowId(int rowId) const;

    bool isMarked(int row) const { return m_rows.at(row).marked; }
    void setMarked(int row, bool marked);
    bool isFired(int row) const { return m_rows.at(row).fired; }
    void setFired(int row, bool fired);

    // Whether any cell of the row, column 0 included, holds text.
    bool hasDataInRow(int row) const;

    // Inserts an empty row with a fresh TDBData before the given row (1 .. rowCount()); returns it.
    int insertRow(int before);
    // Appends an empty row with a fresh TDBData; returns its index.
    int appendRow();
    // Removes a data row; the header and the last remaining row are never removed.
    void removeRow(int row);
    // Back to the header and one empty entry row.
    void clearRows();
    // Every row, the header and the entry row included, to be put back later by restoreRows.
    const Rows &rows() const { return m_rows; }
    // The rows exactly as rows() gave them (identities included); views must start over.
    void restoreRows(const Rows &rows);

    // Every later change of a cell, a check box or the rows is noted in the log (nullptr: none),
    // and so is every change of the messages about the table's cells.
    void setChangeLog(TTableChangeLog *log) { m_changeLog = log; }
    TTableChangeLog *changeLog() const { return m_changeLog; }

private:
    TEditorTable(Kind kind, const QStringList &titles);
    static const QString &noCell();
    Row emptyRow() const;

    Kind m_kind;
    int m_columnCount;
    std::vector<Row> m_rows;
    TTableChangeLog *m_changeLog = nullptr;
};
