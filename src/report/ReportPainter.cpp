#include "ReportPainter.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

void ReportPainter::paintPage(QPainter &painter, const ReportPages &pages, int pageIndex, double deviceDpi)
{
    // The painter's coordinates are scaled to the layout's units, which would scale the fonts a
    // second time: their point sizes are taken down by the same factor.
    const double fontScale = ReportPages::unitsPerInch / deviceDpi;
    std::vector<QFont> fonts = pages.fonts;
    for (QFont &font : fonts)
        font.setPointSizeF(font.pointSizeF() * fontScale);
    const ReportPages::Page &page = pages.pages[static_cast<size_t>(pageIndex)];
    painter.setPen(QPen(Qt::black, 0.6));
    painter.drawLines(page.lines.data(), static_cast<int>(page.lines.size()));
    int currentFont = -1;
    for (const ReportPages::Text &text : page.texts) {
        if (text.font != currentFont) {
            painter.setFont(fonts[static_cast<size_t>(text.font)]);
            currentFont = text.font;
        }
        painter.drawText(text.baseline, text.text);
    }
}

bool ReportPainter::print(const ReportPages &pages, QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double dpi = device.logicalDpiX();
    const double scale = dpi / ReportPages::unitsPerInch;
    for (int i = 0; i < static_cast<int>(pages.pages.size()); ++i) {
        if (i > 0)
            device.newPage();
        painter.save();
        painter.scale(scale, scale);
        paintPage(painter, pages, i, dpi);
        painter.restore();
    }
    return painter.end();
}
