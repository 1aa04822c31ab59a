#pragma once

#include <QObject>

class QLineEdit;

// Keys typed into a number field: digits, Backspace and Enter pass; in a decimal field one point
// too, a comma being taken as a point. Everything else is refused.
class DecimalKeyFilter : public QObject
{
public:
    static void install(QLineEdit *edit);
    static void installWholeNumber(QLineEdit *edit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DecimalKeyFilter(QLineEdit *edit, bool decimal);

    QLineEdit *m_edit;
    bool m_decimal;
};
