#pragma once

#include "TNavOtPeriods.h"
#include "TOfficial.h"
#include "TSubdivision.h"

#include <QStringList>
#include <optional>
#include <vector>

// One Перечень of an organisation for a reporting year and period, with its named list.
struct TTheList : TNavOtPeriods
{
    int list_id = -1;
    int accPK = 0;
    QString date;
    QString year;
    int period = 0; // 3, 6, 9, 12; 0 or -1 when not chosen
    bool isProgrTotal = false;
    QString checkStatus;
    QString listType;
    QString num; // registration number ddd-ddd-dddddd
    QString name;
    QString orgType;
    QString discript;
    QString address;
    QStringList actTypes;
    std::optional<TOfficial> dir;
    std::optional<TOfficial> bossOK;
    std::optional<TOfficial> bossPK;
    std::vector<TSubdivision> subdiv;

    int getPosCount() const;
    int getEmplCount() const;
    // The activity texts joined by single blanks.
    QString getActivityAsString() const;
    // The list's reporting interval; throws AppError when the year or code gives no valid date.
    TPeriod getPeriod() const;
    // For example "год (с 01.01.2023 по 31.12.2023)".
    QString getPeriodInStr() const;

    bool operator==(const TTheList &other) const = default;
};
