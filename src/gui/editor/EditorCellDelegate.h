#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class EditorTableView;
class SqliteConnection;
class TEditorTable;
class TSubdivisionSession;

// The in-cell editors of the subdivision editor's tables, laid exactly over the cell: a line edit
// that lets through only the keys the cell accepts (masked for dates and insurance numbers), a
// combo with the cell's choices (typed in upper case for privilege bases, the classifier's
// ОКПДТР names for a position with a list code, list-position codes shown with their names), and
// the ticked list of a position's UT classes.
// Cells with messages are drawn in the message's colour.
class EditorCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    EditorCellDelegate(TSubdivisionSession &session, SqliteConnection &classifier, EditorTableView *view);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    // Takes the open editor's text into the table and closes it (before a save or closing).
    void finishOpenEditor();
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    bool eventFilter(QObject *editor, QEvent *event) override;

private:
    QWidget *createTextEditor(QWidget *parent, const QModelIndex &index) const;
    QWidget *createChoiceEditor(QWidget *parent, const QModelIndex &index) const;
    QWidget *createUtClassEditor(QWidget *parent, const QModelIndex &index) const;
    QStringList choicesOf(const QModelIndex &index) const;
    bool isListPositionColumn(int column) const;
    QString editorText(QWidget *editor) const;
    TEditorTable &table() const;

    TSubdivisionSession &m_session;
    SqliteConnection &m_classifier;
    EditorTableView *m_view;
    mutable QPointer<QWidget> m_openEditor;
};
