#pragma once

#include "TSetVariables.h"

#include <vector>

// A report table: records in the order added. A group record (one with a caption in
// "subDivision") is not added a second time for the same "id"; detail records always are.
class TMasVariables
{
public:
    void AddSetVariables(TSetVariables record);
    QVariant GetValue(int index, const QString &key) const;
    void ResetMas();

    int count() const { return static_cast<int>(m_list.size()); }
    const TSetVariables &at(int index) const { return m_list[static_cast<size_t>(index)]; }
    TSetVariables &last() { return m_list.back(); }
    const std::vector<TSetVariables> &fList() const { return m_list; }

private:
    std::vector<TSetVariables> m_list;
};
