/*
 * Splits bytes fed in pieces into lines. Text up to a CR or LF joins whatever partial line earlier
 * pieces left, and the line goes to the sink. The remainder waits for the next piece or for
 * finish().
 */
#include "LineSplitter.h"

#include <algorithm>

void LineSplitter::feed(const QByteArray &piece)
{
    const char *at = piece.constData();
    const char *const end = at + piece.size();
    // A CR that ended the previous piece and an LF that opens this one form a single line end. For
    // example, "a\r" then "\nb" gives "a" and later "b", with no empty line between.
    if (m_pendingCr && at != end && *at == '\n')
        ++at;
    if (at != end)
        m_pendingCr = false;
    while (at != end) {
        const char *lineEnd = std::find_if(at, end, [](char ch) { return ch == '\r' || ch == '\n'; });
        m_pending.append(at, lineEnd - at);
        m_pendingText = true;
        if (lineEnd == end)
            return;
        m_sink(m_pending);
        m_pending.resize(0);
        m_pendingText = false;
        at = lineEnd + 1;
        if (*lineEnd == '\r') {
            if (at == end)
                m_pendingCr = true;
            else if (*at == '\n')
                ++at;
        }
    }
}

void LineSplitter::finish()
{
    if (m_pendingText)
        m_sink(m_pending);
    m_pending.resize(0);
    m_pendingText = false;
    m_pendingCr = false;
}
