/*
 * True when any code of the group has exactly the given name.
 */
#include "TSameLgot.h"

#include <algorithm>

bool TSameLgot::hasBasis(const QString &code) const
{
    return std::any_of(lgots.begin(), lgots.end(), [&](const TLgot &l) { return l.name == code; });
}
