/*
 * Cuts text into the pieces a line may end after. split() cuts at each LF and adds an empty
 * LineBreak piece between lines. LineSplitter then works through one line, taking each run of
 * non-blanks as a token and attaching the blanks after it to that token's last piece. A token
 * holding a digit stays whole. Other tokens are cut after soft hyphens and after hyphens or
 * slashes joining letter runs. All pieces go to one vector that LineSplitter shares by reference.
 */
#include "TextPieces.h"

#include <algorithm>

using namespace TextPieces;

namespace {
// The shortest part on either side of a hyphen or slash at which a word may be cut: "Кол-во" stays whole.
constexpr qsizetype shortestPart = 3;

bool hasDigit(QStringView token)
{
    return std::any_of(token.begin(), token.end(), [](QChar c) { return c.isDigit(); });
}

bool digitsOnly(QStringView token, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < to; ++i) {
        if (!token[i].isDigit())
            return false;
    }
    return true;
}

// "112-233-445", the head of an insurance number written with a blank before its check digits.
bool insuranceNumberHead(QStringView token)
{
    // The token must be exactly 11 characters, with dashes at positions 3 and 7 and digits
    // everywhere else, as in "112-233-445".
    return token.size() == 11 && token[3] == u'-' && token[7] == u'-' && digitsOnly(token, 0, 3)
           && digitsOnly(token, 4, 7) && digitsOnly(token, 8, 11);
}

class LineSplitter
{
public:
    LineSplitter(QStringView line, std::vector<Piece> &pieces) : m_line(line), m_pieces(pieces) {}

    void split()
    {
        qsizetype i = 0;
        while (i < m_line.size()) {
            const qsizetype start = i;
            qsizetype tokenEnd = nextBlank(i);
            i = afterBlanks(tokenEnd);
            // An insurance number keeps its check digits on its line.
            if (insuranceNumberHead(m_line.mid(start, tokenEnd - start)) && i == tokenEnd + 1) {
                const qsizetype checkEnd = nextBlank(i);
                if (checkEnd - i == 2 && digitsOnly(m_line, i, checkEnd)) {
                    tokenEnd = checkEnd;
                    i = afterBlanks(checkEnd);
                }
            }
            // Here blanks is the whole run of spaces after the token, which may be empty only at
            // the line's end.
            addWord(m_line.mid(start, tokenEnd - start), m_line.mid(tokenEnd, i - tokenEnd));
        }
    }

private:
    qsizetype nextBlank(qsizetype i) const
    {
        while (i < m_line.size() && m_line[i] != u' ')
            ++i;
        return i;
    }

    qsizetype afterBlanks(qsizetype i) const
    {
        while (i < m_line.size() && m_line[i] == u' ')
            ++i;
        return i;
    }

    void addPiece(QStringView text, QStringView blanks, BreakAfter breakAfter, bool hyphenable)
    {
        // Soft hyphens that were not taken as cut points are dropped from the printed text. These
        // include one at a cut piece's start, one at the token's end, and any inside a digit
        // token.
        QString printed = withoutSoftHyphens(text.toString());
        printed += blanks;
        m_pieces.push_back({printed, breakAfter, hyphenable});
    }

    void addWord(QStringView token, QStringView blanks)
    {
        // Blanks are empty only when the token reaches the end of the line, which gives End;
        // otherwise the piece is Blank.
        const BreakAfter end = blanks.isEmpty() ? BreakAfter::End : BreakAfter::Blank;
        // A token can be empty only at a line's start, when the line begins with blanks. Those
        // blanks are dropped when there is no earlier piece or the earlier piece is a line break.
        if (token.isEmpty()) {
            if (!m_pieces.empty() && m_pieces.back().breakAfter != BreakAfter::LineBreak)
                m_pieces.back().text += blanks;
            return;
        }
        if (hasDigit(token)) {
            addPiece(token, blanks, end, false);
            return;
        }
        qsizetype from = 0;
        for (qsizetype k = 0; k < token.size(); ++k) {
            if (token[k] == QChar(softHyphen) && k > from && k + 1 < token.size()) {
                addPiece(token.mid(from, k - from), {}, BreakAfter::SoftHyphen, true);
                from = k + 1;
            } else if ((token[k] == u'-' || token[k] == u'/') && k - from >= shortestPart
                       && token.size() - k - 1 >= shortestPart && token[k - 1].isLetter() && token[k + 1].isLetter()) {
                addPiece(token.mid(from, k + 1 - from), {}, BreakAfter::Hyphen, true);
                from = k + 1;
            }
        }
        // The rest of the token, possibly the whole of it, takes the blanks and the End or Blank
        // break.
        addPiece(token.mid(from), blanks, end, true);
    }

    QStringView m_line;
    std::vector<Piece> &m_pieces;
};
}

std::vector<Piece> TextPieces::split(const QString &text)
{
    std::vector<Piece> pieces;
    qsizetype start = 0;
    while (true) {
        const qsizetype end = text.indexOf(u'\n', start);
        // A length of -1 takes the rest of the text. An empty text makes one empty line and no
        // pieces; "a\n" gives "a" (End) and then a LineBreak.
        LineSplitter(QStringView(text).mid(start, end < 0 ? -1 : end - start), pieces).split();
        if (end < 0)
            break;
        // The LineBreak piece has no text and is never hyphenable.
        pieces.push_back({QString(), BreakAfter::LineBreak, false});
        start = end + 1;
    }
    return pieces;
}

QString TextPieces::withoutSoftHyphens(QString text)
{
    return text.remove(QChar(softHyphen));
}

QString TextPieces::withoutTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    // Only U+0020 counts as a blank here, the same as in the splitter.
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}
