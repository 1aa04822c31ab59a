#include "ReportPainter.h"

#include "GlyphRunCache.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <tuple>

// The painter's coordinates are scaled to the layout's units, which would scale the fonts a second
// time: their point sizes are taken down by the same factor.
std::vector<QFont> ReportPainter::deviceFonts(const ReportPages &pages, double deviceDpi)
{
    const double fontScale = ReportPages::unitsPerInch / deviceDpi;
    std::vector<QFont> fonts = pages.fonts;
    for (QFont &font : fonts)
        font.setPointSizeF(font.pointSizeF() * fontScale);
    return fonts;
}

namespace {

// A straight piece of a table ruling: its place across the ruling's direction, and its extent along it.
struct Segment
{
    double across;
    double from;
    double to;
};

// Segments on one ruling that meet or overlap become one line; the same places are inked.
void appendJoined(std::vector<Segment> segments, bool vertical, std::vector<QLineF> &lines)
{
    std::sort(segments.begin(), segments.end(), [](const Segment &a, const Segment &b) {
        return std::tie(a.across, a.from) < std::tie(b.across, b.from);
    });
    for (size_t i = 0; i < segments.size();) {
        Segment joined = segments[i];
        for (++i; i < segments.size() && segments[i].across == joined.across && segments[i].from <= joined.to; ++i)
            joined.to = std::max(joined.to, segments[i].to);
        lines.push_back(vertical ? QLineF(joined.across, joined.from, joined.across, joined.to)
                                 : QLineF(joined.from, joined.across, joined.to, joined.across));
    }
}

// Table borders come as the four sides of every row: the sides of a column's cells run on from row
// to row and a row's top is the bottom of the row above. Each ruling is drawn as one line, which a
// PDF holds in a fraction of the bytes.
std::vector<QLineF> joinedLines(const std::vector<QLineF> &lines)
{
    std::vector<QLineF> joined;
    std::vector<Segment> vertical, horizontal;
    for (const QLineF &line : lines) {
        if (line.x1() == line.x2())
            vertical.push_back({line.x1(), std::min(line.y1(), line.y2()), std::max(line.y1(), line.y2())});
        else if (line.y1() == line.y2())
            horizontal.push_back({line.y1(), std::min(line.x1(), line.x2()), std::max(line.x1(), line.x2())});
        else
            joined.push_back(line);
    }
    appendJoined(std::move(vertical), true, joined);
    appendJoined(std::move(horizontal), false, joined);
    return joined;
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
    const std::vector<QLineF> lines = joinedLines(page.lines);
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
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
