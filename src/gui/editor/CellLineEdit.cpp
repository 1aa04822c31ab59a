/*
 * Sends each printable key typed without Ctrl or Alt, and Backspace, through
 * TypingFilter::filterKey with the cell's table, row, column and current text. Every other key
 * reaches QLineEdit untouched.
 */
#include "editor/CellLineEdit.h"

#include "session/TypingFilter.h"

#include <QKeyEvent>

CellLineEdit::CellLineEdit(const TEditorTable &table, int row, int column, const QStringList &partRateWarnings,
                           QWidget *parent)
    : QLineEdit(parent), m_table(table), m_row(row), m_column(column), m_partRateWarnings(partRateWarnings)
{
    setFrame(false);
}

void CellLineEdit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    const bool character = typed.size() == 1 && typed.front().isPrint()
                           && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool backspace = event->key() == Qt::Key_Backspace;
    if (!character && !backspace) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar key = backspace ? TypingFilter::Backspace : typed.front();
    const auto accepted = TypingFilter::filterKey(m_table, m_row, m_column, text(), key, m_partRateWarnings);
    // No value means the key is refused, so it is dropped here.
    if (!accepted)
        return;
    if (*accepted == key) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A substituted character is replayed as a new event with the same key code and modifiers, so
    // QLineEdit inserts the substitute instead of the typed key.
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(*accepted));
    QLineEdit::keyPressEvent(&replaced);
}
