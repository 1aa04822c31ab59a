#pragma once

#include "model/StoredListSummary.h"

#include <QAbstractTableModel>
#include <optional>
#include <vector>

class SqliteConnection;

// The stored lists as the list-selection grid shows them: registration number, organisation name,
// year, period name and the list's type, one row per list in the chosen order. The key is not shown; it comes back
// through listAt for the row the user chose. (No Q_OBJECT: the model adds no signals or slots of its
// own, and the core is built without moc.)
class StoredListsModel : public QAbstractTableModel
{
public:
    enum Column { RegNumColumn, NameColumn, YearColumn, PeriodColumn, TypeColumn, ColumnCount };

    explicit StoredListsModel(SqliteConnection &connection, QObject *parent = nullptr);

    // Reads the lists afresh in the order.
    void reload(StoredListOrder order);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The list of a row; none for a row outside the grid (no row chosen).
    std::optional<StoredListSummary> listAt(int row) const;
    // The row of a list; -1 when it is not among the rows.
    int rowOfList(int listId) const;

    // Told when the user asks to open a list without choosing one.
    static const QString &noListChosenMessage();

private:
    SqliteConnection &m_connection;
    std::vector<StoredListSummary> m_rows;
};
