/*
 * Lays a paragraph out line by line into a TextBox. layout splits each run into pieces. add places
 * each piece on the current line, finishing the line first if needed, and cutWiderThanALine splits
 * a piece that does not fit even on an empty line. place merges consecutive text of the same font,
 * and finishLine aligns the line, sets its baseline by the tallest font and advances the box
 * height. layout moves m_box out, so one object serves one call.
 */
#include "ParagraphLayout.h"

#include "TextMeasurer.h"

using namespace ReportDocument;
using TextPieces::BreakAfter;

namespace {
const QString hyphen = QStringLiteral("-");
}

ParagraphLayout::ParagraphLayout(TextMeasurer &measurer, const Paragraph &paragraph, double width)
    : m_measurer(measurer), m_paragraph(paragraph), m_width(std::max(width, 1.0))
{
}

TextBox ParagraphLayout::layout()
{
    m_defaultFont = m_measurer.font(m_paragraph.fontSize, false, false);
    for (const Run &run : m_paragraph.runs) {
        const int font = m_measurer.font(m_paragraph.fontSize, run.bold, run.italic);
        for (TextPieces::Piece &piece : TextPieces::split(run.text))
            add(std::move(piece), font);
    }
    finishLine();
    return std::move(m_box);
}

void ParagraphLayout::add(TextPieces::Piece piece, int font)
{
    if (piece.breakAfter == BreakAfter::LineBreak) {
        finishLine(true);
        return;
    }
    while (true) {
        // A piece ending at a soft hyphen needs room for the hyphen, should the line end there.
        if (m_x + m_measurer.widthAtLineEnd(font, piece) <= m_width) {
            place(piece.text, font);
            m_lineEndsAtSoftHyphen = piece.breakAfter == BreakAfter::SoftHyphen;
            return;
        }
        // Still too wide on an empty line means the piece is wider than any line and must be cut.
        // Otherwise the line is finished and the piece is tried again on a fresh one.
        if (m_line.empty())
            break;
        finishLine();
    }
    cutWiderThanALine(piece, font);
}

// As much of the piece as fits, at least one character, then the rest on the next lines.
void ParagraphLayout::cutWiderThanALine(TextPieces::Piece &piece, int font)
{
    QString rest = piece.text;
    while (true) {
        // Trailing blanks are not counted, so a final part that fits apart from its spaces stays
        // whole.
        if (m_measurer.width(font, TextPieces::withoutTrailingBlanks(rest)) <= m_width) {
            place(rest, font);
            m_lineEndsAtSoftHyphen = piece.breakAfter == BreakAfter::SoftHyphen;
            return;
        }
        const QString shown = piece.hyphenable ? hyphen : QString();
        qsizetype fit = 1;
        // fit starts at 1, so every line takes at least one character and the loop always
        // progresses, even when one letter is wider than the line.
        while (fit + 1 < rest.size() && m_measurer.width(font, rest.left(fit + 1) + shown) <= m_width)
            ++fit;
        place(rest.left(fit) + shown, font);
        m_lineEndsAtSoftHyphen = false;
        finishLine();
        rest = rest.mid(fit);
    }
}

void ParagraphLayout::place(const QString &text, int font)
{
    const double width = m_measurer.width(font, text);
    if (!m_line.empty() && m_line.back().font == font)
        m_line.back().text += text, m_line.back().width += width;
    else
        m_line.push_back({text, font, width});
    m_x += width;
}

void ParagraphLayout::finishLine(bool evenWhenEmpty)
{
    // An empty line is dropped unless a line break forces it or no fragment exists yet. A
    // paragraph without text still gets one line's height.
    if (m_line.empty() && !evenWhenEmpty && !m_box.fragments.empty())
        return;
    // The hyphen is shown only when the line actually ends at the soft hyphen.
    if (m_lineEndsAtSoftHyphen && !m_line.empty()) {
        Placed &last = m_line.back();
        last.text += hyphen;
        last.width += m_measurer.width(last.font, hyphen);
    }
    int tallest = m_defaultFont;
    double lineWidth = 0;
    for (const Placed &placed : m_line) {
        if (m_measurer.lineHeight(placed.font) > m_measurer.lineHeight(tallest))
            tallest = placed.font;
        lineWidth += placed.width;
    }
    if (!m_line.empty()) {
        const Placed &last = m_line.back();
        // Trailing blanks of the last item are left out of the width used for centring and right
        // alignment.
        lineWidth -= last.width - m_measurer.width(last.font, TextPieces::withoutTrailingBlanks(last.text));
    }
    double x = 0;
    if (m_paragraph.align == Align::Center)
        x = (m_width - lineWidth) / 2;
    else if (m_paragraph.align == Align::Right)
        x = m_width - lineWidth;
    const double top = m_box.height;
    const double bottom = top + m_measurer.lineHeight(tallest);
    const double baseline = top + m_measurer.ascent(tallest);
    for (const Placed &placed : m_line) {
        // Blank items produce no fragment but still move x.
        if (!placed.text.trimmed().isEmpty())
            m_box.fragments.push_back({{QPointF(x, baseline), placed.text, placed.font}, top, bottom});
        x += placed.width;
    }
    m_box.height = bottom;
    m_line.clear();
    m_lineEndsAtSoftHyphen = false;
    m_x = 0;
}
