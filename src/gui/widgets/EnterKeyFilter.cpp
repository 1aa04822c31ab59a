/*
 * Event filter, parented to its control, that swallows plain Enter keys and runs a stored action
 * in their place.
 */
#include "widgets/EnterKeyFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

EnterKeyFilter::EnterKeyFilter(QWidget *control, std::function<void()> action)
    : QObject(control), m_action(std::move(action))
{
    control->installEventFilter(this);
}

void EnterKeyFilter::runOnEnter(QWidget *control, std::function<void()> action)
{
    new EnterKeyFilter(control, std::move(action));
}

void EnterKeyFilter::moveOnEnter(QWidget *control)
{
    runOnEnter(control, [control] {
        // A synthetic Tab key press is sent to the control itself; Qt's default handling moves
        // focus to the next control.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(control, &tab);
    });
}

bool EnterKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Only Enter alone, or keypad Enter, triggers; with Shift, Ctrl or Alt held, the key goes on
    // to normal handling.
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    m_action();
    // Returning true swallows the key, so the dialog's default button does not also fire.
    return true;
}
