/*
 * Counts a table's columns from its declared widths and its row spans, then scales the relative
 * widths so that together they fill the text width.
 */
#include "ReportColumns.h"

using namespace ReportDocument;

int ReportColumns::count(const Table &table)
{
    int columns = static_cast<int>(table.columnWidths.size());
    for (const auto &row : table.rows) {
        int cells = 0;
        for (const Cell &cell : row)
            cells += cell.colspan;
        columns = std::max(columns, cells);
    }
    return columns;
}

std::vector<double> ReportColumns::widths(const Table &table, double textWidth)
{
    std::vector<double> weights = table.columnWidths;
    // Example: widths {2, 1} on four columns become {2, 1, 1, 1}, and on a text width of 100 they
    // give 40, 20, 20, 20.
    weights.resize(static_cast<size_t>(count(table)), weights.empty() ? 1.0 : weights.back());
    double total = 0;
    for (double weight : weights)
        total += weight;
    for (double &weight : weights)
        weight = total > 0 ? textWidth * weight / total : 0;
    return weights;
}

bool ReportColumns::isCaption(const std::vector<Cell> &row, int columns)
{
    return row.size() == 1 && columns > 1 && row.front().colspan >= columns;
}
