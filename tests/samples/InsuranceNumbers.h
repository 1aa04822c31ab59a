#pragma once

#include <QString>

// A distinct insurance number for each serial, with the right control number, or a wrong one when
// asked (so that a generated list has something for its check to find).
inline QString insuranceNumber(int serial, bool wrongControl = false)
{
    const QString digits = QStringLiteral("%1").arg(serial + 1001000, 9, 10, QLatin1Char('0'));
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += digits[i].digitValue() * (9 - i);
    int control = sum % 101;
    if (control == 100)
        control = 0;
    if (wrongControl)
        control = (control + 1) % 100;
    return digits.left(3) + QLatin1Char('-') + digits.mid(3, 3) + QLatin1Char('-') + digits.mid(6) + QLatin1Char(' ')
           + QStringLiteral("%1").arg(control, 2, 10, QLatin1Char('0'));
}
