/*
 * Converts texts read from record files into the program's forms. Dates are checked with QDate,
 * and numbers go through Qt's C-locale conversions. Failures throw through refuse, whose message
 * gives the bad text, what it should have been and the element's place. Hours are rounded to
 * hundredths and written by DateFormat::floatToStr.
 */
#include "ReadValues.h"

#include "NsElement.h"

#include "app/AppError.h"
#include "app/DateFormat.h"

#include <QDate>
#include <QRegularExpression>

#include <cmath>

namespace {
[[noreturn]] void refuse(const QString &text, const char *what, const NsElement &where)
{
    throw AppError(QStringLiteral("'%1' не является %2 (%3)").arg(text, QString::fromUtf8(what), ReadValues::placeOf(where)));
}

QString shortest(double value)
{
    return DateFormat::floatToStr(value);
}
}

namespace ReadValues {
QString placeOf(const NsElement &where)
{
    return QStringLiteral("элемент %1, строка %2").arg(where.localName()).arg(where.line());
}

QString isoDate(const QString &text, const NsElement &where)
{
    static const QRegularExpression shape(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QRegularExpressionMatch match = shape.match(trimmed);
    // The pattern alone lets 2023-02-30 through; building a QDate from the parts rejects such
    // days.
    if (!match.hasMatch() || !QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()).isValid())
        refuse(text, "правильной датой вида ГГГГ-ММ-ДД", where);
    // For example, " 2016-03-07 " gives 07.03.2016; the reordered parts keep their leading zeros.
    return match.captured(3) + QLatin1Char('.') + match.captured(2) + QLatin1Char('.') + match.captured(1);
}

double number(const QString &text, const NsElement &where)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    // Infinities and NaN are refused even when the conversion reports success.
    if (!ok || !std::isfinite(value))
        refuse(text, "правильным числом", where);
    return value;
}

int whole(const QString &text, const NsElement &where)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool ok = false;
    const int value = trimmed.toInt(&ok);
    if (!ok)
        refuse(text, "правильным целым числом", where);
    return value;
}

bool isDayMonthYear(const QString &text)
{
    return dayMonthYear(text).has_value();
}

std::optional<QString> dayMonthYear(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    const QRegularExpressionMatch match = shape.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    // Days and months of one digit are accepted and padded: 1.2.2016 gives 01.02.2016, while
    // 31.2.2016 gives nothing.
    const QDate date(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString hundredths(double hours)
{
    // For example, 7.333 is 733.3 hundredths, rounded to 733 and written as 7.33.
    return shortest(std::round(hours * 100) / 100);
}

QString hundredthsUp(double hours)
{
    // The small allowance keeps 7.5 (held as 749.9999… hundredths) from going up to 7.51.
    return shortest(std::ceil(hours * 100 - 1e-6) / 100);
}
}
