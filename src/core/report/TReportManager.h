#pragma once

#include "ReportTable.h"
#include "ReportValue.h"

#include <vector>

// What one print command gives its template: the report variables in the order added, the groups
// (table 1), the detail records each belonging to the group of the same "id" (table 2), and an
// independent third table. Values are kept exactly as the data hold them; the rendering escapes
// them for the page, so a quote or "<" in a name prints as typed.
class TReportManager
{
public:
    void AddVar(const QString &key, const QVariant &value);
    // The last value of a variable; empty when it was not added.
    QString variable(const QString &key) const;

    const std::vector<ReportValue> &fVariables() const { return m_variables; }

    ReportTable fDataReport1;
    ReportTable fDataReport2;
    ReportTable fDataReport3;

private:
    std::vector<ReportValue> m_variables;
};
