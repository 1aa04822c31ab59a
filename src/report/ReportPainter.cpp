#include "ReportPainter.h"

#include "GlyphRunCache.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

namespace {
// The painter's coordinates are scaled to the layout's units, which would scale the fonts a second
// time: their point sizes are taken down by the same factor.
std::vector<QFont> deviceFonts(const ReportPages &pages, double deviceDpi)
{
    const double fontScale = ReportPages::unitsPerInch / deviceDpi;
    std::vector<QFont> fonts = pages.fonts;
    for (QFont &font : fonts)
        font.setPointSizeF(font.pointSizeF() * fontScale);
    return fonts;
}

// Consecutive texts in one font go to the device as one run of glyphs: a PDF then holds one text
// object for them rather than one for every line of every cell, which is far less to write and
// to compress. The glyphs keep their places and their order.
class GlyphBatch
{
public:
    explicit GlyphBatch(QPainter &painter) : m_painter(painter) {}

    void add(const QPointF &baseline, const QGlyphRun &run)
    {
        const QRawFont font = run.rawFont();
        if (font != m_font)
            draw();
        m_font = font;
        m_indexes.append(run.glyphIndexes());
        for (const QPointF &position : run.positions())
            m_positions.append(baseline + position);
    }

    void draw()
    {
        if (m_indexes.isEmpty())
            return;
        QGlyphRun run;
        run.setRawFont(m_font);
        run.setGlyphIndexes(m_indexes);
        run.setPositions(m_positions);
        m_painter.drawGlyphRun(QPointF(), run);
        m_indexes.clear();
        m_positions.clear();
    }

private:
    QPainter &m_painter;
    QRawFont m_font;
    QList<quint32> m_indexes;
    QList<QPointF> m_positions;
};
}

void ReportPainter::paintPage(QPainter &painter, const ReportPages &pages, int pageIndex, GlyphRunCache &glyphs)
{
    const ReportPages::Page &page = pages.pages[static_cast<size_t>(pageIndex)];
    painter.setPen(QPen(Qt::black, 0.6));
    painter.drawLines(page.lines.data(), static_cast<int>(page.lines.size()));
    GlyphBatch batch(painter);
    for (const ReportPages::Text &text : page.texts) {
        for (const QGlyphRun &run : glyphs.runs(text.font, text.text))
            batch.add(text.baseline, run);
    }
    batch.draw();
}

bool ReportPainter::print(const ReportPages &pages, QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double dpi = device.logicalDpiX();
    const double scale = dpi / ReportPages::unitsPerInch;
    GlyphRunCache glyphs(deviceFonts(pages, dpi), &device);
    for (int i = 0; i < static_cast<int>(pages.pages.size()); ++i) {
        if (i > 0)
            device.newPage();
        painter.save();
        painter.scale(scale, scale);
        paintPage(painter, pages, i, glyphs);
        painter.restore();
    }
    return painter.end();
}
