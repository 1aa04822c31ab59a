/*
 * Turns whatever is typed into a combo box's edit field into upper case at once, keeping the
 * cursor where it was.
 */
#include "widgets/UpperCaseInput.h"

#include <QComboBox>
#include <QLineEdit>

void UpperCaseInput::install(QComboBox *combo)
{
    QObject::connect(combo, &QComboBox::editTextChanged, combo, [combo](const QString &text) {
        const QString upper = text.toUpper();
        // Setting the upper-case text raises editTextChanged again; by then the text is already
        // upper case, so the handler stops here.
        if (upper == text || !combo->lineEdit())
            return;
        const int cursor = combo->lineEdit()->cursorPosition();
        combo->lineEdit()->setText(upper);
        combo->lineEdit()->setCursorPosition(cursor);
    });
}
