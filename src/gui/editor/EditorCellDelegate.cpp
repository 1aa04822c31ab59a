/*
 * Picks the in-cell editor from the cell's CellEditorRole: a CellLineEdit for text, and a
 * QComboBox for choices, or a UtClassEditor for UT-class cells. CheckBox and None cells get no
 * editor. The newest editor is kept in m_openEditor so that finishOpenEditor can commit and close
 * it from outside. eventFilter catches Enter to commit, close and ask the view for the next cell.
 * setModelData passes editor text through storedTextOf before comparing it with the stored value.
 */
#include "editor/EditorCellDelegate.h"

#include "editor/CellLineEdit.h"
#include "editor/CodeNameDelegate.h"
#include "editor/EditorTableView.h"
#include "editor/UtClassEditor.h"

#include "editor/TEditorTable.h"
#include "editor/TableColumns.h"
#include "session/CellEditor.h"
#include "session/CellInput.h"
#include "session/TSubdivisionSession.h"
#include "workspace/EditorTableModel.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

CellEditor editorOf(const QModelIndex &index)
{
    return CellEditor(index.data(EditorTableModel::CellEditorRole).toInt());
}

// Model rows and table rows differ. EditorTableModel converts between them, and every session call
// here takes table rows.
int tableRowOf(const QModelIndex &index)
{
    return EditorTableModel::tableRowOf(index.row());
}

// Typing into an upper-case combo keeps the cursor where it was.
void keepUpperCase(QComboBox *combo)
{
    QLineEdit *edit = combo->lineEdit();
    // Only user edits (textEdited) are upper-cased; the setText below does not emit textEdited, so
    // the handler does not call itself again.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
        const QString upper = text.toUpper();
        if (upper == text)
            return;
        // setText puts the cursor at the end, so its position is saved and restored.
        const int cursor = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(cursor);
    });
}

} // namespace

EditorCellDelegate::EditorCellDelegate(TSubdivisionSession &session, SqliteConnection &classifier, EditorTableView *view)
    : QStyledItemDelegate(view), m_session(session), m_classifier(classifier), m_view(view)
{
}

bool EditorCellDelegate::isListPositionColumn(int column) const
{
    // The list-position column has a different index in the positions table and in the named list,
    // so the table's kind picks the enum.
    return column == (table().isPositions() ? int(PosCol::List12) : int(NameCol::List12));
}

TEditorTable &EditorCellDelegate::table() const
{
    return m_view->editorModel()->table();
}

QWidget *EditorCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    QWidget *editor = nullptr;
    switch (editorOf(index)) {
    case CellEditor::Text:
        editor = createTextEditor(parent, index);
        break;
    case CellEditor::Choice:
        editor = cellInputOf(table(), index.column()) == CellInput::UtClassTicks ? createUtClassEditor(parent, index)
                                                                                 : createChoiceEditor(parent, index);
        break;
    case CellEditor::CheckBox:
    case CellEditor::None:
        break;
    }
    // This is set to null for CheckBox and None cells, and then finishOpenEditor does nothing. The
    // QPointer also becomes null if the editor is destroyed.
    m_openEditor = editor;
    return editor;
}

void EditorCellDelegate::finishOpenEditor()
{
    if (!m_openEditor)
        return;
    QWidget *editor = m_openEditor;
    // The pointer is cleared before the signals are emitted, so a nested call during commit or
    // close finds no editor and does not commit twice.
    m_openEditor = nullptr;
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

QWidget *EditorCellDelegate::createTextEditor(QWidget *parent, const QModelIndex &index) const
{
    auto *edit = new CellLineEdit(table(), tableRowOf(index), index.column(), m_session.partRateWarnings(), parent);
    // The mask comes from the cell's input kind. CellLineEdit's typing filter still runs on top of
    // it.
    edit->setInputMask(inputMaskOf(cellInputOf(table(), index.column())));
    edit->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
    return edit;
}

QStringList EditorCellDelegate::choicesOf(const QModelIndex &index) const
{
    const int row = tableRowOf(index);
    // The ОКПДТР column of the positions table takes its choices from the classifier database.
    // Every other column asks the session.
    if (table().isPositions() && index.column() == PosCol::Okpdtr)
        return m_session.okpdtrChoices(m_classifier, row);
    return m_session.comboChoices(table(), row, index.column());
}

QWidget *EditorCellDelegate::createChoiceEditor(QWidget *parent, const QModelIndex &index) const
{
    auto *combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setFrame(false);
    combo->addItems(choicesOf(index));
    combo->setMaxVisibleItems(20);
    combo->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
    if (cellInputOf(table(), index.column()) == CellInput::UpperCase)
        keepUpperCase(combo);
    if (isListPositionColumn(index.column()))
        CodeNameDelegate::install(combo, m_session.list12Names());
    // Choices read from the session may have changed derived cells (the additional tariff).
    m_view->editorModel()->publishChanges();
    return combo;
}

QWidget *EditorCellDelegate::createUtClassEditor(QWidget *parent, const QModelIndex &index) const
{
    const int row = tableRowOf(index);
    EditorTableModel *model = m_view->editorModel();
    // Each tick goes to the session at once, not through setModelData. The returned text is the
    // cell's new text for the editor, and publishChanges lets the tables show the effect.
    auto *editor = new UtClassEditor(
        m_session.comboChoices(table(), row, index.column()),
        [this, row, model](const QString &utClass) {
            const QString text = m_session.toggleUtClass(row, utClass);
            model->publishChanges();
            return text;
        },
        parent);
    editor->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
    return editor;
}

void EditorCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    // The UT-class editor needs the session's ticked classes as well as the cell's text.
    if (auto *ut = qobject_cast<UtClassEditor *>(editor))
        ut->setTicked(text, m_session.tickedUtClasses(tableRowOf(index)));
    else if (auto *combo = qobject_cast<QComboBox *>(editor))
        combo->setCurrentText(text);
    else if (auto *edit = qobject_cast<QLineEdit *>(editor))
        edit->setText(text);
}

QString EditorCellDelegate::editorText(QWidget *editor) const
{
    if (auto *ut = qobject_cast<UtClassEditor *>(editor))
        return ut->text();
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        return combo->currentText();
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        return edit->displayText();
    return {};
}

// An editor that was opened and left without a change stores nothing, so that walking through the
// cells neither marks the row as changed nor appends rows.
void EditorCellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const QString text = storedTextOf(cellInputOf(table(), index.column()), editorText(editor));
    const auto *ut = qobject_cast<UtClassEditor *>(editor);
    // Unchanged text stores nothing, except from a UT-class editor that reports touched(); for
    // that editor setData still runs.
    if (text == index.data(Qt::EditRole).toString() && !(ut && ut->touched()))
        return;
    model->setData(index, text, Qt::EditRole);
}

void EditorCellDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // The editor sits one pixel inside the cell's border. A UT-class editor also grows downward by
    // its list's height, past the cell.
    QRect cell = option.rect.adjusted(1, 1, -1, -1);
    if (auto *ut = qobject_cast<UtClassEditor *>(editor))
        cell.setHeight(cell.height() + ut->listHeight());
    editor->setGeometry(cell);
}

void EditorCellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant colour = index.data(Qt::ForegroundRole);
    // Only cells whose model returns a ForegroundRole value are recoloured; the role carries a
    // Qt::GlobalColor.
    if (colour.isValid())
        option->palette.setColor(QPalette::Text, QColor(colour.value<Qt::GlobalColor>()));
}

// Enter in an editor takes its text and moves to the next cell; Escape drops the typing.
bool EditorCellDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The key is consumed here, so neither the editor nor the view handles this Enter again.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            m_view->moveToNextCell();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
