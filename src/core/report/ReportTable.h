#pragma once

#include "ReportRecord.h"

#include <vector>

// A report table: records in the order added. A group record (one with a caption in
// "subDivision") is not added a second time for the same "id"; detail records always are.
class ReportTable
{
public:
    void addRecord(ReportRecord record);
    QVariant value(int index, const QString &key) const;
    void clear();

    int count() const { return static_cast<int>(m_list.size()); }
    const ReportRecord &at(int index) const { return m_list[static_cast<size_t>(index)]; }
    ReportRecord &last() { return m_list.back(); }
    const std::vector<ReportRecord> &records() const { return m_list; }

private:
    std::vector<ReportRecord> m_list;
};
