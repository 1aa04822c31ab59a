/*
 * Resolves a code to the replacement that is valid in a year.
 */
#include "TSameLgotGroup.h"

QString TSameLgotGroup::getActual(const QString &code, int year) const
{
    if (code.isEmpty() || group.empty())
        return code;
    QString result = code;
    for (const TSameLgot &same : group) {
        if (!same.hasBasis(code))
            continue;
        for (const TLgot &lgot : same.lgots) {
            if (lgot.isActual(year))
                return lgot.name;
            // A holding group without a valid code leaves an empty result, but a later holding
            // group may still return a code.
            result.clear();
        }
    }
    return result;
}
