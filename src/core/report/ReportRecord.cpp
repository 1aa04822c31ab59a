/*
 * Keeps a record as an append-only list of key and value pairs; value and setValue both search
 * from the end, so the newest entry under a key wins and older duplicates stay, hidden.
 */
#include "ReportRecord.h"

#include "app/PlainText.h"

void ReportRecord::add(const QString &key, const QVariant &value)
{
    m_list.push_back({key, value});
}

QVariant ReportRecord::value(const QString &key) const
{
    for (auto it = m_list.rbegin(); it != m_list.rend(); ++it) {
        if (it->fKey == key)
            return it->fValue;
    }
    return {};
}

QString ReportRecord::text(const QString &key) const
{
    return reportText(value(key));
}

void ReportRecord::setValue(const QString &key, const QVariant &value)
{
    for (auto it = m_list.rbegin(); it != m_list.rend(); ++it) {
        if (it->fKey == key) {
            it->fValue = value;
            return;
        }
    }
    add(key, value);
}

QString reportText(const QVariant &value)
{
    // A double goes through 'g' with 15 digits, so 3.0 prints as "3" and 2.5 as "2.5", without
    // long binary tails.
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    // Whatever a list holds is printed: a character that the page cannot carry must not spoil it.
    return PlainText::forDocument(value.toString());
}
