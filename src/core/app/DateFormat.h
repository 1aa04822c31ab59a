#pragma once

#include <QDate>
#include <QString>

// The program's date (dd.mm.yyyy) and number formats. Every date the program shows or reads goes
// through these functions, so the system locale never changes what a user sees or what a file holds.
namespace DateFormat {

// The date that stands for "no date" (the day before 31.12.1899 + 1, as the stored lists expect).
QDate zeroDate();
bool isZero(const QDate &date);

// Reads a dd.mm.yyyy date; one-digit day and month and blanks around it are accepted.
bool tryStrToDate(const QString &text, QDate &result);
// As tryStrToDate, and false as well for a date outside the years firstYear..lastYear.
bool tryStrToDateInYears(const QString &text, int firstYear, int lastYear, QDate &result);
// As tryStrToDate; a text that is no date throws AppError "'<text>' не является правильной датой".
QDate strToDate(const QString &text);
QString dateToStr(const QDate &date);

// Numbers always use the point as decimal separator; surrounding blanks are ignored.
bool tryStrToFloat(const QString &text, double &result);
double strToFloat(const QString &text);
// The shortest text with a point: 1.5 stays "1.5", 2 gives "2".
QString floatToStr(double value);
// A count that was left empty, as the zero it stands for ("0"); any other text as it is.
inline QString zeroWhenEmpty(const QString &count)
{
    return count.isEmpty() ? QStringLiteral("0") : count;
}

// The text of an empty masked date field.
inline const QString &emptyDateMask()
{
    static const QString mask = QStringLiteral("  .  .    ");
    return mask;
}
}
