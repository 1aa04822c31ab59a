/*
 * Stores chosen column mappings in the settings file under a SHA-1 digest of the normalized
 * headers, and gives them back for a header row of the same shape.
 */
#include "SheetMappingMemory.h"

#include <QCryptographicHash>

namespace {
const QString kSection = QStringLiteral("SheetColumns");
}

QString SheetMappingMemory::keyOf(const QStringList &headers)
{
    QStringList normalized;
    for (const QString &header : headers)
        normalized << SheetFields::normalized(header);
    // Joining with a tab keeps positions distinct, so the same headers in another order give
    // another key.
    return QString::fromLatin1(QCryptographicHash::hash(normalized.join(QLatin1Char('\t')).toUtf8(), QCryptographicHash::Sha1).toHex());
}

SheetColumnMap SheetMappingMemory::recall(const QStringList &headers) const
{
    const std::optional<QString> remembered = m_ini.read(kSection, keyOf(headers));
    return remembered ? SheetColumnMap::fromText(headers, *remembered) : SheetColumnMap::matched(headers);
}

void SheetMappingMemory::remember(const SheetColumnMap &map) const
{
    m_ini.writeString(kSection, keyOf(map.headers()), map.toText());
}
