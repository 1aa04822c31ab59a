/*
 * Qt layout that places its items in lines, wrapping to a new line when the next item's size hint
 * no longer fits the width. setGeometry and heightForWidth share arrange, which either places the
 * items or only measures them, so the reported height always matches the real placement. replace
 * swaps an existing box-layout row for a flow in the same slot of its parent.
 */
#include "widgets/FlowLayout.h"

#include <QBoxLayout>
#include <QStyle>
#include <QWidget>

FlowLayout::FlowLayout(QWidget *parent) : QLayout(parent) {}

FlowLayout::~FlowLayout()
{
    // The layout owns its layout items, as QLayout expects of addItem; the widgets inside them are
    // not deleted here.
    qDeleteAll(m_items);
}

FlowLayout *FlowLayout::replace(QBoxLayout *row, QBoxLayout *parent)
{
    auto *flow = new FlowLayout;
    flow->setContentsMargins(row->contentsMargins());
    flow->setSpacing(row->spacing());
    // takeAt(0) returns null once the row is empty, which ends the loop; spacers have no widget
    // and are simply deleted.
    while (QLayoutItem *item = row->takeAt(0)) {
        if (QWidget *widget = item->widget())
            flow->addWidget(widget);
        delete item;
    }
    // The index is read before removal so that the flow takes the row's exact slot in the parent.
    const int index = parent->indexOf(row);
    parent->removeItem(row);
    // removeItem does not delete the row, so it is deleted here, its items having already been
    // moved out.
    delete row;
    parent->insertLayout(index, flow);
    return flow;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

int FlowLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // QList::value gives null for an index out of range, which is what QLayout expects of itemAt
    // past the end.
    return m_items.value(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    // No expanding directions: the flow does not ask for more room than its lines need.
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // Measuring with apply false gives the height the lines need at this width; the zero height of
    // the rect plays no part.
    return arrange(QRect(0, 0, width, 0), false);
}

// As narrow as the widest widget: everything else can go to a line of its own.
QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// Everything on one line.
QSize FlowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        // The gap is added only between items, not before the first.
        width += (width > 0 ? gap(Qt::Horizontal) : 0) + item->sizeHint().width();
        height = qMax(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::gap(Qt::Orientation orientation) const
{
    // A negative spacing means none was set, so the parent widget's style spacing is used, or 6
    // pixels when there is no parent widget.
    if (spacing() >= 0)
        return spacing();
    const QWidget *owner = parentWidget();
    return owner ? owner->style()->pixelMetric(orientation == Qt::Horizontal ? QStyle::PM_LayoutHorizontalSpacing
                                                                             : QStyle::PM_LayoutVerticalSpacing,
                                               nullptr, owner)
                 : 6;
}

int FlowLayout::arrange(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int top = area.top();
    int lineWidth = 0;
    int lineHeight = 0;
    QList<QLayoutItem *> line;
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        const int needed = (line.isEmpty() ? 0 : gap(Qt::Horizontal)) + hint.width();
        // A line breaks only once it already holds an item, so an item wider than the area gets a
        // line of its own. Example: width 200, gap 6, items 120 and 90: 120 + 96 = 216 > 200, so
        // 90 starts the next line.
        if (!line.isEmpty() && lineWidth + needed > area.width()) {
            if (apply)
                placeLine(line, area.left(), top, lineHeight);
            top += lineHeight + gap(Qt::Vertical);
            line.clear();
            lineWidth = 0;
            lineHeight = 0;
        }
        lineWidth += line.isEmpty() ? hint.width() : needed;
        lineHeight = qMax(lineHeight, hint.height());
        line.append(item);
    }
    if (apply && !line.isEmpty())
        placeLine(line, area.left(), top, lineHeight);
    const QMargins margins = contentsMargins();
    // The height runs from the area's top to the bottom of the last line, plus the vertical
    // margins. With no visible items, lineHeight stays 0 and only the margins count.
    return top + lineHeight - area.top() + margins.top() + margins.bottom();
}

// Items of one line side by side, each centred in the line's height (a caption beside buttons).
void FlowLayout::placeLine(const QList<QLayoutItem *> &line, int left, int top, int lineHeight) const
{
    int x = left;
    for (QLayoutItem *item : line) {
        const QSize hint = item->sizeHint();
        item->setGeometry(QRect(QPoint(x, top + (lineHeight - hint.height()) / 2), hint));
        x += hint.width() + gap(Qt::Horizontal);
    }
}
