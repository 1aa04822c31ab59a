/*
 * Locates a start tag in a seekable QIODevice by reading 64 KiB blocks on demand. lastStartTag
 * searches backward from a byte offset for '<name' followed by a name-ending character. placeOf
 * then counts newlines from the start of the input up to that byte, and decodes the bytes of the
 * last line to get the column in characters. The name is encoded, and the line decoded, as
 * windows-1251 or UTF-8 according to the constructor's encoding.
 */
#include "XmlTagPlace.h"

#include "app/Cp1251.h"

namespace {
constexpr qint64 kBlock = 64 * 1024;

// What may follow an element's name in its start tag.
bool endsName(char c)
{
    // Requiring one of these characters after '<name' keeps a search for <a from matching <ab.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '>' || c == '/';
}

QByteArray readAt(QIODevice &input, qint64 from, qint64 length)
{
    return input.seek(from) ? input.read(length) : QByteArray();
}
}

XmlTagPlace::XmlTagPlace(QIODevice &input, const QByteArray &encoding)
    : m_input(input), m_windows1251(encoding.compare("windows-1251", Qt::CaseInsensitive) == 0)
{
}

std::optional<XmlTagPlace::Place> XmlTagPlace::startTagBefore(const QString &element, qint64 offset) const
{
    if (element.isEmpty() || offset <= 0)
        return std::nullopt;
    const qint64 position = lastStartTag('<' + encoded(element), offset);
    if (position < 0)
        return std::nullopt;
    return placeOf(position);
}

qint64 XmlTagPlace::lastStartTag(const QByteArray &tag, qint64 end) const
{
    // Blocks overlap by the tag's length with the character after it, so no tag is cut in two.
    const qint64 overlap = tag.size() + 1;
    // Example: with end 100000, the bytes 34464..100000 are read first, and the next block ends at
    // 34464 plus the overlap.
    for (qint64 blockEnd = end; blockEnd > 0;) {
        const qint64 from = std::max<qint64>(0, blockEnd - kBlock);
        const QByteArray block = readAt(m_input, from, std::min(blockEnd + 1, m_input.size()) - from);
        for (qsizetype at = block.lastIndexOf(tag, blockEnd - from - 1); at >= 0; at = block.lastIndexOf(tag, at - 1)) {
            if (at + tag.size() < block.size() && endsName(block.at(at + tag.size())))
                return from + at;
            if (at == 0)
                break;
        }
        if (from == 0)
            break;
        blockEnd = from + overlap;
    }
    return -1;
}

XmlTagPlace::Place XmlTagPlace::placeOf(qint64 position) const
{
    Place place{1, 0};
    qint64 lineStart = 0;
    for (qint64 from = 0; from < position; from += kBlock) {
        const QByteArray block = readAt(m_input, from, std::min(kBlock, position - from));
        for (qsizetype at = block.indexOf('\n'); at >= 0; at = block.indexOf('\n', at + 1)) {
            ++place.line;
            lineStart = from + at + 1;
        }
        if (block.isEmpty())
            break;
    }
    // Columns start at 1. Example: in UTF-8, a tag after two Cyrillic letters (four bytes) is at
    // column 3, not 5.
    place.column = static_cast<int>(decoded(readAt(m_input, lineStart, position - lineStart)).size()) + 1;
    return place;
}

QByteArray XmlTagPlace::encoded(const QString &text) const
{
    return m_windows1251 ? Cp1251::encode(text) : text.toUtf8();
}

QString XmlTagPlace::decoded(const QByteArray &bytes) const
{
    return m_windows1251 ? Cp1251::decode(bytes) : QString::fromUtf8(bytes);
}
