#pragma once

#include <QDate>
#include <QString>

// Reading the date texts of the tables and the rule files, which the checks do many thousand times
// per subdivision. The answer is always that of DateFormat::tryStrToDate; the plain form "d.m.yyyy"
// of ASCII digits in the program's own format is read without its regular expression.
namespace DateText {
bool tryRead(const QString &text, QDate &result);
// As tryRead, and false as well for a date outside the years first..last.
bool tryReadInYears(const QString &text, int first, int last, QDate &result);
}
