/*
 * Year and period validity tests of a privilege code, each converting the code's date texts anew
 * at every call.
 */
#include "TLgot.h"

#include "app/DateFormat.h"

bool TLgot::isActual(int year) const
{
    const int lower = period.fBegAsDate().year();
    const QDate end = period.fEndAsDate();
    return lower <= year && (DateFormat::isZero(end) || year <= end.year());
}

bool TLgot::checkPeriod(const TPeriod &p) const
{
    return p.fBegAsDate() >= period.fBegAsDate() && p.fEndAsDate() <= period.fEndAsDate();
}
