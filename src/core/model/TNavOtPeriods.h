#pragma once

#include <QString>

// The two navigation periods and two heating seasons that a list and each subdivision carry.
struct TNavOtPeriods
{
    QString nav1beg, nav1end, nav2beg, nav2end;
    QString ot1beg, ot1end, ot2beg, ot2end;

    // The empty-date mask is stored as the empty text; anything else as given.
    void setNav1(const QString &begPer, const QString &endPer);
    void setNav2(const QString &begPer, const QString &endPer);
    void setOt1(const QString &begPer, const QString &endPer);
    void setOt2(const QString &begPer, const QString &endPer);

    // Period 1 for numPer 1, period 2 for any other number.
    const QString &getNavBeg(int numPer) const { return numPer == 1 ? nav1beg : nav2beg; }
    const QString &getNavEnd(int numPer) const { return numPer == 1 ? nav1end : nav2end; }
    const QString &getOtBeg(int numPer) const { return numPer == 1 ? ot1beg : ot2beg; }
    const QString &getOtEnd(int numPer) const { return numPer == 1 ? ot1end : ot2end; }

    bool operator==(const TNavOtPeriods &other) const = default;
};
