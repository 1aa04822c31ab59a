/*
 * Makes the fonts of report pages and measures text with them on a 1×1 monochrome image whose
 * resolution is set to the pages' units per inch, so metrics come out in page units. font() finds
 * or creates a font, and each new font grows the styles, metrics and width caches in step, so one
 * index reaches all three. width() measures each text once per font and caches it.
 * widthAtLineEnd() builds on width().
 */
#include "TextMeasurer.h"

namespace {
const QString fontFamily = QStringLiteral("DejaVu Sans");
}

TextMeasurer::TextMeasurer(ReportPages &pages) : m_pages(pages), m_device(1, 1, QImage::Format_Mono)
{
    // Dots per meter is units per inch over 0.0254 m, rounded: at 96 units per inch, 96 / 0.0254 =
    // 3779.5…, which is 3780.
    const int dotsPerMeter = qRound(ReportPages::unitsPerInch / 0.0254);
    m_device.setDotsPerMeterX(dotsPerMeter);
    m_device.setDotsPerMeterY(dotsPerMeter);
}

int TextMeasurer::font(double size, bool bold, bool italic)
{
    // A plain scan with exact comparison of sizes: 10.0 and 10.0001 make two fonts.
    for (size_t i = 0; i < m_styles.size(); ++i) {
        const FontStyle &known = m_styles[i];
        if (known.size == size && known.bold == bold && known.italic == italic)
            return static_cast<int>(i);
    }
    QFont font(fontFamily);
    font.setPointSizeF(size);
    font.setBold(bold);
    font.setItalic(italic);
    // Unhinted glyphs keep measured widths proportional to the size instead of fitted to the
    // device's pixel grid.
    font.setHintingPreference(QFont::PreferNoHinting);
    // These four pushes keep the vectors the same length; the returned index is the position of
    // the new entry in each of them.
    m_pages.fonts.push_back(font);
    m_metrics.emplace_back(font, &m_device);
    m_styles.push_back({size, bold, italic});
    m_widths.emplace_back();
    return static_cast<int>(m_styles.size()) - 1;
}

double TextMeasurer::width(int font, const QString &text)
{
    // The font must be an index returned by font(); it is not range-checked.
    auto &cache = m_widths[static_cast<size_t>(font)];
    if (const auto it = cache.constFind(text); it != cache.cend())
        return *it;
    const double width = m_metrics[static_cast<size_t>(font)].horizontalAdvance(text);
    cache.insert(text, width);
    return width;
}

double TextMeasurer::widthAtLineEnd(int font, const TextPieces::Piece &piece)
{
    double result = width(font, TextPieces::withoutTrailingBlanks(piece.text));
    // A soft hyphen shows only where the line ends there, so only then is a hyphen's width added.
    if (piece.breakAfter == TextPieces::BreakAfter::SoftHyphen)
        result += width(font, QStringLiteral("-"));
    return result;
}
