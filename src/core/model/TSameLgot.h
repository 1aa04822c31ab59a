#pragma once

#include "TLgot.h"

#include <vector>

// Codes with the same meaning that replace one another over time, in rule-file order.
struct TSameLgot
{
    std::vector<TLgot> lgots;

    bool hasBasis(const QString &code) const;
};
