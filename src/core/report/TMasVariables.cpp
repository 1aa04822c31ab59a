/*
 * Holds a report table's records in the order added and keeps only the first group record for each
 * id. Detail records are stored without any check.
 */
#include "TMasVariables.h"

namespace {
bool hasCaption(const TSetVariables &record)
{
    return !record.text(QStringLiteral("subDivision")).isEmpty();
}

// Keys are compared as the values they hold: the text "12" equals the number 12.
bool sameId(const TSetVariables &a, const TSetVariables &b)
{
    return a.text(QStringLiteral("id")) == b.text(QStringLiteral("id"));
}
}

void TMasVariables::AddSetVariables(TSetVariables record)
{
    // Only a record with a caption scans the records already held; a detail record goes straight
    // to the end.
    if (hasCaption(record)) {
        for (const TSetVariables &existing : m_list) {
            if (hasCaption(existing) && sameId(existing, record))
                return;
        }
    }
    m_list.push_back(std::move(record));
}

QVariant TMasVariables::GetValue(int index, const QString &key) const
{
    return at(index).GetValue(key);
}

void TMasVariables::ResetMas()
{
    m_list.clear();
}
