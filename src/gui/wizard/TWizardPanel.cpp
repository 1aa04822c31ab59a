/*
 * Base of the wizard page panels: it holds the window's "Дальше" button and installs Enter-key
 * handlers that move the focus inside the panel or to "Дальше".
 */
#include "wizard/TWizardPanel.h"

#include "widgets/EnterKeyFilter.h"

#include <QLabel>
#include <QPushButton>

TWizardPanel::TWizardPanel(QPushButton *next, QWidget *parent) : QWidget(parent), m_next(next) {}

void TWizardPanel::moveOnEnter(QWidget *control)
{
    EnterKeyFilter::runOnEnter(control, [this, control] { focusNextOf(control); });
}

void TWizardPanel::moveOnEnter(std::initializer_list<QWidget *> controls)
{
    for (QWidget *control : controls)
        moveOnEnter(control);
}

void TWizardPanel::enterToNext(QWidget *control)
{
    EnterKeyFilter::runOnEnter(control, [this] {
        // Only an enabled "Дальше" takes the focus; otherwise Enter does nothing.
        if (m_next && m_next->isEnabled())
            m_next->setFocus();
    });
}

void TWizardPanel::focusNextOf(QWidget *control)
{
    // Walks the focus chain from the control, wrapping round, until it finds a visible, enabled
    // tab stop inside this panel; after a full round the focus stays put.
    for (QWidget *candidate = control->nextInFocusChain(); candidate && candidate != control;
         candidate = candidate->nextInFocusChain()) {
        const bool tabStop = (candidate->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
        if (tabStop && isAncestorOf(candidate) && candidate->isVisible() && candidate->isEnabled()) {
            candidate->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TWizardPanel::markMissing(QLabel *caption, bool missing)
{
    caption->setStyleSheet(missing ? QStringLiteral("color: red;") : QString());
}
