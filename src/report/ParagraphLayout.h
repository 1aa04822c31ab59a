#pragma once

#include "TextBox.h"
#include "TextPieces.h"
#include "report/ReportDocument.h"

class TextMeasurer;

// Breaks a paragraph into lines no wider than the width: at the places the text's pieces allow,
// a letters-only piece wider than a whole line cut with a hyphen shown, any other such piece cut
// where the line is full; a line break where the text has one. No text is left out.
class ParagraphLayout
{
public:
    ParagraphLayout(TextMeasurer &measurer, const ReportDocument::Paragraph &paragraph, double width);

    TextBox layout();

private:
    struct Placed
    {
        QString text;
        int font;
        double width;
    };

    void add(TextPieces::Piece piece, int font);
    void cutWiderThanALine(TextPieces::Piece &piece, int font);
    void place(const QString &text, int font);
    void finishLine(bool evenWhenEmpty = false);

    TextMeasurer &m_measurer;
    const ReportDocument::Paragraph &m_paragraph;
    double m_width;
    int m_defaultFont = 0;
    std::vector<Placed> m_line;
    bool m_lineEndsAtSoftHyphen = false;
    double m_x = 0;
    TextBox m_box;
};
