#pragma once

#include <QString>

#include <optional>

// Conversions of spreadsheet cell values into the texts the named-list rows hold, the same for every
// spreadsheet format and without any process-wide format.
namespace SheetValues {
// The day of a spreadsheet serial date (days since 30.12.1899, or since 01.01.1904 in a workbook
// that counts from 1904; a time of day is dropped), dd.mm.yyyy; nothing when it is no such day.
std::optional<QString> serialDate(const QString &number, bool from1904 = false);
// yyyy-mm-dd, with or without a time after it, as dd.mm.yyyy; nothing when it is no date.
std::optional<QString> isoDate(const QString &text);
// A number stored in a file (1.5, 2.9999999999999996, 1E-3) in its shortest faithful form with a
// point; the text itself when it is no number.
QString number(const QString &stored);
}
