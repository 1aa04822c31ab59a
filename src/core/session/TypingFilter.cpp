/*
 * Decides, key by key, what a keystroke puts into a cell of the positions table or the name-list
 * table. filterKey lets Enter through, then sends the key to positionKey or nameListKey according
 * to the table. Those apply per-column rules built from wholeNumberKey and decimalKey. In the name
 * list, the rate, hours and days-or-minutes columns also depend on the row's three basis cells,
 * compared against the code lists in BasisCodeLists. nextCell is separate and gives the cell Enter
 * moves to.
 */
#include "TypingFilter.h"

#include "model/BasisCodeLists.h"
#include "editor/TEditorTable.h"
#include "editor/TableColumns.h"

#include <algorithm>

namespace TypingFilter {
namespace {

const QChar point = QLatin1Char('.');

std::array<QString, 3> nameListBases(const TEditorTable &table, int row)
{
    return {table.cell(row, NameCol::Basis1), table.cell(row, NameCol::Basis2), table.cell(row, NameCol::Basis3)};
}

template <typename Predicate>
int countBases(const std::array<QString, 3> &bases, Predicate predicate)
{
    return int(std::count_if(bases.begin(), bases.end(), predicate));
}

// A rule line is "<basis>;<list code>;<basis of the length of service>".
bool isIncompleteRateRule(const QString &rule, const std::array<QString, 3> &bases, const QString &list12)
{
    const QStringList parts = rule.split(QLatin1Char(';'));
    if (list12.isEmpty() || parts.size() < 3 || parts.at(1).compare(list12, Qt::CaseInsensitive) != 0)
        return false;
    // Only a nonempty basis counts, when it equals the rule's first or third part; bases A, B and
    // an empty one with the rule "A;L;B" and list code "l" count 2, so the rule applies.
    const int named = countBases(bases, [&parts](const QString &basis) {
        return !basis.isEmpty()
               && (parts.at(0).compare(basis, Qt::CaseInsensitive) == 0
                   || parts.at(2).compare(basis, Qt::CaseInsensitive) == 0);
    });
    return named >= 2;
}

// Backspace passes in every position column. The UtClasses column refuses all other keys, and
// SpecDate refuses typing while the UT class cell is filled.
std::optional<QChar> positionKey(int column, const TEditorTable &table, int row, const QString &editText, QChar key)
{
    if (key == Backspace)
        return key;
    switch (column) {
    case PosCol::Staff:
        return decimalKey(editText, key);
    case PosCol::Fact:
        return wholeNumberKey(key);
    case PosCol::UtClasses:
        return std::nullopt;
    case PosCol::SpecDate:
        if (!table.cell(row, PosCol::UtClasses).isEmpty())
            return std::nullopt;
        return key;
    default:
        return key;
    }
}

std::optional<QChar> nameListKey(int column, const TEditorTable &table, int row, const QString &editText, QChar key,
                                 const QStringList &partRateWarnings)
{
    const bool employeeColumn = column >= NameCol::Number && column <= NameCol::BirthDate;
    // This check comes before any Backspace handling, so on such rows the employee columns refuse
    // Backspace as well.
    if (employeeColumn && table.data(row).rowType == 2)
        return std::nullopt;
    const auto bases = nameListBases(table, row);
    switch (column) {
    case NameCol::FactMH:
        return wholeNumberKey(key);
    case NameCol::FactDM:
        // Backspace is tested first so that a value already in the cell can still be erased when
        // the bases no longer allow one.
        if (key != Backspace && !daysOrMinutesAllowed(bases))
            return std::nullopt;
        return wholeNumberKey(key);
    case NameCol::Rate:
        if (key != Backspace && !rateAllowed(bases, table.cell(row, NameCol::List12), partRateWarnings))
            return std::nullopt;
        return decimalKey(editText, key);
    case NameCol::Hours:
        if (key != Backspace && !hoursAllowed(bases))
            return std::nullopt;
        return decimalKey(editText, key);
    case NameCol::Address:
        // The same replacement employeeToRow makes, so typed and loaded addresses agree.
        return key == QLatin1Char('"') ? QLatin1Char('\'') : key;
    default:
        return key;
    }
}

} // namespace

std::optional<QChar> wholeNumberKey(QChar key)
{
    if (key.isDigit() || key == Backspace || key == Enter)
        return key;
    return std::nullopt;
}

// A comma is treated as a point, and a second point is refused: with editText "15" a comma gives
// '.', with "1.5" it gives nothing.
std::optional<QChar> decimalKey(const QString &editText, QChar key)
{
    const QChar entered = key == QLatin1Char(',') ? point : key;
    if (entered == point)
        return editText.contains(point) ? std::nullopt : std::optional<QChar>(point);
    return wholeNumberKey(entered);
}

// Fewer than three bases in the no-rate list means at least one basis permits a rate. Only when
// all three exclude one are the incomplete-rate rules consulted.
bool rateAllowed(const std::array<QString, 3> &bases, const QString &list12, const QStringList &partRateWarnings)
{
    const auto &noRate = BasisCodeLists::get().forcedNoRate;
    if (countBases(bases, [&noRate](const QString &basis) { return noRate.contains(basis); }) < 3)
        return true;
    return std::any_of(partRateWarnings.begin(), partRateWarnings.end(),
                       [&](const QString &rule) { return isIncompleteRateRule(rule, bases, list12); });
}

bool hoursAllowed(const std::array<QString, 3> &bases)
{
    const auto &teachers = BasisCodeLists::get().TeacherBases;
    return countBases(bases, [&teachers](const QString &basis) { return teachers.contains(basis); }) > 0;
}

bool daysOrMinutesAllowed(const std::array<QString, 3> &bases)
{
    const auto &hours = BasisCodeLists::get().forcedFactHours;
    return countBases(bases, [&hours](const QString &basis) { return hours.contains(basis); }) == 0;
}

// Enter is let through before any table or column rule, even on rows that refuse other keys.
std::optional<QChar> filterKey(const TEditorTable &table, int row, int column, const QString &editText, QChar key,
                               const QStringList &partRateWarnings)
{
    if (key == Enter)
        return key;
    if (table.isPositions())
        return positionKey(column, table, row, editText, key);
    return nameListKey(column, table, row, editText, key, partRateWarnings);
}

std::optional<std::pair<int, int>> nextCell(const TEditorTable &table, int row, int column)
{
    // Past the last column Enter moves to column 0 of the next row; from the last cell of the
    // table there is no next cell.
    if (column + 1 < table.columnCount())
        return std::make_pair(row, column + 1);
    if (row + 1 < table.rowCount())
        return std::make_pair(row + 1, 0);
    return std::nullopt;
}
}
