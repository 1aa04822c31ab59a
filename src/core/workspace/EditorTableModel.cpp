/*
 * Serves one editor table to Qt views by reading the session's TEditorTable on every request and
 * forwarding each edit, click and row command to TSubdivisionSession. After each session call,
 * afterSessionCall drains this model's change log and then the paired model's. Logged row runs
 * become insert and remove notifications, cell runs become dataChanged, and message cells become
 * colour updates; a log that does not fit the row count ends in a model reset. m_shownRows is the
 * row count the views were last told, and it trails the table until publishChanges runs.
 */
#include "EditorTableModel.h"

#include "editor/TEditorTable.h"
#include "editor/TMessageList.h"
#include "editor/TableColumns.h"
#include "model/Abbreviations.h"
#include "session/CellEditor.h"
#include "session/TSubdivisionSession.h"

#include <array>
#include <utility>

namespace {

// A width of -1 in the tables below means no width is given: the header reports none and the
// view's default applies.
constexpr int defaultWidth = -1;

// One width per PosCol column, indexed by column number; the array size ties the count to
// PosCol::Count.
constexpr std::array<int, PosCol::Count> positionWidths = {16,  30, 64,  85,  68,  68,  64,  64,  64,  105,
                                                           40, 180, 180, 70,  90,  90,  100, 100, 100, 64};

constexpr std::array<int, NameCol::Count> nameListWidths = {
    16,  30,  83,  defaultWidth, defaultWidth, defaultWidth, 57, defaultWidth, defaultWidth,
    defaultWidth, 180, 180, 68, 53, 53, 110, 40, defaultWidth, 90, 90, 85, 40, 40, 40,
    defaultWidth, defaultWidth, 80};

} // namespace

// The shown rows start as the table's rows minus the header row; from here on the table logs its
// changes into m_log.
EditorTableModel::EditorTableModel(TSubdivisionSession &session, TEditorTable &table, QObject *parent)
    : QAbstractTableModel(parent), m_session(session), m_table(table), m_shownRows(table.rowCount() - 1),
      m_workedTimeVisible(session.workedTimeColumnsVisible())
{
    m_table.setChangeLog(&m_log);
}

// The log is detached only while the table still points at it, and the partner's link is cleared
// so that it never publishes through this destroyed model.
EditorTableModel::~EditorTableModel()
{
    if (m_table.changeLog() == &m_log)
        m_table.setChangeLog(nullptr);
    if (m_partner)
        m_partner->m_partner = nullptr;
}

// Both links are set together; either model's destructor clears the other's link.
void EditorTableModel::pair(EditorTableModel &positions, EditorTableModel &nameList)
{
    positions.m_partner = &nameList;
    nameList.m_partner = &positions;
}

int EditorTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_shownRows;
}

int EditorTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table.columnCount();
}

bool EditorTableModel::isCheckBox(int tableRow, int column) const
{
    return cellEditorOf(m_table, tableRow, column) == CellEditor::CheckBox;
}

Qt::CheckState EditorTableModel::checkState(int tableRow, int column) const
{
    // The column index PosCol::Mark reads the row's mark, and every other check-box column reads
    // the fired flag.
    const bool on = column == PosCol::Mark ? m_table.isMarked(tableRow) : m_table.isFired(tableRow);
    return on ? Qt::Checked : Qt::Unchecked;
}

QVariant EditorTableModel::messageColour(int tableRow, int column) const
{
    // Messages are looked up by table and row id rather than by row index.
    switch (m_session.messages().cellSeverity(&m_table, m_table.rowIdOf(tableRow), column)) {
    case TMessageList::Severity::Error:
        return QVariant::fromValue(Qt::red);
    case TMessageList::Severity::Warning:
        return QVariant::fromValue(Qt::blue);
    case TMessageList::Severity::None:
        break;
    }
    return {};
}

QVariant EditorTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // Every table access uses the model row shifted by one past the header row.
    const int row = tableRowOf(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Check-box cells give no text, so the view draws only the box.
        return isCheckBox(row, column) ? QVariant() : QVariant(m_table.cell(row, column));
    case Qt::CheckStateRole:
        return isCheckBox(row, column) ? QVariant(int(checkState(row, column))) : QVariant();
    case Qt::ForegroundRole:
        return messageColour(row, column);
    case MessageSeverityRole:
        return int(m_session.messages().cellSeverity(&m_table, m_table.rowIdOf(row), column));
    case CellEditorRole:
        return int(cellEditorOf(m_table, row, column));
    default:
        return {};
    }
}

QVariant EditorTableModel::columnWidth(int column) const
{
    // In the named list the two worked-time columns report width 0 while the session hides them.
    if (!m_table.isPositions() && (column == NameCol::FactMH || column == NameCol::FactDM)
        && !m_session.workedTimeColumnsVisible())
        return 0;
    // The column is not range-checked here; headerData calls this only with a section inside
    // columnCount().
    const int width = m_table.isPositions() ? positionWidths[std::size_t(column)] : nameListWidths[std::size_t(column)];
    return width == defaultWidth ? QVariant() : QVariant(width);
}

QVariant EditorTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_table.columnCount())
        return {};
    // Titles come from table row 0, the header row that the model keeps out of its rows.
    if (role == Qt::DisplayRole)
        return m_table.cell(0, section);
    if (role == ColumnWidthRole)
        return columnWidth(section);
    // The additional-tariff column of either table carries the tariff marks' abbreviations as its
    // tooltip.
    if (role == Qt::ToolTipRole && section == (m_table.isPositions() ? int(PosCol::DopTariff) : int(NameCol::DopTariff)))
        return Abbreviations::additionalTariffMarks();
    return {};
}

Qt::ItemFlags EditorTableModel::flags(const QModelIndex &index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    switch (cellEditorOf(m_table, tableRowOf(index.row()), index.column())) {
    case CellEditor::Text:
    case CellEditor::Choice:
        return shown | Qt::ItemIsEditable;
    case CellEditor::CheckBox:
    case CellEditor::None:
        break;
    }
    return shown;
}

bool EditorTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    const int row = tableRowOf(index.row());
    // CheckBox and None cells return false before afterSessionCall, so a refused edit publishes
    // nothing.
    switch (cellEditorOf(m_table, row, index.column())) {
    case CellEditor::Text:
        m_session.finishCellEdit(m_table, row, index.column(), value.toString());
        break;
    case CellEditor::Choice:
        m_session.chooseFromCombo(m_table, row, index.column(), value.toString());
        break;
    case CellEditor::CheckBox:
    case CellEditor::None:
        return false;
    }
    afterSessionCall();
    return true;
}

void EditorTableModel::clickBox(const QModelIndex &index, bool shift)
{
    // The check-box test is made on the table row, so a click on any other kind of cell is
    // ignored.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || !isCheckBox(tableRowOf(index.row()), index.column()))
        return;
    m_session.clickBox(m_table, tableRowOf(index.row()), index.column(), shift);
    afterSessionCall();
}

void EditorTableModel::clearCell(const QModelIndex &index)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return;
    m_session.clearCell(m_table, tableRowOf(index.row()), index.column());
    afterSessionCall();
}

int EditorTableModel::addPositionRowBelow(int modelRow)
{
    const int added = m_session.addPositionRowBelow(tableRowOf(modelRow));
    afterSessionCall();
    // The session answers with a table row; the model row is one less.
    return modelRowOf(added);
}

int EditorTableModel::addEmployee(int modelRow)
{
    const int added = m_session.addEmployee(tableRowOf(modelRow));
    afterSessionCall();
    return modelRowOf(added);
}

int EditorTableModel::addPeriod(int modelRow)
{
    const int added = m_session.addPeriod(tableRowOf(modelRow));
    afterSessionCall();
    // A negative table row from addPeriod is passed on as -1 (no row to make current).
    return added < 0 ? -1 : modelRowOf(added);
}

int EditorTableModel::pasteRows(int modelRow)
{
    const int current = m_session.pasteRows(m_table, tableRowOf(modelRow));
    afterSessionCall();
    // A table row below 1 (the header or a negative answer) gives -1.
    return current < 1 ? -1 : modelRowOf(current);
}

void EditorTableModel::deleteRows(int currentModelRow)
{
    m_session.deleteRows(m_table, tableRowOf(currentModelRow));
    afterSessionCall();
}

void EditorTableModel::clearNameList()
{
    m_session.clearNameList();
    afterSessionCall();
}

// The partner is published too because an edit in one table can change the other (head counts,
// messages).
void EditorTableModel::afterSessionCall()
{
    publishChanges();
    if (m_partner)
        m_partner->publishChanges();
}

void EditorTableModel::publishChanges()
{
    // Taken out first: a view answering a notification must find the log empty.
    const TTableChangeLog changes = std::exchange(m_log, TTableChangeLog());
    if (!changes.isEmpty()) {
        // A logged row reset, or runs that do not add up, end in a full reset, and nothing finer
        // is reported then.
        if (changes.rowsWereReset() || !replayRowRuns(changes))
            startOver();
        else if (changes.allCellsWereChanged() && m_shownRows > 0)
            emit dataChanged(index(0, 0), index(m_shownRows - 1, columnCount() - 1));
        else {
            reportCells(changes);
            reportMessageCells(changes);
        }
    }
    // This runs even for an empty log, because the worked-time visibility is compared against the
    // session, not read from the log.
    reportWorkedTimeColumns();
}

// The runs were logged in the order they happened, each in the row indexes of its moment, which is
// the order and the indexes the views expect. False when they do not add up to the table's rows
// (or touch the header): then only starting over is right.
bool EditorTableModel::replayRowRuns(const TTableChangeLog &changes)
{
    // The first pass only checks, counting rows from m_shownRows: a run must start between row 1
    // and one past the last row, and a removal must end within the rows. Example: with 5 rows
    // shown (table rows 1..5), inserting 2 at row 6 is accepted and makes 7; removing 3 from row 4
    // would need rows 4..6 and fails.
    int rows = m_shownRows;
    for (const TTableChangeLog::RowRun &run : changes.rowRuns()) {
        if (run.first < 1 || run.first > rows + 1 || (!run.inserted && run.first + run.count > rows + 1))
            return false;
        rows += run.inserted ? run.count : -run.count;
    }
    // The counted rows must match the table's rows minus the header, or the model starts over.
    if (rows != m_table.rowCount() - 1)
        return false;
    // The second pass announces each run in order and changes m_shownRows between begin and end,
    // so rowCount is right when the views ask after each end call.
    for (const TTableChangeLog::RowRun &run : changes.rowRuns()) {
        const int first = modelRowOf(run.first);
        const int last = first + run.count - 1;
        if (run.inserted) {
            beginInsertRows(QModelIndex(), first, last);
            m_shownRows += run.count;
            endInsertRows();
        } else {
            beginRemoveRows(QModelIndex(), first, last);
            m_shownRows -= run.count;
            endRemoveRows();
        }
    }
    return true;
}

void EditorTableModel::reportCells(const TTableChangeLog &changes)
{
    for (const TTableChangeLog::CellRun &cells : changes.cellRuns()) {
        const int row = modelRowOf(cells.row);
        // Cell runs outside the shown rows, the header row included, are skipped.
        if (row >= 0 && row < m_shownRows)
            emit dataChanged(index(row, cells.firstColumn), index(row, cells.lastColumn));
    }
}

void EditorTableModel::reportMessageCells(const TTableChangeLog &changes)
{
    for (const TTableChangeLog::MessageCell &cell : changes.messageCells()) {
        // A message cell carries a row id and a row index hint; the hint is used while it still
        // holds that id, and otherwise the row is looked up by id.
        const int tableRow =
            m_table.rowIdOf(cell.rowHint) == cell.rowId ? cell.rowHint : m_table.rowOfRowId(cell.rowId);
        const int row = modelRowOf(tableRow);
        // Cells with a table row below 1 or a column out of range are skipped; only the colour and
        // severity roles are reported.
        if (tableRow >= 1 && row < m_shownRows && cell.column >= 0 && cell.column < columnCount())
            emit dataChanged(index(row, cell.column), index(row, cell.column),
                             {Qt::ForegroundRole, MessageSeverityRole});
    }
}

void EditorTableModel::reportWorkedTimeColumns()
{
    // Only the named list has worked-time columns; a change is reported once, when the session's
    // setting differs from the one last reported.
    if (m_table.isPositions() || m_workedTimeVisible == m_session.workedTimeColumnsVisible())
        return;
    m_workedTimeVisible = m_session.workedTimeColumnsVisible();
    // The header change makes the views read ColumnWidthRole again for FactMH through FactDM.
    emit headerDataChanged(Qt::Horizontal, NameCol::FactMH, NameCol::FactDM);
}

void EditorTableModel::startOver()
{
    // m_shownRows is reset between begin and end, so the views read the new count from the table.
    beginResetModel();
    m_shownRows = m_table.rowCount() - 1;
    endResetModel();
}
