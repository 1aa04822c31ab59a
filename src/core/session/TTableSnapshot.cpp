/*
 * Records each stored row of a table by its id pair and later tells whether the row still equals
 * that record. take replaces all earlier records. Rows with id -1 are never recorded and always
 * count as changed.
 */
#include "TTableSnapshot.h"

#include "editor/TEditorTable.h"

#include <algorithm>

TTableSnapshot::Key TTableSnapshot::keyOf(const TEditorTable &table, int row)
{
    const TDBData &data = table.data(row);
    // Positions rows are keyed by id alone.
    return {data.id, table.isPositions() ? -1 : data.period_id};
}

TTableSnapshot::Image TTableSnapshot::imageOf(const TEditorTable &table, int row)
{
    return {table.rowCells(row), table.data(row).id, table.data(row).rowType,
            !table.isPositions() && table.isFired(row)};
}

bool TTableSnapshot::matches(const Image &image, const TEditorTable &table, int row)
{
    const QStringList &cells = table.rowCells(row);
    // Cells from index 2 are compared; a shared list skips the element compare.
    return image.id == table.data(row).id && image.rowType == table.data(row).rowType
           && image.fired == (!table.isPositions() && table.isFired(row)) && cells.size() == image.cells.size()
           && (cells.isSharedWith(image.cells) || std::equal(image.cells.begin() + 2, image.cells.end(), cells.begin() + 2));
}

void TTableSnapshot::take(const TEditorTable &table)
{
    m_rows.clear();
    for (int row = 1; row <= table.lastDataRow(); ++row)
        if (table.data(row).id != -1)
            m_rows.insert(keyOf(table, row), imageOf(table, row));
}

bool TTableSnapshot::unchanged(const TEditorTable &table, int row) const
{
    if (table.data(row).id == -1)
        return false;
    const auto it = m_rows.constFind(keyOf(table, row));
    return it != m_rows.constEnd() && matches(*it, table, row);
}
