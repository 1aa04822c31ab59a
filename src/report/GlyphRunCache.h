#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>
#include <vector>

class QPaintDevice;

// Report texts shaped once for each font and string. A named list repeats the same codes, dates,
// professions and bases thousands of times; drawing the shaped glyphs spares the painter shaping
// the same string again on every call, which was much of the time of writing a PDF.
class GlyphRunCache
{
public:
    // The fonts as they are set on a painter of the device.
    GlyphRunCache(std::vector<QFont> fonts, const QPaintDevice *device);

    // The glyphs of the text in the font, placed from a baseline starting at (0, 0) exactly as
    // QPainter::drawText places them (more than one run when a fallback font supplies characters).
    const QList<QGlyphRun> &runs(int font, const QString &text);

private:
    QList<QGlyphRun> shape(const QFont &font, const QString &text) const;

    std::vector<QFont> m_fonts;
    const QPaintDevice *m_device;
    std::vector<QHash<QString, QList<QGlyphRun>>> m_runs; // one table for each font
};
