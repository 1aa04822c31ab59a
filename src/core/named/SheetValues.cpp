#include "SheetValues.h"

#include <QDate>

#include <cmath>

namespace SheetValues {
std::optional<QString> serialDate(const QString &number, bool from1904)
{
    bool ok = false;
    const double value = number.trimmed().toDouble(&ok);
    // 1 is 01.01.1900 (31.12.1899 + 1), 2958465 is 31.12.9999: the spreadsheets' own range; a book
    // counting from 1904 starts at 0.
    constexpr double kLastDay = 2958465;
    if (!ok || !std::isfinite(value) || value < (from1904 ? 0 : 1) || value > kLastDay)
        return std::nullopt;
    const QDate origin = from1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    return origin.addDays(static_cast<qint64>(std::floor(value))).toString(QStringLiteral("dd.MM.yyyy"));
}

std::optional<QString> isoDate(const QString &text)
{
    const QDate date = QDate::fromString(text.trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return std::nullopt;
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString number(const QString &stored)
{
    bool ok = false;
    const double value = stored.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return stored;
    // 15 significant digits: what a spreadsheet shows, and free of the binary fraction's noise.
    return QString::number(value, 'g', 15);
}
}
