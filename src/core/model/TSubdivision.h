#pragma once

#include "TEmployee.h"
#include "TListPosition.h"
#include "TNavOtPeriods.h"

#include <QStringList>
#include <vector>

// A subdivision (workshop, possibly narrowed to a section) with its positions and employees.
struct TSubdivision : TNavOtPeriods
{
    int subdiv_id = -1;
    QString num;
    QString name;
    QString discript;
    QString attDate;
    QString specDate;
    QString manufName;
    QString manufDiscr;
    QString sectName;
    QString sectDiscr;
    QString address;
    QString byNameListType;
    QStringList actTypes;
    std::vector<TListPosition> pos;
    std::vector<TEmployee> empl;

    // "<num> <name>" and ", <sectName>" when there is a section.
    QString getName() const;

    bool operator==(const TSubdivision &other) const = default;
};
