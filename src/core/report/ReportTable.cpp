/*
 * Holds a table's records in the order added, dropping a group record whose non-empty caption
 * repeats the "id" of a captioned record already held.
 */
#include "ReportTable.h"

namespace {
bool hasCaption(const ReportRecord &record)
{
    return !record.text(QStringLiteral("subDivision")).isEmpty();
}

// Keys are compared as the values they hold: the text "12" equals the number 12.
bool sameId(const ReportRecord &a, const ReportRecord &b)
{
    return a.text(QStringLiteral("id")) == b.text(QStringLiteral("id"));
}
}

void ReportTable::addRecord(ReportRecord record)
{
    // Only a captioned record scans the table, and it scans all of it, so n groups cost about n²
    // comparisons; detail records skip the scan.
    if (hasCaption(record)) {
        for (const ReportRecord &existing : m_list) {
            if (hasCaption(existing) && sameId(existing, record))
                return;
        }
    }
    m_list.push_back(std::move(record));
}

QVariant ReportTable::value(int index, const QString &key) const
{
    return at(index).value(key);
}

void ReportTable::clear()
{
    m_list.clear();
}
