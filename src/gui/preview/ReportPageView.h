#pragma once

#include "ReportPages.h"

#include <QAbstractScrollArea>
#include <QPageLayout>
#include <memory>

class GlyphRunCache;

// The laid-out pages of a report one below the other, as they will print. Only the pages in view
// are painted, when they come into view: a named list of hundreds of pages opens at once.
// Zoom follows the width of the window or the whole page until the user zooms himself.
// Keys: PgUp/PgDn and the arrows scroll, Home/Ctrl+Home go to the first page, End/Ctrl+End to the
// last, Ctrl+Plus and Ctrl+Minus zoom.
class ReportPageView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit ReportPageView(QWidget *parent = nullptr);
    ~ReportPageView() override;

    void setPages(ReportPages pages, const QPageLayout &pageLayout);
    const ReportPages &pages() const { return m_pages; }

    int pageCount() const { return static_cast<int>(m_pages.pages.size()); }
    // The page at the top of the view, from 1; 0 when there are no pages.
    int currentPage() const { return m_current; }
    // Scrolls the page (from 1, kept within the pages) to the top of the view.
    void setCurrentPage(int page);
    QPageLayout::Orientation orientation() const { return m_pageLayout.orientation(); }

    // On-screen pixels per layout unit (1/96 inch).
    double zoom() const { return m_zoom; }
    void zoomIn();
    void zoomOut();
    void fitToWidth();
    void fitInView();

signals:
    void currentPageChanged(int page);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class Fit { Width, Page, None };

    QSizeF pageSize() const; // in layout units
    int pageStep() const;    // a page and the gap below it, in pixels
    int pageTop(int index) const;
    void setZoom(double zoom, Fit fit);
    void applyFit();
    void updateScrollBars();
    void takeCurrentFromScroll();

    ReportPages m_pages;
    QPageLayout m_pageLayout;
    std::unique_ptr<GlyphRunCache> m_glyphs;
    double m_zoom = 1.0;
    Fit m_fit = Fit::Width;
    int m_current = 0;
    bool m_scrollingToPage = false;
};
