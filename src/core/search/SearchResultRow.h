#pragma once

#include <QStringList>

// One found employee as a result table shows it, with the keys that open the subdivision editor on
// it. periodId is -1 when the search does not tell a work period.
struct SearchResultRow
{
    QStringList cells;
    int subdivId = -1;
    int employeeId = -1;
    int periodId = -1;
};
