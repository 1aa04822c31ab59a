#pragma once

#include "TPeriod.h"

#include <QStringList>
#include <optional>

// Reporting period codes 3, 6, 9, 12 ("I квартал", "полугодие", "9 месяцев", "год") and their
// date intervals. 0 or -1 means no period chosen and reads as the year.
namespace ReportingPeriods {

// The names in the order of the period choosers.
const QStringList &periodNames();
// 3 -> "I квартал", 6 -> "полугодие", 9 -> "9 месяцев", anything else -> "год".
QString periodName(int code);
// Chooser index 0..3 -> 3, 6, 9, 12; anything else (nothing chosen) -> -1.
int periodCodeOfIndex(int index);

// The interval used for captions, editor bounds, report texts and carrying a list forward. No
// result when the year is not a whole number; a date that the rule cannot build is 29.12.1899.
std::optional<TPeriod> getReportingPeriod(const QString &year, int code, bool progressive);

// The reporting year proposed for a new list: the previous year in January to March (the report
// on the past year is still being made), the current year otherwise.
int proposedYear(const QDate &today);

// "Сведения за период с <begin> по <end>", with "_____" for a missing begin.
QString getPeriodCaption(const QString &year, int code, bool progressive);
}
