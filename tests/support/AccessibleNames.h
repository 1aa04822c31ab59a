#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

// The controls of a window (and of the windows it owns) that a screen reader could not name, as
// "Class:objectName". Every control the user reaches or operates (it takes Tab focus, or it is a
// button, an edit field, a combo box or a list) needs an accessible name of its own. The parts Qt
// builds inside a combo box, a spin box or a list, and Qt's own "qt_" widgets, belong to the
// control around them.
inline QStringList controlsWithoutAccessibleName(const QWidget &window)
{
    QStringList unnamed;
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        if (!control->accessibleName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        bool part = false;
        for (const QWidget *above = control->parentWidget(); above && above != &window; above = above->parentWidget())
            part = part || qobject_cast<const QComboBox *>(above) || qobject_cast<const QAbstractSpinBox *>(above)
                   || qobject_cast<const QAbstractItemView *>(above);
        const bool operated = (control->focusPolicy() & Qt::TabFocus) || qobject_cast<const QAbstractButton *>(control)
                              || qobject_cast<const QLineEdit *>(control) || qobject_cast<const QComboBox *>(control)
                              || qobject_cast<const QAbstractItemView *>(control);
        if (operated && !part)
            unnamed << QString::fromLatin1(control->metaObject()->className()) + QLatin1Char(':') + control->objectName();
    }
    return unnamed;
}
