#pragma once

#include "SearchColumn.h"
#include "SearchResultRow.h"

#include <QAbstractTableModel>
#include <vector>

// The read-only result table of a search window. A click on a column title sorts by that column:
// names without regard to case (Ё beside Е), dates by day; rows equal in that column keep the order
// the search gave them.
class SearchResultModel : public QAbstractTableModel
{
public:
    explicit SearchResultModel(std::vector<SearchColumn> columns, QObject *parent = nullptr);

    void setRows(std::vector<SearchResultRow> rows);
    // No rows and no result text, as before the first search.
    void clear();
    bool searched() const { return m_searched; }
    bool isEmpty() const { return m_rows.empty(); }
    const std::vector<SearchResultRow> &rows() const { return m_rows; }
    // The cells of every row in the order shown, as the printed result lists them.
    std::vector<QStringList> cellRows() const;
    const SearchResultRow &rowAt(int row) const { return m_rows.at(static_cast<size_t>(row)); }
    const std::vector<SearchColumn> &columns() const { return m_columns; }

    // What the result label says: "Найдено 3 записей", or that nothing was found; empty before a
    // search. nothingFound() tells when it should stand out.
    QString summary() const;
    bool nothingFound() const { return m_searched && m_rows.empty(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    bool less(int column, const SearchResultRow &a, const SearchResultRow &b) const;

    std::vector<SearchColumn> m_columns;
    std::vector<SearchResultRow> m_rows;
    bool m_searched = false;
};
