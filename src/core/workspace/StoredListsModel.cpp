/*
 * Holds the stored-list rows read by reload and serves them to a table view, one column per
 * summary field. reload resets the whole model, so a view forgets its selection; rowOfList gives
 * the row of a key again afterwards.
 */
#include "StoredListsModel.h"

#include "db/ListQueries.h"

StoredListsModel::StoredListsModel(SqliteConnection &connection, QObject *parent)
    : QAbstractTableModel(parent), m_connection(connection)
{
}

void StoredListsModel::reload(StoredListOrder order)
{
    beginResetModel();
    m_rows = ListQueries(m_connection).lists(order);
    endResetModel();
}

int StoredListsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int StoredListsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant StoredListsModel::data(const QModelIndex &index, int role) const
{
    // listAt checks the row, so an invalid index (row -1) gives no value.
    const auto row = listAt(index.row());
    if (!row || role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case RegNumColumn: return row->regNum;
    case NameColumn: return row->name;
    // Text, not a number: a view would write a number with a thousands separator ("2 023").
    case YearColumn: return QString::number(row->year);
    case PeriodColumn: return row->periodName;
    case TypeColumn: return row->listType;
    default: return {};
    }
}

QVariant StoredListsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList titles{QStringLiteral("Рег. номер"), QStringLiteral("Наименование"), QStringLiteral("Год"),
                                    QStringLiteral("Период"), QStringLiteral("Тип")};
    // Vertical headers, other roles and sections out of range fall back to the base class's
    // answer.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= titles.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return titles[section];
}

std::optional<StoredListSummary> StoredListsModel::listAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    // The summary is returned by value, so the caller keeps it through a later reload.
    return m_rows[std::size_t(row)];
}

int StoredListsModel::rowOfList(int listId) const
{
    // Linear search over the rows read by the last reload.
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        if (m_rows[row].listId == listId)
            return int(row);
    return -1;
}

const QString &StoredListsModel::noListChosenMessage()
{
    static const QString message = QStringLiteral("Выберите предприятие для просмотра и редактирования!");
    return message;
}
