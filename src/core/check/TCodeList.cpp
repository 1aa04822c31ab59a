/*
 * Stores the codes and a case-folded key set for case-insensitive lookup.
 */
#include "TCodeList.h"

TCodeList::TCodeList(const QStringList &codes) : m_codes(codes)
{
    m_keys.reserve(codes.size());
    for (const QString &code : codes)
        m_keys.insert(code.toCaseFolded());
}
