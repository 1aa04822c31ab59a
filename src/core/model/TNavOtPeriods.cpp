/*
 * Setters for the two navigation periods and two heating seasons, each storing its pair through
 * one helper that turns the empty-date mask into the empty text.
 */
#include "TNavOtPeriods.h"

#include "app/DateFormat.h"

namespace {
void store(QString &beg, QString &end, const QString &begPer, const QString &endPer)
{
    // Only the exact mask is cleared; any other text, whether or not it is a valid date, is stored
    // as given.
    beg = begPer == DateFormat::emptyDateMask() ? QString() : begPer;
    end = endPer == DateFormat::emptyDateMask() ? QString() : endPer;
}
}

void TNavOtPeriods::setNav1(const QString &begPer, const QString &endPer) { store(nav1beg, nav1end, begPer, endPer); }
void TNavOtPeriods::setNav2(const QString &begPer, const QString &endPer) { store(nav2beg, nav2end, begPer, endPer); }
void TNavOtPeriods::setOt1(const QString &begPer, const QString &endPer) { store(ot1beg, ot1end, begPer, endPer); }
void TNavOtPeriods::setOt2(const QString &begPer, const QString &endPer) { store(ot2beg, ot2end, begPer, endPer); }
