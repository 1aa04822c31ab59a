#include "DateText.h"

#include "app/DateFormat.h"

namespace DateText {
namespace {
// Day, month and year of a text made only of 1-2 digits, '.', 1-2 digits, '.', 4 digits.
bool readPlain(const QString &text, int (&parts)[3])
{
    static constexpr int maxDigits[3] = {2, 2, 4};
    int digits[3] = {0, 0, 0};
    int part = 0;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u'.') {
            if (digits[part] == 0 || ++part > 2)
                return false;
            continue;
        }
        if (code < u'0' || code > u'9' || ++digits[part] > maxDigits[part])
            return false;
        parts[part] = parts[part] * 10 + (code - u'0');
    }
    return part == 2 && digits[2] == 4;
}
}

bool tryRead(const QString &text, QDate &result)
{
    int parts[3] = {0, 0, 0};
    if (DateFormat::currentKind() != 0 || !readPlain(text, parts))
        return DateFormat::tryStrToDate(text, result);
    const QDate date(parts[2], parts[1], parts[0]);
    if (!date.isValid())
        return false;
    result = date;
    return true;
}
}
