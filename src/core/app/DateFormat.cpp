#include "DateFormat.h"

#include "AppError.h"

#include <QRegularExpression>

namespace DateFormat {
namespace {
int g_kind = 0;
}

void setDateFormat(int kind)
{
    if (kind >= 0 && kind <= 2)
        g_kind = kind;
}

int currentKind()
{
    return g_kind;
}

QDate zeroDate()
{
    return QDate(1899, 12, 30);
}

bool isZero(const QDate &date)
{
    return !date.isValid() || date == zeroDate();
}

bool tryStrToDate(const QString &text, QDate &result)
{
    static const QRegularExpression dayFirst(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s*$"));
    static const QRegularExpression yearFirst(QStringLiteral("^\\s*(\\d{4})-(\\d{1,2})-(\\d{1,2})\\s*$"));
    int year = 0, month = 0, day = 0;
    if (g_kind == 0) {
        const auto m = dayFirst.match(text);
        if (!m.hasMatch())
            return false;
        day = m.captured(1).toInt();
        month = m.captured(2).toInt();
        year = m.captured(3).toInt();
    } else {
        const auto m = yearFirst.match(text);
        if (!m.hasMatch())
            return false;
        year = m.captured(1).toInt();
        month = m.captured(2).toInt();
        day = m.captured(3).toInt();
    }
    const QDate date(year, month, day);
    if (!date.isValid())
        return false;
    result = date;
    return true;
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
    return date.toString(g_kind == 0 ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("yyyy-MM-dd"));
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
