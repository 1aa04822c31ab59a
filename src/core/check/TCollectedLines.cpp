/*
 * Appends each distinct line once, in first-raised order; the set and the list are cleared
 * together.
 */
#include "TCollectedLines.h"

void TCollectedLines::add(const QString &line)
{
    if (m_seen.contains(line))
        return;
    m_seen.insert(line);
    m_lines.append(line);
}

void TCollectedLines::clear()
{
    m_lines.clear();
    m_seen.clear();
}
