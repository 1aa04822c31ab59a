#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class TEditorTable;

// What a key typed into a cell of the subdivision editor's tables puts there. The widgets ask
// before they let a key through; the answer depends only on the table, the row's cells and the
// text being edited.
namespace TypingFilter {

inline constexpr QChar Backspace = QChar(8);
inline constexpr QChar Enter = QChar(13);

// The character the key enters (a comma may become a point, a double quote an apostrophe), or
// nothing when the cell refuses the key. editText is the cell editor's text before the key.
std::optional<QChar> filterKey(const TEditorTable &table, int row, int column, const QString &editText,
                               QChar key, const QStringList &partRateWarnings);

// Digits, Backspace and Enter.
std::optional<QChar> wholeNumberKey(QChar key);
// Digits, Backspace, Enter and one point; a comma is taken as a point.
std::optional<QChar> decimalKey(const QString &editText, QChar key);

// Whether a rate may be entered for a work period with these bases and list code: not when every
// basis (an empty one included) excludes a rate, unless an incomplete-rate rule names two of the
// bases together with the list code.
bool rateAllowed(const std::array<QString, 3> &bases, const QString &list12, const QStringList &partRateWarnings);
// Hours are entered only for a teacher's basis.
bool hoursAllowed(const std::array<QString, 3> &bases);
// Days or minutes are not entered where worked time is counted in hours.
bool daysOrMinutesAllowed(const std::array<QString, 3> &bases);

// Where Enter moves from a cell: the next column, or column 0 of the next row after the last
// column; nothing from the last column of the last row.
std::optional<std::pair<int, int>> nextCell(const TEditorTable &table, int row, int column);
}
