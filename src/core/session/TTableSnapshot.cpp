#include "TTableSnapshot.h"

#include "editor/TEditorTable.h"

TTableSnapshot::Key TTableSnapshot::keyOf(const TEditorTable &table, int row)
{
    const TDBData &data = table.data(row);
    return {data.id, table.isPositions() ? -1 : data.period_id};
}

QStringList TTableSnapshot::imageOf(const TEditorTable &table, int row)
{
    // The row number is left out: renumbering after an insert or delete changes no stored data.
    QStringList image = table.rowCells(row).mid(2);
    image.append(QString::number(table.data(row).id));
    image.append(QString::number(table.data(row).rowType));
    if (!table.isPositions())
        image.append(table.isFired(row) ? QStringLiteral("1") : QStringLiteral("0"));
    return image;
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
    return it != m_rows.constEnd() && *it == imageOf(table, row);
}
