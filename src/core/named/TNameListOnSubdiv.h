#pragma once

#include "TEmplData.h"

#include <vector>

// The rows assigned to one subdivision of the list being filled, in the order added.
struct TNameListOnSubdiv
{
    int SubdivId = -1;
    QString SubdivNum;
    QString SectionName;
    QString SubdivName;
    std::vector<TEmplData> EmplDatas;

    void AddEmployee(TEmplData row) { EmplDatas.push_back(std::move(row)); }
    // "(number) name" followed by ", section" when there is one: how the subdivision is offered.
    QString caption() const;
};
