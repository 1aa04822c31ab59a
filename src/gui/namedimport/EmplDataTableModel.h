#pragma once

#include "named/TEmplData.h"

#include <QAbstractTableModel>

#include <vector>

// The 22 columns of rows read for the named list, shown straight from the rows the import holds.
// The rows belong to the import; after it changes them, refresh() makes the view read them again.
class EmplDataTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit EmplDataTableModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    // The rows shown; nullptr shows none.
    void setRows(const std::vector<TEmplData> *rows);
    void refresh();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const std::vector<TEmplData> *m_rows = nullptr;
};
