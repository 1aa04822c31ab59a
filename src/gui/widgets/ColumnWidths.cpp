/*
 * Scales table column widths given for a small font by the ratio of a measured date's width in the
 * view's font, and widens single columns to fit sample texts.
 */
#include "widgets/ColumnWidths.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>

namespace {
constexpr double smallFontDateWidth = 57.0;
constexpr int cellPadding = 8;
}

double ColumnWidths::scale(const QWidget &view)
{
    // Example: if the date sample measures 77 px in the view's font, dateWidth is 85 and the
    // factor is 85/57 ≈ 1.49, so a 40-pixel width becomes 60.
    const int dateWidth = view.fontMetrics().horizontalAdvance(dateSample()) + cellPadding;
    // The factor never drops below 1, so a font smaller than the reference keeps the widths as
    // given.
    return qMax(1.0, dateWidth / smallFontDateWidth);
}

void ColumnWidths::apply(QTableView &view, const std::map<int, int> &widths, int fallback)
{
    if (!view.model())
        return;
    const double factor = scale(view);
    for (int column = 0; column < view.model()->columnCount(); ++column) {
        if (view.isColumnHidden(column))
            continue;
        const auto given = widths.find(column);
        const int smallWidth = given == widths.end() ? fallback : given->second;
        // A width of zero or less keeps the column's current width in the view.
        const int width = smallWidth > 0 ? qRound(smallWidth * factor) : view.columnWidth(column);
        // sectionSizeHint is the width the header needs for the title, so no column ends up
        // narrower than its caption.
        view.setColumnWidth(column, qMax(width, view.horizontalHeader()->sectionSizeHint(column)));
    }
}

void ColumnWidths::fitSample(QTableView &view, int column, const QString &sample)
{
    const int needed = view.fontMetrics().horizontalAdvance(sample) + cellPadding;
    // Only ever widens; a column that is already wide enough keeps its width.
    if (view.columnWidth(column) < needed)
        view.setColumnWidth(column, needed);
}
