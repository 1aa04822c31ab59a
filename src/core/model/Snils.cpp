/*
 * Checks an insurance number's control number and lays out a partly typed number in its written
 * form.
 */
#include "Snils.h"

namespace Snils {

bool checkSNILS(const QString &text)
{
    QString digits = text;
    if (text.contains(QLatin1Char('-'))) {
        digits.clear();
        // With a dash present, the digits are taken from the 1-based positions of ddd-ddd-ddd dd,
        // skipping positions 4, 8 and 12. A shorter text yields fewer than eleven digits and fails
        // below.
        for (int position : {1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14})
            if (position <= text.size())
                digits.append(text.at(position - 1));
    }
    // Fewer than eleven characters is not a number; from the eleventh on, only the first eleven
    // are examined.
    if (digits.size() <= 10)
        return false;
    auto digit = [&](int i) { return static_cast<int>(digits.at(i).unicode()) - '0'; };
    for (int i = 0; i < 11; ++i)
        if (digit(i) < 0 || digit(i) > 9)
            return false;
    // The last two digits form the control number.
    const int control = digit(9) * 10 + digit(10);
    return control == controlNumber(digits.left(9));
}

int controlNumber(const QString &nineDigits)
{
    int sum = 0;
    for (int i = 0; i < 9 && i < nineDigits.size(); ++i)
        sum += (9 - i) * (static_cast<int>(nineDigits.at(i).unicode()) - '0');
    const int control = sum % 101;
    return control == 100 ? 0 : control;
}

QString typedPrefix(const QString &typed)
{
    QString result;
    int digits = 0;
    for (const QChar c : typed) {
        // Non-digits are ignored, as are digits after the eleventh.
        if (!c.isDigit() || digits == 11)
            continue;
        // A separator is written just before the 4th, 7th and 10th digit, so it appears only once
        // a digit follows it: "1234" gives "123-4".
        if (digits == 3 || digits == 6)
            result.append(QLatin1Char('-'));
        else if (digits == 9)
            result.append(QLatin1Char(' '));
        result.append(c);
        ++digits;
    }
    return result;
}
}
