/*
 * Answers questions about a group of TLgot entries, matching each basis to entries by exact,
 * case-sensitive name. A match counts as valid when the entry's checkPeriod accepts the reporting
 * period; it then decides whether the additional tariff is needed and which classes apply.
 * Exclusion matches by name alone.
 */
#include "TDopTariffLgotGroup.h"

// Returns the first matching entry in the order addLgot added them, or nullptr when there is none.
const TLgot *TDopTariffLgotGroup::findValid(const QString &basis, const TPeriod &reporting) const
{
    for (const TLgot &lgot : group) {
        if (lgot.name == basis && lgot.checkPeriod(reporting))
            return &lgot;
    }
    return nullptr;
}

bool TDopTariffLgotGroup::NeedsAT(const Bases &bases, const TPeriod &reporting) const
{
    for (const QString &basis : bases) {
        if (findValid(basis, reporting))
            return true;
    }
    return false;
}

// The reporting period plays no part here: any entry with the basis's name whose fExclusion holds
// list12 counts.
bool TDopTariffLgotGroup::Exclusion(const Bases &bases, const QString &list12) const
{
    for (const QString &basis : bases) {
        for (const TLgot &lgot : group) {
            if (lgot.name == basis && lgot.fExclusion.contains(list12))
                return true;
        }
    }
    return false;
}

QStringList TDopTariffLgotGroup::GetUtClasses(const Bases &bases, const TPeriod &reporting) const
{
    QStringList result;
    for (const QString &basis : bases) {
        if (const TLgot *lgot = findValid(basis, reporting))
            result += lgot->FUTClasses;
        // The search stops at the first basis whose valid entry has classes. A basis whose entry
        // lists none lets the search go on to the next basis.
        if (!result.isEmpty())
            break;
    }
    return result;
}

QString TDopTariffLgotGroup::getValue() const
{
    // Returns the last value in fValues, or an empty text when there are none.
    return fValues.isEmpty() ? QString() : fValues.last();
}

void TDopTariffLgotGroup::addLgot(const TLgot &lgot)
{
    group.push_back(lgot);
}
