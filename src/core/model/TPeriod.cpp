/*
 * Converts a period's texts to dates on demand and fits a work period into a reporting period. A
 * bad text throws AppError from the first call that reads it.
 */
#include "TPeriod.h"

#include "app/AppError.h"
#include "app/DateFormat.h"

namespace {
QDate convert(const QString &text, const char *message)
{
    // An empty text gives the zero date instead of failing, so an unset bound never throws.
    if (text.isEmpty())
        return DateFormat::zeroDate();
    QDate date;
    if (!DateFormat::tryStrToDate(text, date))
        throw AppError(QString::fromUtf8(message));
    return date;
}

bool isQuarterEnd(const QDate &date)
{
    return (date.month() == 3 && date.day() == 31) || (date.month() == 6 && date.day() == 30)
        || (date.month() == 9 && date.day() == 30) || (date.month() == 12 && date.day() == 31);
}

bool within(const QDate &date, const QDate &beg, const QDate &end)
{
    // A zero date, meaning an unset bound, never counts as inside the interval.
    return !DateFormat::isZero(date) && beg <= date && date <= end;
}
}

TPeriod::TPeriod(const QDate &beg, const QDate &end)
    : fBeg(DateFormat::dateToStr(beg)), fEnd(DateFormat::dateToStr(end))
{
}

QDate TPeriod::fBegAsDate() const
{
    return convert(fBeg, "Ошибка при конвертировании строки даты начала периода!");
}

QDate TPeriod::fEndAsDate() const
{
    return convert(fEnd, "Ошибка при конвертировании строки даты окончания периода!");
}

TPeriod TPeriod::fitToPeriod(const TPeriod &reporting, bool isLast) const
{
    const QDate repBeg = reporting.fBegAsDate();
    const QDate repEnd = reporting.fEndAsDate();
    const QDate beg = fBegAsDate();
    const QDate end = fEndAsDate();
    TPeriod result;
    if (within(end, repBeg, repEnd))
        result.fEnd = fEnd;
    // A last work period that ends on a quarter end takes the reporting end and, unless its own
    // begin fits, the reporting begin. For example, 01.02.2020–30.06.2023 with reporting period
    // 01.01.2023–31.12.2023 gives 01.01.2023–31.12.2023.
    const bool quarterEnd = isLast && !DateFormat::isZero(end) && isQuarterEnd(end);
    if (quarterEnd)
        result.fEnd = reporting.fEnd;
    if (within(beg, repBeg, repEnd))
        result.fBeg = fBeg;
    else if (quarterEnd)
        result.fBeg = reporting.fBeg;
    return result;
}
