/*
 * Variables are kept as added; a read walks them from the end, so a key added again gives its
 * latest value.
 */
#include "TReportManager.h"

#include "ReportRecord.h"

void TReportManager::AddVar(const QString &key, const QVariant &value)
{
    m_variables.push_back({key, value});
}

QString TReportManager::variable(const QString &key) const
{
    for (auto it = m_variables.rbegin(); it != m_variables.rend(); ++it) {
        if (it->fKey == key)
            return reportText(it->fValue);
    }
    return {};
}
