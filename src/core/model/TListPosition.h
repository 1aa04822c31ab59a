/*
 * A position of the list with its validity period, list-position code, tariff, UT class and other
 * texts, plus the basis slots it inherits; equality compares every field.
 */
#pragma once

#include "BasisSlots.h"
#include "TPeriod.h"

// One position (profession, post) of the Перечень.
struct TListPosition : BasisSlots
{
    int position_id = -1;
    TPeriod period;
    QString posType;
    QString chStatus;
    QString proff;
    QString discr;
    QString attDate;
    QString specDate;
    QString list12;
    QString dopTariff;
    QString docs;
    QString total;
    QString fact;
    QString okpdtr;
    QString TerrCond;
    QString utClass;

    bool operator==(const TListPosition &other) const = default;
};
