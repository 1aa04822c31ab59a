#pragma once

#include <QString>
#include <optional>

struct sqlite3;

// The SQL functions and the text order that the program's statements were written for, registered
// on every connection:
// - UCASE(x), LCASE(x): upper and lower case for every alphabet (SQLite's own are ASCII-only);
// - DateValue(x): a dd.mm.yyyy text (one-digit day and month accepted) as a day number for sorting
//   and comparing; NULL when the text is no date, so "ORDER BY DateValue(d) NULLS LAST" puts
//   unreadable dates after the readable ones instead of failing;
// - Val(x): the number at the start of a text (blanks ignored), 0 when there is none, to sort
//   numbers held as text;
// - CStr(x); IIF(c, a, b) is SQLite's own, and IsNull(x) is written "x IS NULL" (ISNULL is an
//   SQLite keyword and cannot name a function);
// - LIKE: '%' and '_' wildcards, case-insensitive for Cyrillic as for Latin letters;
// - the collation RUSSIAN (RussianCollation: case-insensitive, Ё beside Е), which every text column
//   of the schema carries, so ORDER BY, GROUP BY and = on those columns ignore case.
namespace JetFunctions {
void registerOn(sqlite3 *db);

// The work of DateValue and Val outside SQL, for tests and for callers sorting in memory.
std::optional<qint64> dateValue(const QString &text);
double val(const QString &text);
// LIKE's match of a text against a pattern; escape 0 means none.
bool like(const QString &pattern, const QString &text, QChar escape = QChar());
}
