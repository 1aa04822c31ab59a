/*
 * Turns a year text and a period code into begin and end dates by building "dd.m.yyyy" texts and
 * parsing them with DateFormat. Besides that it gives the period names, maps chooser indexes to
 * codes and proposes a year. A text that does not parse becomes the day before
 * DateFormat::zeroDate, and getPeriodCaption tests the result with DateFormat::isZero.
 */
#include "ReportingPeriods.h"

#include "app/DateFormat.h"

namespace ReportingPeriods {

const QStringList &periodNames()
{
    static const QStringList names{QStringLiteral("I квартал"), QStringLiteral("полугодие"),
                                   QStringLiteral("9 месяцев"), QStringLiteral("год")};
    return names;
}

QString periodName(int code)
{
    switch (code) {
    // 12, 0, -1 and any other code all read as the year.
    case 3: return periodNames()[0];
    case 6: return periodNames()[1];
    case 9: return periodNames()[2];
    default: return periodNames()[3];
    }
}

int periodCodeOfIndex(int index)
{
    static const int codes[] = {3, 6, 9, 12};
    return index >= 0 && index < 4 ? codes[index] : -1;
}

namespace {
QString beginMonth(int year, int code, bool progressive)
{
    // Progressive periods are cumulative, so they always start in January.
    if (progressive)
        return QStringLiteral("01");
    // In 2010 the year period starts in July and every other period in January.
    if (year == 2010)
        return code == 12 ? QStringLiteral("07") : QStringLiteral("01");
    // A non-progressive period starts at its own quarter: 6 in April, 9 in July, 12 in October,
    // and 3 or anything else in January.
    switch (code) {
    case 6: return QStringLiteral("04");
    case 9: return QStringLiteral("07");
    case 12: return QStringLiteral("10");
    default: return QStringLiteral("01");
    }
}

QDate convertOrDayBeforeZero(const QString &text)
{
    QDate date;
    if (DateFormat::tryStrToDate(text, date))
        return date;
    return DateFormat::zeroDate().addDays(-1);
}
}

std::optional<TPeriod> getReportingPeriod(const QString &year, int code, bool progressive)
{
    bool ok = false;
    const int yearNumber = year.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    // "Nothing chosen" (-1) is read as the year.
    if (code == -1)
        code = 12;
    // June and September end on the 30th, March and December on the 31st. The month is written
    // unpadded, so code 6 gives an end text of "30.6." followed by the year.
    const QString endDay = (code == 6 || code == 9) ? QStringLiteral("30") : QStringLiteral("31");
    const QString beg = QStringLiteral("01.") + beginMonth(yearNumber, code, progressive) + QLatin1Char('.') + year;
    const QString end = endDay + QLatin1Char('.') + QString::number(code) + QLatin1Char('.') + year;
    return TPeriod(convertOrDayBeforeZero(beg), convertOrDayBeforeZero(end));
}

QString getPeriodCaption(const QString &year, int code, bool progressive)
{
    const auto period = getReportingPeriod(year, code, progressive);
    QString text = QStringLiteral("Сведения за период с ");
    // A missing begin shows blanks, while a missing end leaves out the " по" part entirely.
    if (period && !DateFormat::isZero(period->fBegAsDate()))
        text += period->fBeg;
    else
        text += QStringLiteral("_____");
    if (period && !DateFormat::isZero(period->fEndAsDate()))
        text += QStringLiteral(" по ") + period->fEnd;
    return text;
}

int proposedYear(const QDate &today)
{
    // Any date in January to March of year Y gives Y−1; from April on it gives Y.
    return today.month() <= 3 ? today.year() - 1 : today.year();
}
}
