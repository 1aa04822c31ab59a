#pragma once

#include <QString>

#include <optional>

class NsElement;

// Conversions of the values the named-list readers take from files. They depend on nothing
// process-wide (no locale, no current date format). A value that cannot be converted throws AppError
// naming the element and its line, which stops the reading with the rows read before kept.
namespace ReadValues {
// yyyy-mm-dd as dd.mm.yyyy; an empty text stays empty.
QString isoDate(const QString &text, const NsElement &where);
// A number written with a decimal point; an empty text is 0.
double number(const QString &text, const NsElement &where);
// A whole number; an empty text is 0.
int whole(const QString &text, const NsElement &where);
// A date of a text file, d.m.yyyy or dd.mm.yyyy.
bool isDayMonthYear(const QString &text);
// Such a date spelt dd.mm.yyyy; nothing when it is no date.
std::optional<QString> dayMonthYear(const QString &text);

// A number of hours rounded to hundredths, written with a point in its shortest form (7.5, 7.33).
QString hundredths(double hours);
// The same, rounded up to the next hundredth (7.333 gives 7.34).
QString hundredthsUp(double hours);

// "<value> не является ..." with the place: the element's name and line.
QString placeOf(const NsElement &where);
}
