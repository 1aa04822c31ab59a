// The edit operations of TSubdivisionSession: what the editor's widgets call while the user types,
// chooses, marks, adds, deletes, searches, copies and pastes.
#include "RowClipboard.h"
#include "CellEditor.h"
#include "TCopyPaste.h"
#include "TRowDeletion.h"
#include "TSubdivisionSession.h"
#include "TypingFilter.h"
#include "app/DateFormat.h"
#include "check/TCellChecks.h"
#include "check/TCheckContext.h"
#include "db/ProfessionsTable.h"
#include "db/SqliteConnection.h"
#include "editor/ListCodeChoices.h"
#include "editor/TDopTariffCells.h"
#include "editor/TableColumns.h"
#include "model/UtClassList.h"

namespace {

// Ties an edit-field name to the period check it triggers: navigation periods (navigation true) or
// heating-season periods (false), each numbered 1 or 2.
struct PeriodField
{
    const QString &field;
    bool navigation;
    int number;
};

// Both the begin and the end field of one period map to the same check, so setField runs
// periodFieldsChanged(true, 1) whether fNav1Beg or fNav1End was typed.
const PeriodField periodFields[] = {
    {TEditFields::fNav1Beg, true, 1}, {TEditFields::fNav1End, true, 1}, {TEditFields::fNav2Beg, true, 2},
    {TEditFields::fNav2End, true, 2}, {TEditFields::fOt1Beg, false, 1}, {TEditFields::fOt1End, false, 1},
    {TEditFields::fOt2Beg, false, 2}, {TEditFields::fOt2End, false, 2},
};

// A UT class cell keeps its value only when the row's additional-tariff cell reads exactly "ДТ" or
// "ДТ*"; any other text, empty included, makes choosePosition and chooseNameList empty the class
// again.
bool holdsTariff(const QString &cell)
{
    return cell == QStringLiteral("ДТ") || cell == QStringLiteral("ДТ*");
}

// True for the four consecutive columns starting at the table's Basis1. A change in any of them
// makes the row's additional tariff be recomputed after the new value is in the cell.
bool isBasisOrListCode(const TEditorTable &table, int column)
{
    const int first = table.isPositions() ? int(PosCol::Basis1) : int(NameCol::Basis1);
    return column >= first && column <= first + 3;
}

} // namespace

// Pushes the state of both tables and the three deletion lists, then runs the change. The guard's
// destructor runs after change() has produced its result, and drops the pushed state when the
// tables still equal it. Typing a cell's own text back into it therefore pushes a step and removes
// it again, so canUndo is as before. decltype(auto) passes the change's int or QString result
// through unchanged.
template <typename Change>
decltype(auto) TSubdivisionSession::asUndoStep(Change &&change)
{
    m_undo.push(tablesState());
    struct DropIfNothingChanged
    {
        TSubdivisionSession &session;
        ~DropIfNothingChanged()
        {
            if (session.m_undo.canUndo() && session.tablesAre(session.m_undo.last()))
                session.m_undo.dropLast();
        }
    } finish{*this};
    return change();
}

// The undo state holds only table rows and deletion lists. Edit fields and messages are not part
// of it, so setField changes are never taken back by undo.
TEditorTablesState TSubdivisionSession::tablesState() const
{
    return {m_positions.rows(), m_nameList.rows(), m_posDeleted, m_namDeleted, m_namPeriodDeleted};
}

bool TSubdivisionSession::tablesAre(const TEditorTablesState &state) const
{
    return m_positions.rows() == state.positions && m_nameList.rows() == state.nameList
           && m_posDeleted == state.posDeleted && m_namDeleted == state.namDeleted
           && m_namPeriodDeleted == state.namPeriodDeleted;
}

// The deletion lists are restored together with the rows, so a row put back is no longer listed as
// deleted. Marks are reset because they name row indexes of the replaced rows. Visibility is
// recomputed because Stag cells may have changed.
void TSubdivisionSession::undo()
{
    if (!m_undo.canUndo())
        return;
    TEditorTablesState state = m_undo.pop();
    m_positions.restoreRows(state.positions);
    m_nameList.restoreRows(state.nameList);
    m_posDeleted = std::move(state.posDeleted);
    m_namDeleted = std::move(state.namDeleted);
    m_namPeriodDeleted = std::move(state.namPeriodDeleted);
    m_marker.reset();
    updateWorkedTimeVisibility();
    recheckMessages();
}

// Clearing first drops messages of rows that no longer exist or have moved. CheckFields then fills
// the list from the tables as they are now.
void TSubdivisionSession::recheckMessages()
{
    m_messages.clear();
    CheckFields();
}

// Only the eight period dates trigger a check here; every other field is just stored. This is not
// an undo step.
void TSubdivisionSession::setField(const QString &field, const QString &text)
{
    m_fields.setValue(field, text);
    for (const PeriodField &period : periodFields)
        if (period.field == field)
            m_checks->periodFieldsChanged(period.navigation, period.number);
}

// Keeps an empty row at the end of the table. Editing the last row appends another: with rows 0 to
// 4, an edit of row 4 adds row 5. Renumbering runs in every case.
void TSubdivisionSession::appendIfLast(TEditorTable &table, int row)
{
    if (row == table.rowCount() - 1)
        table.appendRow();
    renumber(table);
}

// Typing, clearing with Delete and pasting cell text all come through here, so each becomes one
// undo step.
void TSubdivisionSession::finishCellEdit(TEditorTable &table, int row, int column, const QString &text)
{
    asUndoStep([&] { editCell(table, row, column, text); });
}

// The cell is set before the tariff update, so TDopTariffCells reads the new basis or list code.
void TSubdivisionSession::editCell(TEditorTable &table, int row, int column, const QString &text)
{
    QString value = text;
    // In the named list's address column every double quote is stored as a single quote: typing
    // ул. "Мира" stores ул. 'Мира'.
    if (!table.isPositions() && column == NameCol::Address)
        value.replace(QLatin1Char('"'), QLatin1Char('\''));
    table.setCell(row, column, value);
    if (isBasisOrListCode(table, column))
        TDopTariffCells::updateRow(table, row, m_reference, m_boundPeriod);
    if (table.isPositions()) {
        afterPositionEdit(row, column);
        return;
    }
    copyEmployeeCellsDown(row, column);
    afterNameListEdit(row, column);
}

// The Fact column gets its own check besides the row check. Emptying the UT classes cell also
// empties the row data's selected classes, so both stay in agreement.
void TSubdivisionSession::afterPositionEdit(int row, int column)
{
    appendIfLast(m_positions, row);
    m_checks->positionRowCheck(row);
    if (column == PosCol::Fact)
        m_checks->checkFact(row);
    if (column == PosCol::UtClasses && m_positions.cell(row, column).isEmpty())
        m_positions.data(row).clearSelectedUT();
}

// Only columns Number through BirthDate, typed on an employee's first row (rowType 1), are copied
// down. They go to the following period rows (rowType 2) until another row type or the last data
// row is reached. Example: row 3 with periods on rows 4 and 5 and a new employee on row 6 updates
// rows 4 and 5, and each is rechecked.
void TSubdivisionSession::copyEmployeeCellsDown(int row, int column)
{
    if (column < NameCol::Number || column > NameCol::BirthDate || m_nameList.data(row).rowType != 1)
        return;
    for (int below = row + 1; below <= m_nameList.lastDataRow() && m_nameList.data(below).rowType == 2; ++below) {
        m_nameList.setCell(below, column, m_nameList.cell(row, column));
        m_checks->doSetOfEmplTest(below);
    }
}

// The employee test runs before the column's named-list test.
void TSubdivisionSession::afterNameListEdit(int row, int column)
{
    appendIfLast(m_nameList, row);
    m_checks->doSetOfEmplTest(row);
    m_checks->doSetOfNameListTest(row, column);
}

// Chosen values, Delete on a combo cell and nothing else from a combo are one undo step each.
void TSubdivisionSession::chooseFromCombo(TEditorTable &table, int row, int column, const QString &text)
{
    asUndoStep([&] { chooseCell(table, row, column, text); });
}

void TSubdivisionSession::chooseCell(TEditorTable &table, int row, int column, const QString &text)
{
    if (table.isPositions())
        choosePosition(row, column, text);
    else
        chooseNameList(row, column, text);
}

// The steps run in this order: set the cell; for UT classes, update the row's selection and
// rebuild the post list from the positions; recompute the tariff; check a chosen basis; append,
// then check the row. UT classes are emptied last, after the row check has seen them, when the
// tariff cell does not hold ДТ.
void TSubdivisionSession::choosePosition(int row, int column, const QString &text)
{
    m_positions.setCell(row, column, text);
    if (column == PosCol::UtClasses) {
        m_positions.data(row).setSelectedUT(text);
        m_postList.getPostList(m_positions);
    }
    if (isBasisOrListCode(m_positions, column))
        TDopTariffCells::updateRow(m_positions, row, m_reference, m_boundPeriod);
    // A chosen basis is checked for the list's year even while checking is switched off.
    if (column >= PosCol::Basis1 && column <= PosCol::Basis3 && !m_checkMessages.lightMode())
        TCellChecks(m_checkMessages, *m_context)
            .testBasisForActual(m_positions, row, text, QString::number(column - PosCol::Basis1 + 1), column);
    appendIfLast(m_positions, row);
    m_checks->positionRowCheck(row);
    if (column == PosCol::UtClasses && !holdsTariff(m_positions.cell(row, PosCol::DopTariff))) {
        m_positions.setCell(row, column, QString());
        m_positions.data(row).clearSelectedUT();
    }
}

// Choosing a staff profession fills the row from the positions table. A UT class is cross-checked
// only while m_isOriginal. A staff post recounts every actual head count. Any Stag other than
// exactly "СЕЗОН" empties FactMH and FactDM, then the worked-time columns are shown or hidden
// anew.
void TSubdivisionSession::chooseNameList(int row, int column, const QString &text)
{
    m_nameList.setCell(row, column, text);
    if (column == NameCol::Post || column == NameCol::PostStaff)
        fillFromStaffProfession(row, column, text);
    if (isBasisOrListCode(m_nameList, column))
        TDopTariffCells::updateRow(m_nameList, row, m_reference, m_boundPeriod);
    if (column == NameCol::UtClass && m_isOriginal)
        m_checks->crossCheck(row);
    appendIfLast(m_nameList, row);
    m_checks->doSetOfNameListTest(row, column);
    if (column == NameCol::PostStaff)
        m_checks->checkFactAll();
    if (column == NameCol::UtClass && !holdsTariff(m_nameList.cell(row, NameCol::DopTariff)))
        m_nameList.setCell(row, column, QString());
    if (column == NameCol::Stag) {
        if (text != QStringLiteral("СЕЗОН")) {
            m_nameList.setCell(row, NameCol::FactMH, QString());
            m_nameList.setCell(row, NameCol::FactDM, QString());
        }
        updateWorkedTimeVisibility();
    }
}

// The post list is rebuilt from the positions first, so the lookup sees the latest edits. No entry
// for the choice leaves only the chosen text in the cell. A choice in Post also replaces Post with
// the entry's Name; a choice in PostStaff leaves Post as typed. Bases, list code and territorial
// conditions are copied, and the tariff is recomputed once at the end.
void TSubdivisionSession::fillFromStaffProfession(int row, int column, const QString &choice)
{
    m_postList.getPostList(m_positions);
    const TPostList::Entry *entry = m_postList.find(choice);
    if (!entry)
        return;
    if (column == NameCol::Post)
        m_nameList.setCell(row, NameCol::Post, entry->Name);
    m_nameList.setCell(row, NameCol::PostStaff, entry->Name);
    m_nameList.setCell(row, NameCol::Basis1, entry->basis1);
    m_nameList.setCell(row, NameCol::Basis2, entry->basis2);
    m_nameList.setCell(row, NameCol::Basis3, entry->basis3);
    m_nameList.setCell(row, NameCol::List12, entry->list12);
    m_nameList.setCell(row, NameCol::TerrCond, entry->TerrCond);
    TDopTariffCells::updateRow(m_nameList, row, m_reference, m_boundPeriod);
}

// List codes are computed only when asked, from the row's three bases. A positions UT class cell
// offers the rule's classes when the bases need them for the bound period and the list code is no
// exclusion; an empty rule result, or no such need, offers all classes. Columns without a combo
// give an empty list.
QStringList TSubdivisionSession::comboChoices(const TEditorTable &table, int row, int column)
{
    const int basis1 = table.isPositions() ? int(PosCol::Basis1) : int(NameCol::Basis1);
    const auto listCodes = [&] {
        return ListCodeChoices::forBases(m_reference, table.cell(row, basis1), table.cell(row, basis1 + 1),
                                         table.cell(row, basis1 + 2));
    };
    if (table.isPositions()) {
        switch (column) {
        case PosCol::Basis1:
        case PosCol::Basis2:
        case PosCol::Basis3:
            return m_reference.basisCodes;
        case PosCol::List12:
            return listCodes();
        case PosCol::UtClasses: {
            const TDopTariffLgotGroup::Bases bases{table.cell(row, basis1), table.cell(row, basis1 + 1),
                                                   table.cell(row, basis1 + 2)};
            const auto &rules = m_reference.dopTariffRules;
            if (rules.NeedsAT(bases, m_boundPeriod) && !rules.Exclusion(bases, table.cell(row, PosCol::List12))) {
                const QStringList classes = rules.GetUtClasses(bases, m_boundPeriod);
                return classes.isEmpty() ? m_reference.allUtClasses : classes;
            }
            return m_reference.allUtClasses;
        }
        case PosCol::TerrCond:
            return m_choices.positionTerrConds();
        case PosCol::ChangeType:
            return m_reference.changeTypes;
        default:
            return {};
        }
    }
    switch (column) {
    case NameCol::Post:
    case NameCol::PostStaff:
        m_postList.getPostList(m_positions);
        return m_postList.offeredNames();
    case NameCol::Basis1:
    case NameCol::Basis2:
    case NameCol::Basis3:
        return m_choices.nameListBases();
    case NameCol::List12:
        return listCodes();
    case NameCol::UtClass:
        return m_postList.setClassUT(m_nameList, row, false);
    case NameCol::TerrCond:
        return m_choices.nameListTerrConds();
    case NameCol::Stag:
        return m_choices.stagBases();
    default:
        return {};
    }
}

// An empty list code gives no names. Otherwise the row's tariff is recomputed before the
// classifier lookup.
QStringList TSubdivisionSession::okpdtrChoices(SqliteConnection &classifier, int row)
{
    const QString &code = m_positions.cell(row, PosCol::List12);
    if (code.isEmpty())
        return {};
    TDopTariffCells::updateRow(m_positions, row, m_reference, m_boundPeriod);
    return ProfessionsTable::names(classifier, code);
}

// Flips one class, then orders the ticked ones as the combo offers them, followed by any ticked
// ones not offered, in their previous order. removeAll also drops duplicates. Example: offered A,
// B, C and cell "C"; ticking A gives [C, A], then "A; C". The result is returned through the undo
// step.
QString TSubdivisionSession::toggleUtClass(int row, const QString &utClass)
{
    return asUndoStep([&] {
        QStringList ticked = UtClassList::classes(m_positions.cell(row, PosCol::UtClasses));
        if (ticked.contains(utClass))
            ticked.removeAll(utClass);
        else
            ticked.append(utClass);
        QStringList ordered;
        for (const QString &choice : comboChoices(m_positions, row, PosCol::UtClasses))
            if (ticked.removeAll(choice) > 0)
                ordered.append(choice);
        ordered.append(ticked);
        const QString text = ordered.join(QStringLiteral("; "));
        m_positions.setCell(row, PosCol::UtClasses, text);
        m_positions.data(row).setSelectedUT(text);
        return text;
    });
}

QStringList TSubdivisionSession::tickedUtClasses(int row) const
{
    return UtClassList::classes(m_positions.cell(row, PosCol::UtClasses));
}

// Clicks on columns other than these three do nothing.
void TSubdivisionSession::clickBox(TEditorTable &table, int row, int column, bool shift)
{
    // Row marks only choose rows for a command; the fired flag is data and can be taken back.
    if (table.isPositions() && column == PosCol::Mark)
        m_marker.click(table, TBoxType::btPosSelect, row, shift);
    else if (!table.isPositions() && column == NameCol::Mark)
        m_marker.click(table, TBoxType::btNlSelect, row, shift);
    else if (!table.isPositions() && column == NameCol::Fired)
        asUndoStep([&] { m_marker.click(table, TBoxType::btNlFire, row, shift); });
}

// An empty cell, or one whose Backspace the typing filter refuses, stays as it is. Otherwise
// emptying runs the typed or chosen path, with the same tariff, UT and fact follow-ups. Check-box
// and non-editable cells are left alone.
void TSubdivisionSession::clearCell(TEditorTable &table, int row, int column)
{
    if (table.cell(row, column).isEmpty()
        || !TypingFilter::filterKey(table, row, column, table.cell(row, column), TypingFilter::Backspace,
                                    partRateWarnings()))
        return;
    switch (cellEditorOf(table, row, column)) {
    case CellEditor::Text:
        finishCellEdit(table, row, column, QString());
        break;
    case CellEditor::Choice:
        chooseFromCombo(table, row, column, QString());
        break;
    case CellEditor::CheckBox:
    case CellEditor::None:
        break;
    }
}

// The insert position is clamped to rowCount-1, so new rows go before the trailing empty row: with
// rows 0 to 5, asking below row 5 inserts at 5.
int TSubdivisionSession::addPositionRowBelow(int row)
{
    return asUndoStep([&] {
        const int added = m_positions.insertRow(std::min(row + 1, m_positions.rowCount() - 1));
        renumber(m_positions);
        m_messages.followRows();
        return added;
    });
}

// On the trailing empty row nothing is inserted and that row is returned. Otherwise the new row
// goes after the employee's last period row.
int TSubdivisionSession::addEmployee(int row)
{
    if (row > m_nameList.lastDataRow())
        return m_nameList.rowCount() - 1;
    return asUndoStep([&] {
        const int added = m_nameList.insertRow(TCopyPaste::lastRowOfEmployee(m_nameList, row) + 1);
        renumber(m_nameList);
        m_messages.followRows();
        return added;
    });
}

// Row 0, rows past the last data row and rows without data get no period and -1.
int TSubdivisionSession::addPeriod(int row)
{
    if (row < 1 || row > m_nameList.lastDataRow() || !m_nameList.hasDataInRow(row))
        return -1;
    return asUndoStep([&] {
        const int added = TCopyPaste::insertPeriodRow(m_nameList, row);
        renumber(m_nameList);
        m_messages.followRows();
        return added;
    });
}

QString TSubdivisionSession::deleteQuestion(const TEditorTable &table, int currentRow) const
{
    return TRowDeletion::question(table, currentRow);
}

// Only stored rows (an id other than -1) are recorded for deletion: positions and employee first
// rows by id, period rows by period_id. New rows just go. The record is taken before removeRow,
// since data refers into the row.
void TSubdivisionSession::removeRowAt(TEditorTable &table, int row)
{
    const TDBData &data = table.data(row);
    if (table.isPositions()) {
        if (data.id != -1)
            m_posDeleted.push_back(data);
    } else if (data.rowType == 1) {
        if (data.id != -1)
            m_namDeleted.push_back(data);
    } else if (data.period_id != -1) {
        m_namPeriodDeleted.push_back(data);
    }
    table.removeRow(row);
}

// Rows are removed from the highest index down, so earlier removals do not shift rows still to go:
// for rows {2, 5}, row 5 goes first. No rows means no undo step.
void TSubdivisionSession::deleteRows(TEditorTable &table, int currentRow)
{
    const std::vector<int> rows = TRowDeletion::rowsGoing(table, currentRow);
    if (rows.empty())
        return;
    asUndoStep([&] {
        for (auto row = rows.rbegin(); row != rows.rend(); ++row)
            removeRowAt(table, *row);
        m_marker.reset();
        renumber(table);
        recheckMessages();
    });
}

QString TSubdivisionSession::clearNameListQuestion()
{
    return QStringLiteral("Очистить поименный список (все строчки с работниками будут удалены)?");
}

// Removes data rows from the last one down to row 1. Row 0 and the trailing empty row stay.
void TSubdivisionSession::clearNameList()
{
    asUndoStep([&] {
        for (int row = m_nameList.lastDataRow(); row >= 1; --row)
            removeRowAt(m_nameList, row);
        m_marker.reset();
        renumber(m_nameList);
        recheckMessages();
    });
}

// The question names the bound period's begin and end as stored in m_boundPeriod.
QString TSubdivisionSession::updatePeriodsQuestion() const
{
    return QStringLiteral("Периоды работы будут обновлены в соответствии с установленным\n\rдля Перечня отчетным "
                          "периодом (с %1 по %2).\n\rПродолжить?")
        .arg(m_boundPeriod.fBeg, m_boundPeriod.fEnd);
}

void TSubdivisionSession::updatePeriods()
{
    asUndoStep([&] { clipPeriods(); });
}

// Rows whose begin or end is no date are skipped. A row counts as an employee's last period when
// it is the last data row or the next row's Snils differs; fitToPeriod receives this. Each clipped
// row is rechecked through its PeriodBeg column.
void TSubdivisionSession::clipPeriods()
{
    for (int row = 1; row <= m_nameList.lastDataRow(); ++row) {
        QDate begin;
        QDate end;
        if (!DateFormat::tryStrToDate(m_nameList.cell(row, NameCol::PeriodBeg), begin)
            || !DateFormat::tryStrToDate(m_nameList.cell(row, NameCol::PeriodEnd), end))
            continue;
        const bool isLast = row == m_nameList.lastDataRow()
                            || m_nameList.cell(row + 1, NameCol::Snils) != m_nameList.cell(row, NameCol::Snils);
        const TPeriod fitted = TPeriod(begin, end).fitToPeriod(m_boundPeriod, isLast);
        m_nameList.setCell(row, NameCol::PeriodBeg, fitted.fBeg);
        m_nameList.setCell(row, NameCol::PeriodEnd, fitted.fEnd);
        m_checks->doSetOfNameListTest(row, NameCol::PeriodBeg);
    }
}

QString TSubdivisionSession::recalcFactQuestion()
{
    return QStringLiteral("Обновить значения в графе фактическая численность?");
}

// checkFactAll rewrites the actual head counts, so the recount is one undo step.
void TSubdivisionSession::recalcFact()
{
    asUndoStep([&] { m_checks->checkFactAll(); });
}

// Both searches look through the named list only and return the found row or -1.
int TSubdivisionSession::searchChanged(const TEmployeeSearchCriteria &criteria)
{
    return m_search.fieldChanged(m_nameList, criteria);
}

int TSubdivisionSession::searchNext(const TEmployeeSearchCriteria &criteria)
{
    return m_search.findNext(m_nameList, criteria);
}

// The menu depends on the table, the cell and what the shared row clipboard holds.
TPopupMenuState TSubdivisionSession::popupMenu(const TEditorTable &table, int row, int column) const
{
    return table.isPositions() ? TCopyPaste::positionMenu(table, row, column, m_clipBoard)
                               : TCopyPaste::nameListMenu(table, row, column, m_clipBoard);
}

void TSubdivisionSession::copyRows(const TEditorTable &table, int row)
{
    if (table.isPositions())
        TCopyPaste::copyPositions(table, row, m_clipBoard);
    else
        TCopyPaste::copyEmployees(table, row, m_clipBoard);
}

// The paste's result gives the row to make current. Worked-time visibility is recomputed because
// pasted rows may carry a Stag.
int TSubdivisionSession::pasteRows(TEditorTable &table, int row)
{
    return asUndoStep([&] {
        const auto pasted = table.isPositions() ? TCopyPaste::pastePositions(table, row, m_clipBoard)
                                                : TCopyPaste::pasteEmployees(table, row, m_clipBoard);
        renumber(table);
        updateWorkedTimeVisibility();
        // Pasted rows move the rows below and may repeat an insurance number already in the list.
        recheckMessages();
        return pasted.currentRow;
    });
}

// A single cell's text goes to this session's own buffer, not to the shared row clipboard.
void TSubdivisionSession::copyCellText(const TEditorTable &table, int row, int column)
{
    m_strClipBoard = table.cell(row, column);
}

// Goes through finishCellEdit, so pasting is one undo step with the same quote replacement, tariff
// update, copy-down and checks as typing.
void TSubdivisionSession::pasteCellText(TEditorTable &table, int row, int column)
{
    finishCellEdit(table, row, column, m_strClipBoard);
}
