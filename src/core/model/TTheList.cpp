/*
 * Values derived from a list: position and employee counts summed over all subdivisions, the
 * activity text, and the reporting interval built from the year and period code, both as dates and
 * as display text.
 */
#include "TTheList.h"

#include "ReportingPeriods.h"
#include "app/DateFormat.h"

int TTheList::getPosCount() const
{
    int count = 0;
    for (const auto &s : subdiv)
        count += static_cast<int>(s.pos.size());
    return count;
}

int TTheList::getEmplCount() const
{
    int count = 0;
    for (const auto &s : subdiv)
        count += static_cast<int>(s.empl.size());
    return count;
}

QString TTheList::getActivityAsString() const
{
    return actTypes.join(QLatin1Char(' ')).trimmed();
}

TPeriod TTheList::getPeriod() const
{
    QString beg;
    // A progressive total or an unchosen period begins on 01.01. Otherwise the begin month is the
    // period minus two, or minus five in 2010. For example, period 9 of 2023 gives begin month 7.
    if (isProgrTotal || period == 0 || period == -1)
        beg = QStringLiteral("01.01.") + year;
    else if (year == QStringLiteral("2010"))
        beg = QStringLiteral("01.%1.%2").arg(period - 5).arg(year);
    else
        beg = QStringLiteral("01.%1.%2").arg(period - 2).arg(year);
    QString end;
    // The end is the last day of the period's month; any other code, 0 or -1 included, ends on
    // 31.12.
    if (period == 3 || period == 12)
        end = QStringLiteral("31.%1.%2").arg(period).arg(year);
    else if (period == 6 || period == 9)
        end = QStringLiteral("30.%1.%2").arg(period).arg(year);
    else
        end = QStringLiteral("31.12.") + year;
    // 2010's first quarter without a progressive total has no begin month by the rule above; its
    // interval is the quarter itself, as the reporting-period rule gives.
    if (!isProgrTotal && year == QStringLiteral("2010") && period == 3)
        beg = QStringLiteral("01.01.2010");
    return TPeriod(DateFormat::strToDate(beg), DateFormat::strToDate(end));
}

QString TTheList::getPeriodInStr() const
{
    QString text = ReportingPeriods::periodName(period);
    const auto interval = ReportingPeriods::getReportingPeriod(year, period, isProgrTotal);
    // The interval is appended only when ReportingPeriods gives one and its begin is not the zero
    // date.
    if (interval && !DateFormat::isZero(interval->fBegAsDate()))
        text += QStringLiteral(" (с ") + interval->fBeg + QStringLiteral(" по ") + interval->fEnd + QLatin1Char(')');
    return text;
}
