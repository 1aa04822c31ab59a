#pragma once

#include <QString>
#include <vector>

// A text cut at the places where a printed line may end: after the blanks between words, after a
// hyphen or slash joining two longer words ("Слесарь-ремонтник"), at a soft hyphen (U+00AD, shown
// as a hyphen only where the line ends there) and at a line break. A token holding a digit (a code
// such as "23200000-13786", a date, an insurance number with its blank, a number) is never cut.
namespace TextPieces {

enum class BreakAfter { Blank, Hyphen, SoftHyphen, LineBreak, End };

struct Piece
{
    QString text;           // as printed, with its trailing blanks; soft hyphens left out
    BreakAfter breakAfter;  // what ends the piece
    bool hyphenable;        // letters: a piece wider than a whole line is cut with a hyphen shown

    bool operator==(const Piece &) const = default;
};

constexpr char16_t softHyphen = 0x00AD;

std::vector<Piece> split(const QString &text);
// The text with its soft hyphens left out, as it reads when no line ends inside it.
QString withoutSoftHyphens(QString text);
// The text without the blanks at its end, as it stands at the end of a line.
QString withoutTrailingBlanks(const QString &text);
}
