/*
 * Keeps the current list key and order, and rereads the rows through refresh whenever either
 * changes; each refresh resets the model. Cells are texts or counts taken from the rows, with the
 * two count columns right-aligned.
 */
#include "SubdivisionTableModel.h"

#include "db/ListQueries.h"

SubdivisionTableModel::SubdivisionTableModel(SqliteConnection &connection, QObject *parent)
    : QAbstractTableModel(parent), m_connection(connection)
{
}

void SubdivisionTableModel::showList(int listId)
{
    m_listId = listId;
    refresh();
}

QString SubdivisionTableModel::statement() const
{
    // Built from the order alone, so it does not depend on which list is shown.
    return ListQueries::subdivisionsStatement(m_order);
}

void SubdivisionTableModel::setOrder(SubdivisionOrder order)
{
    m_order = order;
    refresh();
}

void SubdivisionTableModel::refresh()
{
    beginResetModel();
    // -1 means no list: the rows are emptied without a query.
    if (m_listId == -1)
        m_rows.clear();
    else
        m_rows = ListQueries(m_connection).subdivisions(m_listId, m_order);
    endResetModel();
}

int SubdivisionTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int SubdivisionTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SubdivisionTableModel::data(const QModelIndex &index, int role) const
{
    // Rows beyond the loaded ones give an empty value.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ListQueries::SubdivRow &row = m_rows[index.row()];
    // Alignment is answered before the display check; the columns from PosCount on are the two
    // counts.
    if (role == Qt::TextAlignmentRole && index.column() >= PosCount)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Num:
        return row.num;
    case Name:
        return row.name;
    case Section:
        return row.sectionName;
    case PosCount:
        return row.posCount;
    case EmplCount:
        return row.emplCount;
    }
    return {};
}

QVariant SubdivisionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList captions{QStringLiteral("Номер"), QStringLiteral("Наименование подразделения (цеха)"),
                                      QStringLiteral("Участок"), QStringLiteral("Позиций *"),
                                      QStringLiteral("Работников **")};
    // value() gives an empty string for a section out of range instead of failing.
    return captions.value(section);
}
