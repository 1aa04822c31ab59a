#pragma once

#include "TEmplData.h"

#include <QString>

// One record of an individual-records file from 2017: a service period of a person with its
// privilege bases (or a part of a period split off into a row of its own).
struct TNewPdData
{
    QString InsNum;
    QString Surname;
    QString Name;
    QString Patronymic;
    QString PeriodStart; // dd.mm.yyyy; empty when the file gives no date
    QString PeriodEnd;
    QString ProfessionCode; // list-position code
    int MonthsAndHours = 0;
    int DaysAndMinutes = 0;
    QString Rate;
    double Hours = 0; // worked hours under a teacher basis
    QString Comment;
    QString FirstBase;  // special-conditions basis
    QString SecondBase; // length-of-service basis
    QString StagCalcBase;
    QString FTerrCond; // "СЕЛО" or empty
    int line = 0;      // the line of the person's element in the file

    bool hasBasis() const { return !FirstBase.isEmpty() || !SecondBase.isEmpty(); }
    // The grid row of the record.
    TEmplData row() const;
};
