/*
 * Holds a search window's found rows as a read-only Qt table model and sorts them on request.
 * setRows() and clear() replace the rows under a model reset and record whether a search has run,
 * which summary() and nothingFound() read. sort() orders row positions with a stable sort through
 * less(), then moves the rows and remaps persistent indexes so that selections follow their rows.
 */
#include "SearchResultModel.h"

#include "db/JetFunctions.h"
#include "model/RussianCollation.h"

#include <algorithm>
#include <limits>

namespace {
// Unreadable dates sort after every date.
qint64 dayOf(const QString &text)
{
    // Because unreadable dates map to the largest qint64, they come first in descending order.
    return JetFunctions::dateValue(text).value_or(std::numeric_limits<qint64>::max());
}
}

SearchResultModel::SearchResultModel(std::vector<SearchColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
}

void SearchResultModel::setRows(std::vector<SearchResultRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_searched = true;
    endResetModel();
}

void SearchResultModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_searched = false;
    endResetModel();
}

std::vector<QStringList> SearchResultModel::cellRows() const
{
    std::vector<QStringList> cells;
    cells.reserve(m_rows.size());
    for (const SearchResultRow &row : m_rows)
        cells.push_back(row.cells);
    return cells;
}

QString SearchResultModel::summary() const
{
    if (!m_searched)
        return {};
    if (m_rows.empty())
        return QStringLiteral("По заданным условиям поиска не найдено ни одного работника");
    return QStringLiteral("Найдено ") + QString::number(m_rows.size()) + QStringLiteral(" записей");
}

int SearchResultModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int SearchResultModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant SearchResultModel::data(const QModelIndex &index, int role) const
{
    // Only display text is served, and QStringList::value gives an empty string for a column past
    // the end of a row's cells.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return rowAt(index.row()).cells.value(index.column());
}

QVariant SearchResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_columns[static_cast<size_t>(section)].title;
    // A column clicked for the first time sorts ascending, whatever the previous column's order.
    if (role == Qt::InitialSortOrderRole)
        return static_cast<int>(Qt::AscendingOrder);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void SearchResultModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount())
        return;
    // Emitted before any row moves so that views can store their state; the vertical hint tells
    // them that only the row order changes.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    // Positions are sorted instead of rows so that each row's old index is still known afterwards.
    std::vector<int> positions(m_rows.size());
    for (size_t i = 0; i < positions.size(); ++i)
        positions[i] = static_cast<int>(i);
    std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
        const SearchResultRow &first = m_rows[static_cast<size_t>(a)];
        const SearchResultRow &second = m_rows[static_cast<size_t>(b)];
        // Descending order swaps the arguments rather than negating less(), so rows equal in the
        // column keep their previous order in both directions.
        return order == Qt::AscendingOrder ? less(column, first, second) : less(column, second, first);
    });
    std::vector<SearchResultRow> sorted;
    sorted.reserve(m_rows.size());
    // newRowOf maps an old row to its new one: if positions is {2,0,1}, old row 2 becomes row 0,
    // so newRowOf is {1,2,0}.
    std::vector<int> newRowOf(m_rows.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        sorted.push_back(std::move(m_rows[static_cast<size_t>(positions[i])]));
        newRowOf[static_cast<size_t>(positions[i])] = static_cast<int>(i);
    }
    m_rows = std::move(sorted);
    QModelIndexList after;
    // Each persistent index keeps its column and moves with its row, so a selected or current cell
    // stays on the same employee.
    for (const QModelIndex &index : before)
        after << this->index(newRowOf[static_cast<size_t>(index.row())], index.column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

bool SearchResultModel::less(int column, const SearchResultRow &a, const SearchResultRow &b) const
{
    const QString &first = a.cells.at(column);
    const QString &second = b.cells.at(column);
    // Date columns compare by day number from dayOf; every other column uses the Russian
    // collation.
    if (m_columns[static_cast<size_t>(column)].kind == SearchColumn::Kind::Date)
        return dayOf(first) < dayOf(second);
    return RussianCollation::less(first, second);
}
