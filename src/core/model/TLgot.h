#pragma once

#include "TPeriod.h"

#include <QString>
#include <QStringList>

// One privilege-basis code of the rule file with its validity. The dates are read from the texts
// at each decision, so a bad date in the rule file fails the first decision that needs it.
struct TLgot
{
    QString name;
    TPeriod period; // empty begin: no lower bound; empty end: the zero date
    QStringList fExclusion; // list-position codes for which the code needs no additional tariff
    QStringList FUTClasses; // UT classes allowed for a position under this code

    // True when the code is valid in the year (an empty end gives no upper bound).
    bool isActual(int year) const;
    // True when the code's validity covers the whole period (an empty end covers nothing).
    bool checkPeriod(const TPeriod &p) const;
};
