/*
 * Reads date texts through a fast path for the plain day.month.year form, falling back to
 * DateFormat::tryStrToDate for everything else. accept ensures only a valid date is ever stored in
 * result.
 */
#include "DateText.h"

#include "app/DateFormat.h"

namespace DateText {
namespace {
struct Parts
{
    int day = 0, month = 0, year = 0;
};

// The parts of a text made only of 1-2 digits, '.', 1-2 digits, '.', 4 digits, in the program's
// own format; false for any other text, which the format's reader then judges.
bool readPlain(const QString &text, Parts &parts)
{
    // The fast path applies only to format kind 0; every other kind goes to the format's own
    // reader.
    if (DateFormat::currentKind() != 0)
        return false;
    const QChar *p = text.constData();
    const QChar *const end = p + text.size();
    const auto number = [&p, end](int minDigits, int maxDigits, int &value) {
        const QChar *const start = p;
        // Reads up to maxDigits ASCII digits into value, which starts at 0. With "123.1" as the
        // day field, it reads 12, the dot check then meets '3' and fails, and the format's reader
        // judges the text.
        while (p != end && p - start < maxDigits && p->unicode() >= u'0' && p->unicode() <= u'9')
            value = value * 10 + (p++->unicode() - u'0');
        return p - start >= minDigits;
    };
    // Consumes one character even when it is not a dot; this is harmless because the whole read
    // then fails.
    const auto dot = [&p, end] { return p != end && (p++)->unicode() == u'.'; };
    // Requiring p == end rejects trailing characters, such as a fifth year digit.
    return number(1, 2, parts.day) && dot() && number(1, 2, parts.month) && dot() && number(4, 4, parts.year)
           && p == end;
}

bool accept(const QDate &date, QDate &result)
{
    // A form that reads well but names no day, such as 31.02, returns false and leaves result
    // untouched.
    if (!date.isValid())
        return false;
    result = date;
    return true;
}
}

bool tryRead(const QString &text, QDate &result)
{
    Parts parts;
    if (!readPlain(text, parts))
        return DateFormat::tryStrToDate(text, result);
    return accept(QDate(parts.year, parts.month, parts.day), result);
}

bool tryReadInYears(const QString &text, int first, int last, QDate &result)
{
    Parts parts;
    // The year range is checked before accept, so a date outside it leaves result untouched.
    if (!readPlain(text, parts)) {
        QDate date;
        return DateFormat::tryStrToDate(text, date) && date.year() >= first && date.year() <= last
               && accept(date, result);
    }
    return parts.year >= first && parts.year <= last && accept(QDate(parts.year, parts.month, parts.day), result);
}
}
