/*
 * Sets up a table with single-cell selection whose editors open on double click, the edit key or
 * any typed key. Column widths and header height follow the model's header data and are recomputed
 * on header changes and resets. Some keys and clicks are handled before QTableView sees them:
 * Enter outside an editor moves by TypingFilter::nextCell, Delete clears the cell, and Space or a
 * left click toggles a check box through the model. Choice cells open their editor one event-loop
 * turn after they become current.
 */
#include "editor/EditorTableView.h"

#include "widgets/ColumnWidths.h"
#include "editor/EditorCellDelegate.h"

#include "editor/TEditorTable.h"
#include "session/CellEditor.h"
#include "session/TypingFilter.h"
#include "workspace/EditorTableModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

EditorTableView::EditorTableView(QWidget *parent) : QTableView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    verticalHeader()->hide();
    // Rows have a fixed height of one text line plus 6 pixels, which matches setWordWrap(false)
    // keeping cell text on one line.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
}

void EditorTableView::setEditorModel(EditorTableModel *model, int headerLines)
{
    m_model = model;
    m_headerLines = headerLines;
    setModel(model);
    applyColumnWidths();
    connect(model, &QAbstractItemModel::headerDataChanged, this, &EditorTableView::applyColumnWidths);
    connect(model, &QAbstractItemModel::modelReset, this, &EditorTableView::applyColumnWidths);
}

void EditorTableView::applyColumnWidths()
{
    const double scale = ColumnWidths::scale(*this);
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const QVariant width = m_model->headerData(column, Qt::Horizontal, EditorTableModel::ColumnWidthRole);
        // A width of 0 hides the column. A missing width shows the column and leaves its width as
        // it was. A positive width is scaled, e.g. 100 at scale 1.25 gives 125 pixels.
        setColumnHidden(column, width.isValid() && width.toInt() == 0);
        if (width.isValid() && width.toInt() > 0)
            setColumnWidth(column, qRound(width.toInt() * scale));
    }
    fitHeaderToTitles();
}

// Tall enough for the longest wrapped title, and never lower than the table's usual title lines.
void EditorTableView::fitHeaderToTitles()
{
    constexpr int titlePadding = 8;
    const QFontMetrics metrics = horizontalHeader()->fontMetrics();
    // The starting height, e.g. 3 header lines with a 15-pixel font line, is 3 × 17 = 51 before
    // any title is measured.
    int height = m_headerLines * (metrics.height() + 2);
    for (int column = 0; column < m_model->columnCount(); ++column) {
        if (isColumnHidden(column))
            continue;
        const QString title = m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        // The 10000-pixel height lets boundingRect wrap freely, so only the width limits the
        // lines. qMax(1, …) keeps a very narrow column from giving a zero or negative width.
        const QRect room(0, 0, qMax(1, columnWidth(column) - titlePadding), 10000);
        height = qMax(height, metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, title).height());
    }
    horizontalHeader()->setFixedHeight(height + titlePadding);
}

int EditorTableView::currentTableRow() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? EditorTableModel::tableRowOf(index.row()) : -1;
}

void EditorTableView::setCurrentTableCell(int tableRow, int column)
{
    const QModelIndex index = m_model->index(EditorTableModel::modelRowOf(tableRow), column);
    // With an invalid index the current cell stays as it is.
    if (!index.isValid())
        return;
    setCurrentIndex(index);
    scrollTo(index);
}

bool EditorTableView::isCheckBox(const QModelIndex &index) const
{
    return index.isValid() && CellEditor(index.data(EditorTableModel::CellEditorRole).toInt()) == CellEditor::CheckBox;
}

bool EditorTableView::opensOnArrival(const QModelIndex &index) const
{
    return index.isValid() && CellEditor(index.data(EditorTableModel::CellEditorRole).toInt()) == CellEditor::Choice;
}

void EditorTableView::moveToNextCell()
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return;
    const auto next = TypingFilter::nextCell(m_model->table(), EditorTableModel::tableRowOf(index.row()), index.column());
    // When nextCell returns nothing, the current cell stays.
    if (next)
        setCurrentTableCell(next->first, next->second);
}

void EditorTableView::closeOpenEditor()
{
    if (auto *delegate = qobject_cast<EditorCellDelegate *>(itemDelegate()))
        delegate->finishOpenEditor();
}

void EditorTableView::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex index = currentIndex();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // While an editor is open, Enter is left to the base class. The delegate's event filter
        // handles it inside the editor.
        if (state() != EditingState) {
            moveToNextCell();
            return;
        }
        break;
    case Qt::Key_F7:
        emit addPeriodRequested();
        return;
    case Qt::Key_Delete:
        // Only a bare Delete clears the cell, so Delete with modifiers still goes to QTableView.
        if (index.isValid() && state() != EditingState && event->modifiers() == Qt::NoModifier) {
            m_model->clearCell(index);
            return;
        }
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Ctrl+Tab belongs to the window's tabs, not to the moves between cells.
        if (event->modifiers() & Qt::ControlModifier) {
            // The event is ignored, so it propagates to the parent widgets.
            event->ignore();
            return;
        }
        break;
    case Qt::Key_Space:
        if (isCheckBox(index)) {
            m_model->clickBox(index, event->modifiers() & Qt::ShiftModifier);
            return;
        }
        break;
    default:
        break;
    }
    QTableView::keyPressEvent(event);
}

void EditorTableView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // A left click on a check box is handled here and not passed on, so the base class neither
    // starts an edit nor moves the selection itself. The cell is made current first.
    if (event->button() == Qt::LeftButton && isCheckBox(index)) {
        setCurrentIndex(index);
        m_model->clickBox(index, event->modifiers() & Qt::ShiftModifier);
        return;
    }
    QTableView::mousePressEvent(event);
}

void EditorTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (!opensOnArrival(current))
        return;
    // After the previous editor has been committed and closed.
    const QPersistentModelIndex target(current);
    // The persistent index keeps pointing at the same cell if rows change before the timer fires.
    // The check skips opening when the user has already moved on or an editor is open.
    QTimer::singleShot(0, this, [this, target] {
        if (target.isValid() && target == currentIndex() && state() != EditingState)
            edit(target, QAbstractItemView::AllEditTriggers, nullptr);
    });
}
