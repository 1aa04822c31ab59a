#pragma once

#include "model/EmployeeOrder.h"
#include "model/TDopTariffLgotGroup.h"
#include "model/TTheList.h"

class IProgress;
class SqliteConnection;

// Carries a stored list into a new reporting period: the copy keeps the organisation, its officials
// (as new rows), subdivisions and positions, while the named list is cut to the new period, the
// work periods are fitted into it and the additional tariffs are recomputed for it.
class ListCarryOver
{
public:
    struct Target
    {
        QString year;
        int period = 12; // 3, 6, 9, 12
        bool progressive = false;
    };

    // order: the order the source list's employees are read and stored in (the settings').
    ListCarryOver(SqliteConnection &connection, const TDopTariffLgotGroup &tariffRules, EmployeeOrder order)
        : m_connection(connection), m_tariffRules(tariffRules), m_order(order)
    {
    }

    // "Перечень за <year> отчетный год уже есть" when the source's organisation already has a list
    // for the target period; empty otherwise.
    QString duplicateRefusal(int sourceId, const Target &target);

    // Whether employees marked as dismissed in the next period are left out: the target lies after
    // the current list's period (a current code of 0 or -1 counts as no period).
    static bool dropsDismissed(int currentYear, int currentCode, int newYear, int newCode);
    // The same for a stored source list and a target.
    bool dropsDismissed(int sourceId, const Target &target);

    // copyListToNewPeriod: stores the carried copy in one transaction and returns its key. Throws
    // AppError with the refusal text for a duplicate period, and for a year that is not a number.
    int copyListToNewPeriod(int sourceId, const Target &target, bool dropDismissed, bool useLastPosition,
                            IProgress &progress);

    // Keeps the first work period of each employee and the later ones inside the new period; with
    // useLastPosition the first takes the post, codes, tariff and class of the last. Employees
    // marked as dismissed keep all periods, or are removed when dropDismissed is set.
    static void trimWorkPeriods(TTheList &list, const TPeriod &newPeriod, bool dropDismissed, bool useLastPosition);
    // Moves the bounds of every work period into the new period (TPeriod::fitToPeriod); a bound that
    // does not fit becomes the period's bound; a period whose dates do not convert stays as it is.
    static void fitWorkPeriods(TTheList &list, const TPeriod &newPeriod);
    // Sets the additional tariff of every position and work period for the list's period: the rule
    // value where the bases require it, kept where the list code is exempted, empty otherwise.
    static void refreshDopTariffs(TTheList &list, const TDopTariffLgotGroup &rules);

private:
    struct SourceRow
    {
        QString regNum;
        int year = 0;
        int period = 0;
    };
    // Throws AppError when the list is not stored.
    SourceRow source(int sourceId);

    SqliteConnection &m_connection;
    const TDopTariffLgotGroup &m_tariffRules;
    EmployeeOrder m_order;
};
