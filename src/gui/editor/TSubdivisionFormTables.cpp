// The subdivision editor's two tables: their buttons, pop-up menus, copy and paste, the search
// panel and the message list's way back to a cell.
#include "editor/TSubdivisionForm.h"
#include "ui_TSubdivisionForm.h"

#include "editor/TEditorTable.h"
#include "editor/TableColumns.h"
#include "model/Snils.h"
#include "session/TSubdivisionSession.h"
#include "workspace/EditorTableModel.h"
#include "workspace/MessageListModel.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <utility>

namespace {

// Returns -1 when no cell is current. Callers clamp this with qMax(0, …), so with nothing current
// the new row is placed as if row 0 were current.
int modelRowOf(const EditorTableView *view)
{
    return view->currentIndex().isValid() ? view->currentIndex().row() : -1;
}

// The object name is set only when one is given, so only the copy, paste, copy-text, paste-text
// and undo items can be found by name.
QAction *addMenuItem(QMenu &menu, const QString &caption, const char *name = nullptr, bool enabled = true)
{
    QAction *action = menu.addAction(caption);
    if (name)
        action->setObjectName(QString::fromLatin1(name));
    action->setEnabled(enabled);
    return action;
}

} // namespace

void TSubdivisionForm::bPosAddStringClick()
{
    // Any open cell editor is closed before the rows change.
    ui->tPosition->closeOpenEditor();
    // The model works in model rows and the view in table rows. EditorTableModel converts between
    // them before the new row's Profession cell is made current.
    const int row = m_positions->addPositionRowBelow(qMax(0, modelRowOf(ui->tPosition)));
    ui->tPosition->setCurrentTableCell(EditorTableModel::tableRowOf(row), PosCol::Profession);
    publishChanges();
}

void TSubdivisionForm::bNamAddEmplClick()
{
    ui->tNameList->closeOpenEditor();
    const int row = m_nameList->addEmployee(qMax(0, modelRowOf(ui->tNameList)));
    ui->tNameList->setCurrentTableCell(EditorTableModel::tableRowOf(row), NameCol::Snils);
    publishChanges();
}

void TSubdivisionForm::bNamAddPeriodClick()
{
    ui->tNameList->closeOpenEditor();
    const int row = m_nameList->addPeriod(qMax(0, modelRowOf(ui->tNameList)));
    // addPeriod can return a negative row when no period was added. The cursor then stays where it
    // is, but the change is still published.
    if (row >= 0)
        ui->tNameList->setCurrentTableCell(EditorTableModel::tableRowOf(row), NameCol::PeriodBeg);
    publishChanges();
}

void TSubdivisionForm::deleteRows(EditorTableView *view)
{
    view->closeOpenEditor();
    EditorTableModel *model = view->editorModel();
    // This is a table row. The session decides whether deleting it needs confirmation: an empty
    // question deletes at once, and a declined question changes nothing.
    const int current = view->currentTableRow();
    const QString question = m_session->deleteQuestion(model->table(), current);
    if (!question.isEmpty() && !ask(question))
        return;
    // The model takes model rows, so the table row is converted back first.
    model->deleteRows(EditorTableModel::modelRowOf(current));
    publishChanges();
}

void TSubdivisionForm::bPosDelStringClick()
{
    deleteRows(ui->tPosition);
}

void TSubdivisionForm::bNamDelEmplClick()
{
    deleteRows(ui->tNameList);
}

void TSubdivisionForm::bNamClearClick()
{
    ui->tNameList->closeOpenEditor();
    // Clearing the named list always asks first, and declining leaves the list untouched.
    if (!ask(TSubdivisionSession::clearNameListQuestion()))
        return;
    m_nameList->clearNameList();
    publishChanges();
}

// Back one step in both tables; the current cells stay where they were as far as the rows allow.
void TSubdivisionForm::undoClick()
{
    ui->tPosition->closeOpenEditor();
    ui->tNameList->closeOpenEditor();
    // With nothing to undo, neither the cursor positions nor the tables are touched.
    if (!m_session->canUndo())
        return;
    // Each cell is stored with its column as x and its table row as y, because undo can change how
    // many rows each table has.
    const QPoint positionCell(ui->tPosition->currentIndex().column(), ui->tPosition->currentTableRow());
    const QPoint nameListCell(ui->tNameList->currentIndex().column(), ui->tNameList->currentTableRow());
    m_session->undo();
    publishChanges();
    for (auto [view, cell] : {std::pair{ui->tPosition, positionCell}, std::pair{ui->tNameList, nameListCell}})
        view->setCurrentTableCell(qBound(1, cell.y(), view->model()->rowCount()), qMax(1, cell.x()));
}

void TSubdivisionForm::bPeriodUpdateClick()
{
    ui->tNameList->closeOpenEditor();
    // The session phrases the question, and the periods are updated only after a yes.
    if (!ask(m_session->updatePeriodsQuestion()))
        return;
    m_session->updatePeriods();
    publishChanges();
}

// --- pop-up menus, copy and paste --------------------------------------------------------------

void TSubdivisionForm::tableMenuRequested(EditorTableView *view, const QPoint &position)
{
    const QModelIndex index = view->indexAt(position);
    // A click outside any cell opens nothing.
    if (!index.isValid())
        return;
    TEditorTable &table = view->editorModel()->table();
    const int row = EditorTableModel::tableRowOf(index.row());
    const TPopupMenuState state = m_session->popupMenu(table, row, index.column());
    // When the session refuses the menu for this cell, the cursor and any open editor stay as they
    // were. Only an accepted request closes the editor and moves the cursor to the clicked cell.
    if (!state.opens)
        return;
    view->closeOpenEditor();
    view->setCurrentIndex(index);
    const bool positions = table.isPositions();
    QMenu menu(this);
    QAction *copy = addMenuItem(menu, state.copyLabel, positions ? "miPosCopy" : "miNLCopy", state.copyEnabled);
    QAction *paste = addMenuItem(menu, state.pasteLabel, positions ? "miPosPaste" : "miNLPaste", state.pasteEnabled);
    QAction *addRow = addMenuItem(menu, positions ? QStringLiteral("Добавить строчку ниже")
                                                  : QStringLiteral("Добавить запись для сотрудника"));
    // The positions table has no period item. Its null pointer never equals the triggered action.
    QAction *addPeriod = positions ? nullptr : addMenuItem(menu, QStringLiteral("Добавить период работы"));
    QAction *remove = addMenuItem(menu, QStringLiteral("Удалить строки..."));
    menu.addSeparator();
    QAction *copyText = addMenuItem(menu, QStringLiteral("Копировать текст ячейки"), "miCopyTxt");
    QAction *pasteText = addMenuItem(menu, QStringLiteral("Вставить текст в ячейку"), "miPasteTxt");
    menu.addSeparator();
    // The undo item copies the shared undo action's text and shortcut, and is enabled only when
    // the session can undo.
    QAction *undo = addMenuItem(menu, m_undoAction->text() + QLatin1Char('\t') + m_undoAction->shortcut().toString(QKeySequence::NativeText),
                                "miUndo", m_session->canUndo());
    QAction *chosen = nullptr;
    // The handler records the triggered action by reference. Both the menu and the connection end
    // with this function.
    connect(&menu, &QMenu::triggered, this, [&chosen](QAction *action) { chosen = action; });
    // position is in viewport coordinates, so it is mapped to screen coordinates for the pop-up.
    // exec blocks until the menu closes.
    menu.exec(view->viewport()->mapToGlobal(position));
    if (!chosen)
        return;
    if (chosen == copy)
        m_session->copyRows(table, row);
    else if (chosen == paste)
        pasteRows(view, index.row());
    else if (chosen == addRow)
        positions ? bPosAddStringClick() : bNamAddEmplClick();
    else if (chosen == addPeriod)
        bNamAddPeriodClick();
    else if (chosen == remove)
        deleteRows(view);
    else if (chosen == copyText)
        copyCellText(view, index);
    else if (chosen == pasteText)
        pasteCellText(view, index);
    else if (chosen == undo)
        undoClick();
}

void TSubdivisionForm::pasteRows(EditorTableView *view, int modelRow)
{
    // The model returns the model row to make current, or a negative value when nothing was
    // pasted. The column the cursor is in is kept.
    const int current = view->editorModel()->pasteRows(modelRow);
    if (current >= 0)
        view->setCurrentTableCell(EditorTableModel::tableRowOf(current), view->currentIndex().column());
    publishChanges();
}

void TSubdivisionForm::copyCellText(EditorTableView *view, const QModelIndex &index)
{
    m_session->copyCellText(view->editorModel()->table(), EditorTableModel::tableRowOf(index.row()), index.column());
}

// Into the open in-cell combo when there is one, otherwise into the cell.
void TSubdivisionForm::pasteCellText(EditorTableView *view, const QModelIndex &index)
{
    // A visible combo box inside the viewport is an open in-cell editor. Its text changes, but
    // nothing is published, because the cell itself is unchanged until that editor commits.
    if (auto *combo = view->viewport()->findChild<QComboBox *>(); combo && combo->isVisible()) {
        combo->setCurrentText(m_session->strClipBoard());
        return;
    }
    m_session->pasteCellText(view->editorModel()->table(), EditorTableModel::tableRowOf(index.row()), index.column());
    publishChanges();
}

// --- the search panel ------------------------------------------------------------------------

void TSubdivisionForm::showSearchPanel(bool shown)
{
    ui->pSearch->setVisible(shown);
    ui->bEmplFind->setText(shown ? QStringLiteral("Скрыть панель") : QStringLiteral("Найти работника"));
    ui->bEmplFind->setToolTip(shown ? QStringLiteral("Убрать панель поиска работника в поименном списке")
                                    : QStringLiteral("Открыть панель для поиска работника в поименном списке данного подразделения"));
    if (!shown)
        return;
    ui->cbFindProf->clear();
    // The blank first entry lets the post criterion start out empty.
    ui->cbFindProf->addItem(QString());
    ui->cbFindProf->addItems(m_session->comboChoices(m_session->nameList(), 1, NameCol::PostStaff));
    // Focus moves to the SNILS field only when the panel opens.
    ui->eFindSnils->setFocus();
}

void TSubdivisionForm::bEmplFindClick()
{
    showSearchPanel(!ui->pSearch->isVisible());
}

namespace {
TEmployeeSearchCriteria criteriaOf(const Ui::TSubdivisionForm &ui)
{
    return {ui.eFindSnils->text(), ui.eFindFam->text(), ui.eFindNam->text(), ui.cbFindProf->currentText()};
}
} // namespace

void TSubdivisionForm::searchFieldEdited()
{
    auto *typedIn = qobject_cast<QLineEdit *>(sender());
    if (typedIn == ui->eFindSnils) {
        // The SNILS field is rewritten only when the formatted prefix differs from the typed text,
        // so text that is already formatted is left alone.
        const QString shown = Snils::typedPrefix(typedIn->text());
        if (shown != typedIn->text())
            typedIn->setText(shown);
    }
    // When called without a sender, the remembered field does not change and the SNILS column is
    // used.
    if (typedIn)
        m_lastSearchField = typedIn;
    // The field typed in decides which column of the hit becomes current.
    const int column = typedIn == ui->eFindFam ? NameCol::Surname
                       : typedIn == ui->eFindNam ? NameCol::FirstName
                                                 : NameCol::Snils;
    showSearchHit(m_session->searchChanged(criteriaOf(*ui)), typedIn, column);
}

void TSubdivisionForm::bFindNextClick()
{
    // "Find next" uses the last field typed in, or the SNILS field if none has been typed in yet.
    QLineEdit *field = m_lastSearchField ? m_lastSearchField : ui->eFindSnils;
    const int column = field == ui->eFindFam ? NameCol::Surname : field == ui->eFindNam ? NameCol::FirstName : NameCol::Snils;
    showSearchHit(m_session->searchNext(criteriaOf(*ui)), field, column);
}

// A hit becomes the current row; a miss colours the field typed in red.
void TSubdivisionForm::showSearchHit(int row, QLineEdit *typedIn, int column)
{
    // All three fields lose their red colour first, so only the latest miss is marked.
    for (QLineEdit *edit : {ui->eFindSnils, ui->eFindFam, ui->eFindNam})
        edit->setStyleSheet(QString());
    // row is a table row, and any value below 1 counts as a miss.
    if (row >= 1) {
        ui->tNameList->setCurrentTableCell(row, column);
        return;
    }
    if (typedIn)
        typedIn->setStyleSheet(QStringLiteral("color: red;"));
}

// --- the message list --------------------------------------------------------------------------

void TSubdivisionForm::errorListClick(const QModelIndex &index)
{
    const TMessageList::Id id = m_messages->idAt(index.row());
    // A message whose id is 0 is not followed.
    if (id == 0)
        return;
    const TMessageTarget target = m_session->messages().locate(id);
    // The message list is republished after locate, so whatever locate changed in the session's
    // messages is shown.
    m_messages->publishChanges();
    if (target.page == 1) {
        ui->pcSubdiv->setCurrentIndex(1);
        // The table is picked by comparing addresses with the session's positions table. Any other
        // table means the named list.
        EditorTableView *view = target.table == &m_session->positions() ? ui->tPosition : ui->tNameList;
        // A target with no row (below 1) only switches to the tables tab.
        if (target.row >= 1) {
            view->setCurrentTableCell(target.row, target.column);
            view->setFocus();
        }
    } else if (target.page == 0) {
        ui->pcSubdiv->setCurrentIndex(0);
        // A field on the general tab is found by its object name. If no widget has that name, only
        // the tab changes.
        if (auto *field = findChild<QWidget *>(target.field))
            field->setFocus();
    }
}
