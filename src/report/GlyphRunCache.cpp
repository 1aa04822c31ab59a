#include "GlyphRunCache.h"

#include <QTextLayout>

GlyphRunCache::GlyphRunCache(std::vector<QFont> fonts, const QPaintDevice *device)
    : m_fonts(std::move(fonts)), m_device(device), m_runs(m_fonts.size())
{
}

const QList<QGlyphRun> &GlyphRunCache::runs(int font, const QString &text)
{
    auto &known = m_runs[static_cast<size_t>(font)];
    auto it = known.find(text);
    if (it == known.end())
        it = known.insert(text, shape(m_fonts[static_cast<size_t>(font)], text));
    return *it;
}

// One unwrapped line, left to right as the painter draws a string; the layout puts the baseline at
// the line's ascent, which is taken off again.
QList<QGlyphRun> GlyphRunCache::shape(const QFont &font, const QString &text) const
{
    QTextLayout layout(text, font, m_device);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QPointF baseline(line.x(), line.y() + line.ascent());
    QList<QGlyphRun> runs = line.glyphRuns();
    for (QGlyphRun &run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF &position : positions)
            position -= baseline;
        run.setPositions(positions);
    }
    return runs;
}
