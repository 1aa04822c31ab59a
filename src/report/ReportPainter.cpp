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
}

void ReportPainter::paintPage(QPainter &painter, const ReportPages &pages, int pageIndex, GlyphRunCache &glyphs)
{
    const ReportPages::Page &page = pages.pages[static_cast<size_t>(pageIndex)];
    painter.setPen(QPen(Qt::black, 0.6));
    painter.drawLines(page.lines.data(), static_cast<int>(page.lines.size()));
    for (const ReportPages::Text &text : page.texts) {
        for (const QGlyphRun &run : glyphs.runs(text.font, text.text))
            painter.drawGlyphRun(text.baseline, run);
    }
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
