/*
 * Event filter, parented to its line edit, that vets each printable key typed into a number field.
 * TypingFilter decides for each key whether it is refused, replaced or passed.
 */
#include "widgets/DecimalKeyFilter.h"

#include "session/TypingFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

DecimalKeyFilter::DecimalKeyFilter(QLineEdit *edit, bool decimal) : QObject(edit), m_edit(edit), m_decimal(decimal)
{
    edit->installEventFilter(this);
}

void DecimalKeyFilter::install(QLineEdit *edit)
{
    // Parented to the edit, the filter is deleted with it, so the pointer does not need to be
    // kept.
    new DecimalKeyFilter(edit, true);
}

void DecimalKeyFilter::installWholeNumber(QLineEdit *edit)
{
    new DecimalKeyFilter(edit, false);
}

// Keys that type no character (arrows, Tab, Delete, Backspace, Enter) and keys with Ctrl (copy,
// paste) pass unchanged.
bool DecimalKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->text().isEmpty() || !key->text().front().isPrint() || (key->modifiers() & Qt::ControlModifier))
        return QObject::eventFilter(watched, event);
    const QChar typed = key->text().front();
    // A decimal field also passes the current text, so that TypingFilter can judge the new
    // character against what is already typed.
    const std::optional<QChar> accepted =
        m_decimal ? TypingFilter::decimalKey(m_edit->text(), typed) : TypingFilter::wholeNumberKey(typed);
    // No value means the key is refused, and returning true swallows it.
    if (!accepted)
        return true;
    if (*accepted != typed) {
        // The replacement character is inserted at the cursor in place of any selection, as typing
        // would be, and the original key is swallowed.
        m_edit->insert(QString(*accepted));
        return true;
    }
    return QObject::eventFilter(watched, event);
}
