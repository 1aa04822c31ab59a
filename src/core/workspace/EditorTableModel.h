#pragma once

#include "editor/TTableChangeLog.h"

#include <QAbstractTableModel>

class TEditorTable;
class TSubdivisionSession;

// One of the subdivision editor's two tables (positions or named list) as a table model for a
// view. It copies nothing: every answer is read from the session's table when asked. Model row r
// is table row r + 1 (the table's row 0 is its header); the last model row is the empty entry row.
//
// Edits, check-box clicks and row commands are forwarded to the session; afterwards the model
// reports what the session changed, read from the table's change log: rows inserted and removed,
// cells changed (derived cells and other rows included), cells whose message colour changed. Any
// other call the window makes on the session is followed by publishChanges(). An edit in one table
// may change the other (actual head counts, messages): pair the two models so that each edit
// publishes both. One model per table; it must not outlive the session.
class EditorTableModel : public QAbstractTableModel
{
public:
    enum Role {
        // Horizontal header: the column's width in pixels; 0 for a hidden column, none for the
        // view's default width.
        ColumnWidthRole = Qt::UserRole + 1,
        // Cells: how the cell is changed, a CellEditor.
        CellEditorRole,
        // Cells: a TMessageList::Severity, for a view that draws more than the text colour.
        MessageSeverityRole,
    };

    EditorTableModel(TSubdivisionSession &session, TEditorTable &table, QObject *parent = nullptr);
    ~EditorTableModel() override;
    EditorTableModel(const EditorTableModel &) = delete;
    EditorTableModel &operator=(const EditorTableModel &) = delete;

    // The models of both tables of one session: an edit through either publishes both.
    static void pair(EditorTableModel &positions, EditorTableModel &nameList);

    static int tableRowOf(int modelRow) { return modelRow + 1; }
    static int modelRowOf(int tableRow) { return tableRow - 1; }
    TEditorTable &table() { return m_table; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // Display and edit: the cell's text (none in check-box columns); CheckStateRole in the
    // check-box columns; ForegroundRole: Qt::red for a cell with an error, Qt::blue for one with
    // only warnings, as a Qt::GlobalColor (the core has no QColor; the view makes the brush).
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Horizontal: the column title (DisplayRole) and its width (ColumnWidthRole).
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Typed and chosen cells are editable; check boxes are enabled but change only through
    // clickBox, since a click needs the Shift state.
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // EditRole on a typed cell finishes the edit, on a choice cell leaves the combo with the text.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // A click on a check-box cell; with Shift the marking extends from the previously clicked row.
    void clickBox(const QModelIndex &index, bool shift);
    // Delete on a cell: emptied as an empty entry would be.
    void clearCell(const QModelIndex &index);
    // The row commands; each returns the model row to make current (-1: none).
    int addPositionRowBelow(int modelRow);
    int addEmployee(int modelRow);
    int addPeriod(int modelRow);
    int pasteRows(int modelRow);
    // Deletes the marked rows, or the current row when none is marked (ask deleteQuestion first).
    void deleteRows(int currentModelRow);
    void clearNameList();

    // Reports to the views what the session changed in this table since the last report.
    void publishChanges();

private:
    bool isCheckBox(int tableRow, int column) const;
    Qt::CheckState checkState(int tableRow, int column) const;
    QVariant messageColour(int tableRow, int column) const;
    QVariant columnWidth(int column) const;
    // Publishes this model's changes and its partner's, after a call on the session.
    void afterSessionCall();
    bool replayRowRuns(const TTableChangeLog &changes);
    void reportCells(const TTableChangeLog &changes);
    void reportMessageCells(const TTableChangeLog &changes);
    void reportWorkedTimeColumns();
    void startOver();

    TSubdivisionSession &m_session;
    TEditorTable &m_table;
    TTableChangeLog m_log;
    EditorTableModel *m_partner = nullptr;
    int m_shownRows = 0;
    bool m_workedTimeVisible = false;
};
