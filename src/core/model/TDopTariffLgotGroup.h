#pragma once

#include "TLgot.h"

#include <array>
#include <vector>

// The codes that oblige the employer to fill in the additional tariff of a position.
// A set of bases is the three basis slots of one position or work period (empty slots allowed).
class TDopTariffLgotGroup
{
public:
    using Bases = std::array<QString, 3>;

    std::vector<TLgot> group;  // in rule-file order
    QStringList fValues;       // the values of КлассификаторДополнительныйТариф

    // True when one of the bases names a code whose validity covers the reporting period.
    bool NeedsAT(const Bases &bases, const TPeriod &reporting) const;
    // True when a code named by one of the bases (whatever its validity) exempts the list code.
    bool Exclusion(const Bases &bases, const QString &list12) const;
    // The UT classes of the first basis whose valid code has any; empty when none has.
    QStringList GetUtClasses(const Bases &bases, const TPeriod &reporting) const;
    // The additional-tariff value to fill in: the last classifier value, or empty.
    QString getValue() const;

    void addLgot(const TLgot &lgot);
    const QString &getVersionFormat() const { return versionFormat; }
    void setVersionFormat(const QString &value) { versionFormat = value; }

private:
    const TLgot *findValid(const QString &basis, const TPeriod &reporting) const;

    QString versionFormat; // ДляВерсийФорматаОт of the rule file; no decision consults it
};
