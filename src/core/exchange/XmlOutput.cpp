/*
 * Writes XML into a byte buffer as windows-1251 and hands the buffer to the device only at line
 * ends and at finish, once it holds at least kChunk bytes. The tag methods append markup directly.
 * Names go through appendName, which caches their encoded bytes. Values go through appendValue,
 * which copies runs of directly encodable characters and sends every other character to
 * appendCodePoint to be escaped, turned into a reference or dropped. Calls must come in document
 * order: openStartTag, its attribute calls, then closeStartTag or closeEmptyTag. A failed write
 * sets m_failed, which finish reports.
 */
#include "XmlOutput.h"

#include "app/Cp1251.h"

#include <array>

namespace {
// Bytes gathered before they go to the device.
constexpr qsizetype kChunk = 256 * 1024;

// windows-1251 byte of every UTF-16 unit from 0x80 on; 0 where the code page has none.
const std::array<char, 0x10000> &codePageBytes()
{
    // Built once, on first use. The index is the UTF-16 unit and the value is its byte. Entries
    // below 0x80 stay 0 because callers copy ASCII themselves. Surrogate units are skipped because
    // a lone surrogate has no single character to encode.
    static const auto table = [] {
        std::array<char, 0x10000> t{};
        for (char32_t u = 0x80; u < 0x10000; ++u) {
            const QChar ch(static_cast<char16_t>(u));
            if (!ch.isSurrogate() && Cp1251::canEncode(ch))
                t[u] = Cp1251::encode(QString(ch)).at(0);
        }
        return t;
    }();
    return table;
}

// Follows the XML 1.0 Char rule: among controls only tab, LF and CR are allowed; from 0x20 up,
// surrogates, U+FFFE and U+FFFF are excluded, and so is anything past U+10FFFF.
bool allowedInXml(char32_t code)
{
    if (code < 0x20)
        return code == u'\t' || code == u'\n' || code == u'\r';
    if (code >= 0xD800 && code <= 0xDFFF)
        return false; // an unpaired surrogate
    return code != 0xFFFE && code != 0xFFFF && code <= 0x10FFFF;
}
}

XmlOutput::XmlOutput(QIODevice &device) : m_device(device)
{
    // The buffer can pass kChunk before the next line end triggers a flush, so twice the chunk is
    // reserved up front.
    m_bytes.reserve(2 * kChunk);
}

bool XmlOutput::finish()
{
    flush();
    return !m_failed;
}

void XmlOutput::flush()
{
    // A short write counts as a failure. After a failure nothing more is written, but the buffer
    // is still emptied, so memory does not keep growing.
    if (!m_failed && !m_bytes.isEmpty() && m_device.write(m_bytes) != m_bytes.size())
        m_failed = true;
    m_bytes.resize(0);
}

void XmlOutput::declaration()
{
    // The declared encoding matches the bytes that codePageBytes produces.
    m_bytes.append("<?xml version=\"1.0\" encoding=\"windows-1251\"?>");
    lineEnd();
}

void XmlOutput::openStartTag(QStringView name)
{
    m_bytes.append('<');
    appendName(name);
}

void XmlOutput::attribute(QStringView name, const QString &value)
{
    m_bytes.append(' ');
    appendName(name);
    m_bytes.append("=\"");
    appendValue(value, Context::Attribute);
    m_bytes.append('"');
}

void XmlOutput::closeStartTag(bool withLineEnd)
{
    m_bytes.append('>');
    if (withLineEnd)
        lineEnd();
}

void XmlOutput::closeEmptyTag(bool withLineEnd)
{
    m_bytes.append("/>");
    if (withLineEnd)
        lineEnd();
}

void XmlOutput::endTag(QStringView name)
{
    m_bytes.append("</");
    appendName(name);
    m_bytes.append('>');
    lineEnd();
}

void XmlOutput::simpleElement(QStringView name, const QString &text, Quotes quotes)
{
    m_bytes.append('<');
    appendName(name);
    m_bytes.append('>');
    // Bare maps to Context::Text, which leaves '"' as it is; Escaped writes it as "&quot;".
    appendValue(text, quotes == Quotes::Bare ? Context::Text : Context::TextQuotesEscaped);
    m_bytes.append("</");
    appendName(name);
    m_bytes.append('>');
    lineEnd();
}

void XmlOutput::appendName(QStringView name)
{
    // Names are the format's own literals, all within the code page and written over and over:
    // each is encoded once, found again by the address of its text (and checked, should another
    // name ever come from the same address).
    auto cached = m_names.constFind(name.data());
    // The pointer is only a fast key. The text is compared as well, because a different name, such
    // as a temporary's, could later sit at the same address; on a mismatch the entry is re-encoded
    // and replaced.
    if (cached == m_names.cend() || cached->first != name) {
        const auto &table = codePageBytes();
        QByteArray encoded;
        for (QChar ch : name)
            encoded.append(ch.unicode() < 0x80 ? static_cast<char>(ch.unicode()) : table[ch.unicode()]);
        cached = m_names.insert(name.data(), {name.toString(), encoded});
    }
    m_bytes.append(cached->second);
}

void XmlOutput::appendValue(const QString &value, Context context)
{
    const auto &table = codePageBytes();
    const qsizetype size = value.size();
    for (qsizetype i = 0; i < size;) {
        // Runs of characters written as single bytes go straight into the buffer.
        const qsizetype start = m_bytes.size();
        // The buffer is grown by the most this run can need, one byte per remaining unit, and
        // written through a raw pointer; it is then trimmed to the bytes actually written. For
        // "Аб&c": it grows by 4, gets 2 bytes and is trimmed at '&'; then "&amp;" is appended, and
        // the next pass grows it by 1 for "c".
        m_bytes.resize(start + size - i);
        char *out = m_bytes.data() + start;
        char16_t unit = 0;
        for (; i < size; ++i) {
            unit = value.at(i).unicode();
            // Controls below 0x20 and the four markup characters leave the fast path so that
            // appendCodePoint can decide how to write them.
            if (unit >= 0x20 && unit < 0x80 && unit != u'&' && unit != u'<' && unit != u'>' && unit != u'"')
                *out++ = static_cast<char>(unit);
            else if (unit >= 0x80 && table[unit] != 0)
                *out++ = table[unit];
            else
                break;
        }
        m_bytes.resize(out - m_bytes.constData());
        // The whole value was copied in this run.
        if (i == size)
            break;
        // A valid surrogate pair becomes one code point, which the code page cannot hold, so it is
        // written as a reference. An unpaired surrogate goes on alone and is dropped by
        // allowedInXml.
        if (QChar::isHighSurrogate(unit) && i + 1 < size && value.at(i + 1).isLowSurrogate()) {
            appendCodePoint(QChar::surrogateToUcs4(unit, value.at(i + 1).unicode()), context);
            i += 2;
        } else {
            appendCodePoint(unit, context);
            ++i;
        }
    }
}

void XmlOutput::appendCodePoint(char32_t code, Context context)
{
    switch (code) {
    case u'&': m_bytes.append("&amp;"); return;
    case u'<': m_bytes.append("&lt;"); return;
    case u'>': m_bytes.append("&gt;"); return;
    case u'"':
        // Only plain element text keeps a double quote bare.
        m_bytes.append(context == Context::Text ? "\"" : "&quot;");
        return;
    // CR is always written as a reference, because a reader turns a literal CR or CR LF into LF.
    case u'\r':
        appendReference(code);
        return;
    case u'\t':
    case u'\n':
        // Readers normalise a literal tab or LF in an attribute value to a space, so inside
        // attributes they are written as references; in text they are kept as they are.
        if (context == Context::Attribute)
            appendReference(code);
        else
            m_bytes.append(static_cast<char>(code));
        return;
    default:
        // Characters the code page lacks become decimal references, for example U+1F600 becomes
        // "&#128512;". Characters XML forbids are written as nothing.
        if (allowedInXml(code))
            appendReference(code);
    }
}

void XmlOutput::appendReference(char32_t code)
{
    m_bytes.append("&#").append(QByteArray::number(static_cast<uint>(code))).append(';');
}

void XmlOutput::lineEnd()
{
    m_bytes.append("\r\n");
    // The buffer is flushed only at line ends, so each chunk ends after CR LF. One long line can
    // push the buffer well past kChunk.
    if (m_bytes.size() >= kChunk)
        flush();
}
