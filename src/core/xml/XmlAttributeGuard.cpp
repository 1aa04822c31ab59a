#include "XmlAttributeGuard.h"

#include <algorithm>
#include <cstring>

bool XmlAttributeGuard::pass(const char *bytes, qint64 size)
{
    const char *end = bytes + size;
    for (const char *at = bytes; at < end && !m_refused;) {
        at = skipPlain(at, end);
        if (at < end)
            step(*at++);
    }
    return !m_refused;
}

// Text and quoted values are crossed in one search for the byte that ends them, counting the lines
// on the way; inside a tag only a quote, an equals sign, the tag's end and a line break change
// anything, so the names between them are passed over without a step for each byte.
const char *XmlAttributeGuard::skipPlain(const char *from, const char *end)
{
    char stop = 0;
    if (m_state == State::Text)
        stop = '<';
    else if (m_state == State::Quoted)
        stop = m_quote;
    else if (m_state == State::Tag || m_state == State::EndTag)
        return skipInTag(from, end);
    else
        return from;
    const void *found = std::memchr(from, stop, static_cast<size_t>(end - from));
    const char *to = found ? static_cast<const char *>(found) : end;
    m_line += static_cast<int>(std::count(from, to, '\n'));
    return to;
}

const char *XmlAttributeGuard::skipInTag(const char *from, const char *end) const
{
    const bool endTag = m_state == State::EndTag;
    for (const char *at = from; at < end; ++at) {
        const char byte = *at;
        if (byte == '>' || byte == '\n' || (!endTag && (byte == '"' || byte == '\'' || byte == '=')))
            return at;
    }
    return end;
}

void XmlAttributeGuard::step(char byte)
{
    if (byte == '\n')
        ++m_line;
    switch (m_state) {
    case State::Text:
        m_state = State::Open;
        m_tagLine = m_line;
        break;
    case State::Open:
        m_state = byte == '!' ? State::Bang : byte == '?' ? State::Instruction : byte == '/' ? State::EndTag : State::Tag;
        m_attributes = 0;
        m_closers = 0;
        break;
    case State::Bang: m_state = byte == '-' ? State::BangDash : byte == '[' ? State::CData : State::Declaration; break;
    case State::BangDash: m_state = byte == '-' ? State::Comment : State::Declaration; break;
    case State::Comment:
    case State::CData:
    case State::Instruction: {
        const char closer = m_state == State::Comment ? '-' : m_state == State::CData ? ']' : '?';
        if (byte == '>' && m_closers >= (m_state == State::Instruction ? 1 : 2))
            m_state = State::Text;
        m_closers = byte == closer ? m_closers + 1 : 0;
        break;
    }
    case State::Declaration:
    case State::Tag:
        if (byte == '"' || byte == '\'') {
            m_afterQuote = m_state;
            m_quote = byte;
            m_state = State::Quoted;
        } else if (byte == '>') {
            m_state = State::Text;
        } else if (byte == '=' && m_state == State::Tag && ++m_attributes > kMaxAttributes) {
            m_refused = true;
        }
        break;
    case State::Quoted: m_state = m_afterQuote; break; // the closing quote
    case State::EndTag:
        if (byte == '>')
            m_state = State::Text;
        break;
    }
}
