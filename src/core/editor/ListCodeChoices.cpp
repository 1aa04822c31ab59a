/*
 * Picks which of the reference data's list-code lists to offer, from whether the three bases
 * include 27-1, 27-2 or both.
 */
#include "ListCodeChoices.h"

#include "model/TReferenceData.h"

namespace ListCodeChoices {
const QStringList &forBases(const TReferenceData &reference, const QString &basis1, const QString &basis2,
                            const QString &basis3)
{
    // Static, so the reference returned when no basis matches stays valid after the call.
    static const QStringList none;
    const QStringList bases{basis1, basis2, basis3};
    const bool list1 = bases.contains(QStringLiteral("27-1"));
    const bool list2 = bases.contains(QStringLiteral("27-2"));
    if (list1 && list2)
        return reference.list12;
    if (list1)
        return reference.list1only;
    if (list2)
        return reference.list2only;
    return none;
}
}
