/*
 * Builds the context menu and performs copy and paste of whole rows in the subdivision editor's
 * position and name-list tables, through a RowClipboard shared across subdivisions. Copy takes the
 * marked rows, or else the clicked row (for an employee, together with its further period rows),
 * and converts them through TableRowMapping. Paste writes the buffered items into new rows below
 * the clicked row, or into the entry row, which is the table's last row. It inserts one row for
 * each further work period.
 */
#include "TCopyPaste.h"

#include "TableRowMapping.h"
#include "editor/TEditorTable.h"
#include "editor/TableColumns.h"

namespace {

bool isDataCell(const TEditorTable &table, int row, int column)
{
    // Row 0 and column 0 open no menu.
    return row >= 1 && row < table.rowCount() && column >= 1 && column < table.columnCount();
}

bool isDataRow(const TEditorTable &table, int row)
{
    // Unlike isDataCell, this excludes the entry row after lastDataRow.
    return row >= 1 && row <= table.lastDataRow();
}

// Pasting into a data row starts in a new row below it; into the entry row, in the entry row.
int pasteStart(TEditorTable &table, int row, bool &inserted)
{
    inserted = isDataRow(table, row);
    // insertRow's result is the first row the paste writes.
    return inserted ? table.insertRow(row + 1) : table.rowCount() - 1;
}

} // namespace

std::vector<int> TCopyPaste::markedRows(const TEditorTable &table)
{
    std::vector<int> rows;
    for (int row = 1; row <= table.lastDataRow(); ++row)
        if (table.isMarked(row))
            rows.push_back(row);
    return rows;
}

TPopupMenuState TCopyPaste::positionMenu(const TEditorTable &table, int row, int column, const RowClipboard &buffer)
{
    TPopupMenuState state;
    state.opens = isDataCell(table, row, column);
    const auto count = buffer.positions().size();
    state.pasteEnabled = count > 0;
    state.pasteLabel = count == 1 ? QStringLiteral("Вставить позицию штатного расписания")
                       : count > 1 ? QStringLiteral("Вставить позиции штатного расписания")
                                   : QStringLiteral("Вставить строки");
    state.copyLabel = markedRows(table).empty() ? QStringLiteral("Копировать позицию")
                                                : QStringLiteral("Копировать выбранные позиции");
    return state;
}

TPopupMenuState TCopyPaste::nameListMenu(const TEditorTable &table, int row, int column, const RowClipboard &buffer)
{
    TPopupMenuState state;
    state.opens = isDataCell(table, row, column);
    const auto count = buffer.empls().size();
    state.pasteEnabled = count > 0;
    state.pasteLabel = count == 1 ? QStringLiteral("Вставить запись о работнике")
                       : count > 1 ? QStringLiteral("Вставить записи о работнике")
                                   : QStringLiteral("Вставить строки");
    const bool marked = !markedRows(table).empty();
    state.copyLabel = marked ? QStringLiteral("Копировать выбранные записи")
                             : QStringLiteral("Копировать запись о работнике");
    // A further-period row on its own can be neither copied nor pasted onto; once any row is
    // marked, the marked rows decide instead of the clicked one.
    if (!marked && state.opens && table.data(row).rowType == 2) {
        state.copyEnabled = false;
        state.pasteEnabled = false;
    }
    return state;
}

void TCopyPaste::copyPositions(const TEditorTable &table, int clickedRow, RowClipboard &buffer)
{
    auto rows = markedRows(table);
    if (rows.empty() && isDataRow(table, clickedRow))
        rows.push_back(clickedRow);
    if (rows.empty())
        return; // the empty entry row: what was copied before stays to be pasted
    buffer.clearPosBuffer();
    for (int row : rows)
        buffer.addPosition(TableRowMapping::rowToPosition(table, row));
}

bool TCopyPaste::samePerson(const TEditorTable &table, int row, int otherRow)
{
    // Rows are the same person when insurance number, surname and first name all agree; the other
    // cells are not compared.
    for (int column : {int(NameCol::Snils), int(NameCol::Surname), int(NameCol::FirstName)})
        if (table.cell(row, column) != table.cell(otherRow, column))
            return false;
    return true;
}

int TCopyPaste::lastRowOfEmployee(const TEditorTable &table, int row)
{
    int last = row;
    // Follows the rowType 2 rows below the given one: for an employee at row 4 with further
    // periods at rows 5 and 6, it gives 6.
    while (last + 1 <= table.lastDataRow() && table.data(last + 1).rowType == 2)
        ++last;
    return last;
}

void TCopyPaste::copyEmployees(const TEditorTable &table, int clickedRow, RowClipboard &buffer)
{
    auto rows = markedRows(table);
    if (rows.empty() && isDataRow(table, clickedRow))
        for (int row = clickedRow; row <= lastRowOfEmployee(table, clickedRow); ++row)
            rows.push_back(row);
    if (rows.empty())
        return;
    buffer.clearNameListBuffer();
    std::vector<TEmployee> employees;
    int previous = -1;
    for (int row : rows) {
        // A new employee starts at the first row and at each row whose person differs from the
        // previous marked row, and every row adds its period to the last employee. Example: marked
        // rows 3, 4 and 7, where row 4 repeats row 3's person, give two employees, the first with
        // two periods.
        if (previous < 0 || !samePerson(table, row, previous))
            employees.push_back(TableRowMapping::rowToEmployee(table, row));
        employees.back().workPeriod.push_back(TableRowMapping::rowToPeriod(table, row));
        previous = row;
    }
    for (auto &employee : employees)
        buffer.addEmpl(std::move(employee));
}

TCopyPaste::Pasted TCopyPaste::pastePositions(TEditorTable &table, int clickedRow, const RowClipboard &buffer)
{
    Pasted pasted;
    bool inserted = false;
    int row = pasteStart(table, clickedRow, inserted);
    const auto &positions = buffer.positions();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        TableRowMapping::positionToRow(positions[i], table, row);
        pasted.rows.push_back(row);
        // When pasting into a data row, the first row was inserted already and no row follows the
        // last item. In the entry row, each item is followed by a new row, which becomes the next
        // entry row.
        if (!inserted || i + 1 < positions.size())
            row = table.insertRow(row + 1);
    }
    // After an entry-row paste this is the new entry row; otherwise it is the last pasted row.
    pasted.currentRow = row;
    return pasted;
}

int TCopyPaste::insertPeriodRow(TEditorTable &table, int row)
{
    const int periodRow = table.insertRow(row + 1);
    table.data(periodRow).rowType = 2;
    // The period row takes the employee's id and copies the person cells, address and fired state,
    // so samePerson and nameListCellEditor treat it as the same employee.
    table.data(periodRow).id = table.data(row).id;
    for (int column = NameCol::Snils; column <= NameCol::BirthDate; ++column)
        table.setCell(periodRow, column, table.cell(row, column));
    table.setCell(periodRow, NameCol::Address, table.cell(row, NameCol::Address));
    table.setFired(periodRow, table.isFired(row));
    return periodRow;
}

TCopyPaste::Pasted TCopyPaste::pasteEmployees(TEditorTable &table, int clickedRow, const RowClipboard &buffer)
{
    Pasted pasted;
    bool inserted = false;
    // Starts after the clicked employee's last period row, so pasted rows never split an
    // employee's periods.
    int row = pasteStart(table, lastRowOfEmployee(table, clickedRow), inserted);
    const auto &employees = buffer.empls();
    for (std::size_t i = 0; i < employees.size(); ++i) {
        const TEmployee &employee = employees[i];
        TableRowMapping::employeeToRow(employee, table, row);
        pasted.rows.push_back(row);
        for (std::size_t p = 0; p < employee.workPeriod.size(); ++p) {
            // The first period goes on the row that employeeToRow filled, and each further period
            // gets its own inserted row.
            if (p > 0) {
                row = insertPeriodRow(table, row);
                pasted.rows.push_back(row);
            }
            TableRowMapping::periodToRow(employee.workPeriod[p], table, row);
        }
        if (!inserted || i + 1 < employees.size())
            row = table.insertRow(row + 1);
    }
    pasted.currentRow = row;
    return pasted;
}
