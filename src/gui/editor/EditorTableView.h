#pragma once

#include <QTableView>

class EditorTableModel;

// A view of one of the subdivision editor's tables: the word-wrapped header of two or three lines,
// the columns' widths, check boxes that answer a click (with Shift: a range), Enter that moves to
// the next cell as the table's rules say, Delete that empties the current cell, and the in-cell
// combo opened as soon as such a cell becomes current, so that choosing needs no extra key.
class EditorTableView : public QTableView
{
    Q_OBJECT
public:
    explicit EditorTableView(QWidget *parent = nullptr);

    void setEditorModel(EditorTableModel *model, int headerLines);
    EditorTableModel *editorModel() const { return m_model; }

    // The table position of the current cell (rows as the session counts them: 1 is the first
    // data row), -1 when there is none.
    int currentTableRow() const;
    void setCurrentTableCell(int tableRow, int column);
    // Enter in the cell or in its editor: the next cell, as the table's rules say.
    void moveToNextCell();
    // Takes the text of an open in-cell editor into the table and closes the editor.
    void closeOpenEditor();

signals:
    // F7 in the table.
    void addPeriodRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void applyColumnWidths();
    void fitHeaderToTitles();
    bool isCheckBox(const QModelIndex &index) const;
    bool opensOnArrival(const QModelIndex &index) const;

    EditorTableModel *m_model = nullptr;
    int m_headerLines = 2;
};
