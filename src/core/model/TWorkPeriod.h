/*
 * An employee's work period: its dates and texts such as post, list code, tariff, UT class, rate
 * and hours, plus the basis slots it inherits.
 */
#pragma once

#include "BasisSlots.h"
#include "TPeriod.h"

// One period of work of an employee.
struct TWorkPeriod : BasisSlots
{
    int period_id = -1;
    TPeriod period;
    QString post;
    QString post_staff;
    QString list12;
    QString dopTariff;
    QString utClass;
    QString stag;
    QString rate;
    QString hours;
    QString comment;
    QString factMH;
    QString TerrCond;
    QString factDM;

    bool operator==(const TWorkPeriod &other) const = default;
};
