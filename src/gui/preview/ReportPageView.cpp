/*
 * Shows report pages one below another in a scroll area, with every position derived from the page
 * size in layout units times m_zoom. pageStep is one scaled page plus the gap, and pageTop(i) is
 * gap + i·pageStep. setPages builds a glyph cache for the pages' fonts at the viewport's DPI, then
 * refits. A zoom change resets the scroll ranges and scrolls the current page back to the top. A
 * scroll made by the user recomputes the current page and emits currentPageChanged, while
 * m_scrollingToPage marks scrolls this class makes itself. paintEvent draws only the pages that
 * cross the viewport.
 */
#include "preview/ReportPageView.h"

#include "GlyphRunCache.h"
#include "ReportPainter.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

namespace {
constexpr int gap = 12; // pixels around and between the pages
// Each zoom step multiplies or divides by 1.25, and setZoom keeps the result within 0.1 to 8.
constexpr double zoomStep = 1.25;
constexpr double smallestZoom = 0.1;
constexpr double largestZoom = 8.0;
}

ReportPageView::ReportPageView(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
}

ReportPageView::~ReportPageView() = default;

void ReportPageView::setPages(ReportPages pages, const QPageLayout &pageLayout)
{
    m_pages = std::move(pages);
    m_pageLayout = pageLayout;
    // Rebuilt for each new set of pages. Until one exists, paintEvent draws nothing.
    m_glyphs =
        std::make_unique<GlyphRunCache>(ReportPainter::deviceFonts(m_pages, viewport()->logicalDpiY()), viewport());
    applyFit();
    // Keeps the page number in use when the new pages still contain it. setCurrentPage bounds it
    // again, giving 0 when there are no pages.
    setCurrentPage(qBound(1, m_current, pageCount()));
    viewport()->update();
}

QSizeF ReportPageView::pageSize() const
{
    // Using units-per-inch as the resolution makes fullRectPixels return the whole paper in layout
    // units.
    return m_pageLayout.fullRectPixels(static_cast<int>(ReportPages::unitsPerInch)).size();
}

int ReportPageView::pageStep() const
{
    // Example: a page 1123 units high at zoom 0.5 takes qRound(561.5) = 562 pixels, plus 12, so a
    // step of 574.
    return qRound(pageSize().height() * m_zoom) + gap;
}

int ReportPageView::pageTop(int index) const
{
    return gap + index * pageStep();
}

void ReportPageView::setCurrentPage(int page)
{
    // With pages, any request below 1, such as Previous on page 1, becomes page 1.
    page = qBound(pageCount() > 0 ? 1 : 0, page, pageCount());
    if (page > 0) {
        // The scroll bar clamps the value at its maximum, so the last pages may not reach the top.
        // Deriving the page back from the scroll position would then name an earlier page than the
        // one asked for.
        m_scrollingToPage = true;
        // Minus the gap puts the gap above the page at the top edge, so page 1 gives value 0.
        verticalScrollBar()->setValue(pageTop(page - 1) - gap);
        m_scrollingToPage = false;
    }
    if (page != m_current) {
        m_current = page;
        emit currentPageChanged(page);
    }
}

void ReportPageView::zoomIn()
{
    // A zoom set by hand ends fitting, so later resizes no longer change it.
    setZoom(m_zoom * zoomStep, Fit::None);
}

void ReportPageView::zoomOut()
{
    setZoom(m_zoom / zoomStep, Fit::None);
}

void ReportPageView::fitToWidth()
{
    m_fit = Fit::Width;
    applyFit();
}

void ReportPageView::fitInView()
{
    m_fit = Fit::Page;
    applyFit();
}

void ReportPageView::setZoom(double zoom, Fit fit)
{
    m_fit = fit;
    // The page is read before m_zoom changes, because afterwards its scroll position is computed
    // with the new step.
    const int page = m_current;
    m_zoom = qBound(smallestZoom, zoom, largestZoom);
    updateScrollBars();
    // The page shown stays in view.
    if (page > 0)
        setCurrentPage(page);
    viewport()->update();
}

void ReportPageView::applyFit()
{
    const QSizeF page = pageSize();
    // Without a fit, or before any page layout is known, only the scroll ranges follow the new
    // size.
    if (m_fit == Fit::None || page.isEmpty()) {
        updateScrollBars();
        return;
    }
    // Example: a viewport 800 wide and a page 794 units wide give (800 − 24) / 794 ≈ 0.977.
    // Whole-page fit takes the smaller of the two ratios so both dimensions fit.
    const double byWidth = (viewport()->width() - 2 * gap) / page.width();
    const double byHeight = (viewport()->height() - 2 * gap) / page.height();
    setZoom(m_fit == Fit::Width ? byWidth : std::min(byWidth, byHeight), m_fit);
}

void ReportPageView::updateScrollBars()
{
    const QSize page = (pageSize() * m_zoom).toSize();
    // One gap on top, then each page with its gap below. The range ends where the last screen
    // shows the content's bottom and never goes below 0.
    const int contentHeight = gap + pageCount() * pageStep();
    const int contentWidth = page.width() + 2 * gap;
    verticalScrollBar()->setRange(0, std::max(0, contentHeight - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(std::max(1, viewport()->height() / 10));
    horizontalScrollBar()->setRange(0, std::max(0, contentWidth - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(std::max(1, viewport()->width() / 10));
}

void ReportPageView::paintEvent(QPaintEvent *)
{
    if (pageCount() == 0 || !m_glyphs)
        return;
    QPainter painter(viewport());
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QSize page = (pageSize() * m_zoom).toSize();
    // A narrower page is centred, and a wider one starts after the gap. Both shift left by the
    // horizontal scroll.
    const int left = std::max(gap, (viewport()->width() - page.width()) / 2) - horizontalScrollBar()->value();
    const int scrolled = verticalScrollBar()->value();
    // Example: scrolled 1200 with step 574 gives (1188) / 574 = 2. Page index 1 ends at 586 + 562
    // = 1148, above the view, so painting starts at index 2.
    const int first = std::max(0, (scrolled - gap) / pageStep());
    for (int index = first; index < pageCount(); ++index) {
        const int top = pageTop(index) - scrolled;
        if (top > viewport()->height())
            break;
        const QRect paper(QPoint(left, top), page);
        painter.fillRect(paper, Qt::white);
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(paper.adjusted(0, 0, -1, -1));
        painter.save();
        painter.translate(paper.topLeft());
        // The page is drawn in layout units from its own corner. save/restore returns the painter
        // to pixels for the next page.
        painter.scale(m_zoom, m_zoom);
        ReportPainter::paintPage(painter, m_pages, index, *m_glyphs);
        painter.restore();
    }
}

void ReportPageView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Keeps a width or page fit matching the window as it is resized.
    applyFit();
}

void ReportPageView::scrollContentsBy(int, int)
{
    if (!m_scrollingToPage)
        takeCurrentFromScroll();
    viewport()->update();
}

// The page whose lower part is at the top of the view.
void ReportPageView::takeCurrentFromScroll()
{
    if (pageCount() == 0)
        return;
    // Example: value 600 with step 574 gives page 2. The value is capped at the page count.
    const int page = std::min(pageCount(), verticalScrollBar()->value() / pageStep() + 1);
    if (page != m_current) {
        m_current = page;
        emit currentPageChanged(page);
    }
}

void ReportPageView::keyPressEvent(QKeyEvent *event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    // Home and End act whatever the modifiers are.
    case Qt::Key_Home:
        setCurrentPage(1);
        return;
    case Qt::Key_End:
        setCurrentPage(pageCount());
        return;
    case Qt::Key_Plus:
    // Equal is accepted too, since plus is usually typed on the same key.
    case Qt::Key_Equal:
        if (control) {
            zoomIn();
            return;
        }
        break;
    case Qt::Key_Minus:
        if (control) {
            zoomOut();
            return;
        }
        break;
    default:
        break;
    }
    // Unhandled keys, including the arrows and PgUp/PgDn, scroll through the base class.
    QAbstractScrollArea::keyPressEvent(event);
}
