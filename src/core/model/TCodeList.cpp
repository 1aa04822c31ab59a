/*
 * Keeps the codes in their order, their comma-joined text and a set of their case-folded keys for
 * contains. A duplicate code has a single key but stays in codes().
 */
#include "TCodeList.h"

TCodeList::TCodeList(const QStringList &codes) : m_codes(codes), m_delimited(codes.join(QLatin1Char(',')))
{
    m_keys.reserve(codes.size());
    for (const QString &code : codes)
        m_keys.insert(foldedText(code));
}
