/*
 * Read-only table model over a vector it does not own, reached through a pointer. Both replacing
 * the pointer and refresh() bracket a model reset, so attached views drop and re-read every row.
 */
#include "namedimport/EmplDataTableModel.h"

void EmplDataTableModel::setRows(const std::vector<TEmplData> *rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

void EmplDataTableModel::refresh()
{
    beginResetModel();
    endResetModel();
}

int EmplDataTableModel::rowCount(const QModelIndex &parent) const
{
    // A null pointer or a valid parent gives no rows; the table is flat.
    return parent.isValid() || !m_rows ? 0 : static_cast<int>(m_rows->size());
}

int EmplDataTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : TEmplData::columnCount;
}

QVariant EmplDataTableModel::data(const QModelIndex &index, int role) const
{
    // Only the display role has data; rows past the end give an empty QVariant.
    if (!m_rows || role != Qt::DisplayRole || index.row() >= rowCount())
        return {};
    return (*m_rows)[static_cast<size_t>(index.row())].cell(index.column());
}

QVariant EmplDataTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // QList::value gives an empty string for a section past the header list.
    return TEmplData::headers().value(section);
}
