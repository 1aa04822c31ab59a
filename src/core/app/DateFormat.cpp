#include "DateFormat.h"

#include "AppError.h"

#include <QRegularExpression>

#include <limits>

namespace DateFormat {

QDate zeroDate()
{
    return QDate(1899, 12, 30);
}

bool isZero(const QDate &date)
{
    return !date.isValid() || date == zeroDate();
}

namespace {
struct DateParts
{
    int day = 0, month = 0, year = 0;
};

// The parts of a text made only of 1-2 digits, '.', 1-2 digits, '.', 4 digits. The checks read such
// texts many thousand times per subdivision, so they are read without the regular expression; any
// other text (blanks around it, say) is left to it.
bool readPlainDate(const QString &text, DateParts &parts)
{
    const QChar *p = text.constData();
    const QChar *const end = p + text.size();
    const auto number = [&p, end](int minDigits, int maxDigits, int &value) {
        const QChar *const start = p;
        while (p != end && p - start < maxDigits && p->unicode() >= u'0' && p->unicode() <= u'9')
            value = value * 10 + (p++->unicode() - u'0');
        return p - start >= minDigits;
    };
    const auto dot = [&p, end] { return p != end && (p++)->unicode() == u'.'; };
    return number(1, 2, parts.day) && dot() && number(1, 2, parts.month) && dot() && number(4, 4, parts.year)
           && p == end;
}

bool readDateByPattern(const QString &text, DateParts &parts)
{
    static const QRegularExpression dayFirst(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s*$"));
    const auto m = dayFirst.match(text);
    if (!m.hasMatch())
        return false;
    parts.day = m.captured(1).toInt();
    parts.month = m.captured(2).toInt();
    parts.year = m.captured(3).toInt();
    return true;
}

bool readDate(const QString &text, int firstYear, int lastYear, QDate &result)
{
    DateParts parts;
    if (!readPlainDate(text, parts) && !readDateByPattern(text, parts))
        return false;
    // A valid date has the year it was made with: the bounds are applied to that, which spares
    // two conversions of the day number back into a calendar date.
    if (parts.year < firstYear || parts.year > lastYear)
        return false;
    const QDate date(parts.year, parts.month, parts.day);
    if (!date.isValid())
        return false;
    result = date;
    return true;
}
}

bool tryStrToDate(const QString &text, QDate &result)
{
    return readDate(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), result);
}

bool tryStrToDateInYears(const QString &text, int firstYear, int lastYear, QDate &result)
{
    return readDate(text, firstYear, lastYear, result);
}

QDate strToDate(const QString &text)
{
    QDate date;
    if (!tryStrToDate(text, date))
        throw AppError(QStringLiteral("'%1' не является правильной датой").arg(text));
    return date;
}

QString dateToStr(const QDate &date)
{
    if (!date.isValid())
        return {};
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

bool tryStrToFloat(const QString &text, double &result)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(QLatin1Char(',')))
        return false;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (ok)
        result = value;
    return ok;
}

double strToFloat(const QString &text)
{
    double value = 0;
    if (!tryStrToFloat(text, value))
        throw AppError(QStringLiteral("'%1' не является правильным числом").arg(text));
    return value;
}

QString floatToStr(double value)
{
    return QString::number(value, 'g', 15);
}

}
