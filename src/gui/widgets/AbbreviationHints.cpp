/*
 * Walks a window, every child widget and every menu it owns, and rewrites their tooltips through
 * Abbreviations::explained, so that abbreviations in hints and captions are spelled out.
 */
#include "widgets/AbbreviationHints.h"

#include "model/Abbreviations.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

namespace {
// The caption a user reads on the control, if it has one.
QString captionOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(control))
        return group->title();
    return {};
}

void explain(QWidget *control)
{
    const QString hint = control->toolTip();
    const QString caption = captionOf(control);
    // An existing tooltip is always rewritten; a control without one gets a tooltip only when
    // explaining its caption changes the text, so plain captions gain no hint.
    if (!hint.isEmpty()) {
        control->setToolTip(Abbreviations::explained(hint));
    } else if (const QString explained = Abbreviations::explained(caption); explained != caption) {
        control->setToolTip(explained);
    }
}
}

void AbbreviationHints::install(QWidget *window)
{
    explain(window);
    // findChildren searches recursively, so nested controls are covered too; the window itself is
    // handled first.
    for (QWidget *control : window->findChildren<QWidget *>())
        explain(control);
    // Menus show action tooltips only after setToolTipsVisible, which is switched on just for
    // menus where at least one tooltip changed.
    for (QMenu *menu : window->findChildren<QMenu *>()) {
        bool explainedAny = false;
        for (QAction *item : menu->actions()) {
            const QString hint = Abbreviations::explained(item->toolTip());
            if (hint != item->toolTip()) {
                item->setToolTip(hint);
                explainedAny = true;
            }
        }
        if (explainedAny)
            menu->setToolTipsVisible(true);
    }
}
