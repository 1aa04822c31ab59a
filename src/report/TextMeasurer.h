#pragma once

#include "ReportPages.h"
#include "TextPieces.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <vector>

// Fonts and text widths measured as on a 96 dpi page, each text measured once. The fonts it makes
// are added to the pages it lays out.
class TextMeasurer
{
public:
    explicit TextMeasurer(ReportPages &pages);

    // The index of the font of that size and style in the pages' fonts, added when new.
    int font(double size, bool bold, bool italic);
    double width(int font, const QString &text);
    // The width a piece takes when a line ends after it: without its blanks, with the hyphen a
    // soft hyphen then shows.
    double widthAtLineEnd(int font, const TextPieces::Piece &piece);
    double lineHeight(int font) const { return m_metrics[static_cast<size_t>(font)].lineSpacing(); }
    double ascent(int font) const { return m_metrics[static_cast<size_t>(font)].ascent(); }

private:
    struct FontStyle
    {
        double size;
        bool bold;
        bool italic;
    };

    ReportPages &m_pages;
    QImage m_device;
    std::vector<FontStyle> m_styles; // a few fonts: looked through, not hashed
    std::vector<QFontMetricsF> m_metrics;
    std::vector<QHash<QString, double>> m_widths;
};
