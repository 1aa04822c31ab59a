#pragma once

#include "TWorkPeriod.h"

#include <vector>

// One employee of the named list with the periods worked.
struct TEmployee
{
    int empl_id = -1;
    QString num; // СНИЛС, ddd-ddd-ddd dd
    QString fam;
    QString nam;
    QString ot;
    QString pensionDate;
    QString address;
    int fired = 0; // 1: dismissed in the next period
    QString docCheckResult;
    QString birthDate;
    std::vector<TWorkPeriod> workPeriod;

    bool operator==(const TEmployee &other) const = default;
};
