/*
 * Compares texts character by character by a weight of each character's upper-case form, then by
 * length. This makes case irrelevant, places Ё between Е and Ж, and puts Latin before Cyrillic by
 * code point.
 */
#include "RussianCollation.h"

namespace RussianCollation {
namespace {
// Twice the upper-case code point, so that Ё (odd weight) falls between Е and Ж.
uint weight(QChar ch)
{
    const char16_t upper = ch.toUpper().unicode();
    if (upper == u'Ё')
        return 2u * u'Е' + 1u;
    return 2u * upper;
}
}

int compare(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const uint wa = weight(a.at(i));
        const uint wb = weight(b.at(i));
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    // When one text is a prefix of the other, the shorter comes first: "АБ" before "АБВ".
    return a.size() < b.size() ? -1 : 1;
}

bool contains(const QStringList &names, const QString &name)
{
    for (const QString &candidate : names) {
        if (compare(candidate, name) == 0)
            return true;
    }
    return false;
}
}
