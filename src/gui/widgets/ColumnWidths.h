#pragma once

#include <QString>
#include <map>

class QTableView;
class QWidget;

// The program's tables give their column widths in pixels of a small 8-point font, in which a date
// just fits a 57-pixel column. With the desktop's font the widths grow in proportion, so that
// dates, insurance numbers and titles keep their room; a column with a one-line title is never
// narrower than its title.
namespace ColumnWidths {
// A written date, the text the widths of the small font are measured by.
inline QString dateSample()
{
    return QStringLiteral("00.00.0000");
}
// The factor of the view's font over the small font (never below 1).
double scale(const QWidget &view);
// Every column of the view's model from its width in the small font (`fallback` for columns not
// in `widths`; 0: the width the view gives it), and at least as wide as its title.
void apply(QTableView &view, const std::map<int, int> &widths, int fallback = 0);
// Widens the column, when needed, so that the sample (the widest text it holds, such as a written
// insurance number) shows whole in the view's font.
void fitSample(QTableView &view, int column, const QString &sample);
}
