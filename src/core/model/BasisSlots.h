#pragma once

#include <QString>
#include <array>

// Up to three privilege-basis codes with the ids of their stored rows; unused slots are empty / -1.
struct BasisSlots
{
    std::array<QString, 3> basis;
    std::array<int, 3> basisID{-1, -1, -1};

    bool operator==(const BasisSlots &other) const = default;
};
