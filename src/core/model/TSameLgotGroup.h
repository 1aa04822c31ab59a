#pragma once

#include "TSameLgot.h"

// All groups of codes that replace one another.
struct TSameLgotGroup
{
    std::vector<TSameLgot> group;

    // The code to use in the year: the code itself when no group holds it; otherwise the first code,
    // in rule-file order, valid in the year of the first group holding it that has one; an empty
    // text when no such group has a code valid in the year.
    QString getActual(const QString &code, int year) const;
};
