#pragma once

#include "model/SubdivisionSummary.h"

#include <QAbstractTableModel>
#include <vector>

class SqliteConnection;

// The subdivision table of the main window's second tab: the subdivisions of one list with their
// position and employee counts, read-only, in the chosen order. The order stays when another list
// is shown.
class SubdivisionTableModel : public QAbstractTableModel
{
public:
    enum Column { Num, Name, Section, PosCount, EmplCount, ColumnCount };

    explicit SubdivisionTableModel(SqliteConnection &connection, QObject *parent = nullptr);

    // Re-reads the rows of the list (-1: no rows).
    void showList(int listId);
    void setOrder(SubdivisionOrder order);
    SubdivisionOrder order() const { return m_order; }
    // The statement that reads the rows in the order, for the log.
    QString statement() const;
    void refresh();

    int listId() const { return m_listId; }
    const SubdivisionSummary &rowAt(int row) const { return m_rows.at(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    SqliteConnection &m_connection;
    int m_listId = -1;
    SubdivisionOrder m_order = SubdivisionOrder::ByName;
    std::vector<SubdivisionSummary> m_rows;
};
