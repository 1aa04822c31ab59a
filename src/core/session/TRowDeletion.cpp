/*
 * Works out which rows of an editor table a deletion removes, and builds the confirmation text.
 * rowsGoing expands each chosen employee first row down to that employee's last row. It flags rows
 * in a vector sized to the table, so a row chosen twice counts once and the result comes out
 * ascending. question uses the same expansion when rows are marked and otherwise looks at the
 * current row alone.
 */
#include "TRowDeletion.h"

#include "TCopyPaste.h"
#include "editor/TEditorTable.h"
#include "editor/TableColumns.h"

#include <QStringList>

namespace TRowDeletion {
namespace {

// Beyond this many the question names the first ones and says how many more go: a message box
// taller than the screen hides its buttons.
constexpr int namedEmployeesShown = 10;

bool isEmployeeFirstRow(const TEditorTable &table, int row)
{
    // The positions table has no employee rows, so nothing expands there; rowType 1 is what the
    // loader gives an employee's first row.
    return !table.isPositions() && table.data(row).rowType == 1;
}

// "Фамилия Имя Отчество (страховой номер)" with what is filled in; the row number when nothing is.
QString employeeName(const TEditorTable &table, int row)
{
    QStringList parts;
    // Blank parts are left out; a surname alone with no number gives just that surname.
    for (int column : {NameCol::Surname, NameCol::FirstName, NameCol::Patronymic})
        if (!table.cell(row, column).trimmed().isEmpty())
            parts.append(table.cell(row, column).trimmed());
    const QString &number = table.cell(row, NameCol::Snils);
    if (!number.isEmpty())
        parts.append(QStringLiteral("(%1)").arg(number));
    return parts.isEmpty() ? QStringLiteral("строка %1").arg(row) : parts.join(QLatin1Char(' '));
}

QString employeesGoingWhole(const TEditorTable &table, const std::vector<int> &rows)
{
    QStringList names;
    int more = 0;
    for (int row : rows) {
        // Period rows and positions rows count in the total but are never named.
        if (!isEmployeeFirstRow(table, row))
            continue;
        if (names.size() < namedEmployeesShown)
            names.append(QStringLiteral("- ") + employeeName(table, row));
        else
            ++more;
    }
    if (names.isEmpty())
        return QString();
    // With 13 employees going, 10 are named and "и еще 3" follows.
    if (more > 0)
        names.append(QStringLiteral("и еще %1").arg(more));
    return QStringLiteral("\nСотрудники, которые будут удалены вместе со всеми периодами работы:\n")
           + names.join(QLatin1Char('\n'));
}

} // namespace

std::vector<int> rowsGoing(const TEditorTable &table, int currentRow)
{
    std::vector<int> chosen = TCopyPaste::markedRows(table);
    // The current row counts only when it is a data row.
    if (chosen.empty() && currentRow >= 1 && currentRow <= table.lastDataRow())
        chosen.push_back(currentRow);
    std::vector<bool> going(std::size_t(table.rowCount()), false);
    for (int row : chosen) {
        const int last = isEmployeeFirstRow(table, row) ? TCopyPaste::lastRowOfEmployee(table, row) : row;
        for (int r = row; r <= last; ++r)
            going[std::size_t(r)] = true;
    }
    std::vector<int> rows;
    for (int row = 1; row <= table.lastDataRow(); ++row)
        if (going[std::size_t(row)])
            rows.push_back(row);
    return rows;
}

QString question(const TEditorTable &table, int currentRow)
{
    if (!TCopyPaste::markedRows(table).empty()) {
        const std::vector<int> rows = rowsGoing(table, currentRow);
        return QStringLiteral("Вы действительно хотите удалить выбранные строки (%1 шт.)?").arg(rows.size())
               + employeesGoingWhole(table, rows);
    }
    if (currentRow < 1 || currentRow > table.lastDataRow())
        return QString();
    // The wider question comes only when the employee has period rows after the first one; a
    // one-row employee gets the plain question.
    if (isEmployeeFirstRow(table, currentRow) && TCopyPaste::lastRowOfEmployee(table, currentRow) > currentRow)
        return QStringLiteral("Вы действительно хотите удалить информацию об этом сотруднике и всех его периодах работы?");
    // An empty data row goes without asking.
    return table.hasDataInRow(currentRow) ? QStringLiteral("Вы действительно хотите удалить эту строчку?") : QString();
}

} // namespace TRowDeletion
