/*
 * Carries a stored list into a new period. The source is loaded whole and its keys are reset so
 * that it is stored as new rows. It is then changed in memory, trimming periods, fitting their
 * bounds and refreshing tariffs, before ListStore saves it. The order matters: fitting after
 * trimming puts the isLast flag on each employee's surviving last period, and refreshDopTariffs
 * reads the reporting period from list.year, list.period and the progressive flag, which are set
 * just before it.
 */
#include "ListCarryOver.h"

#include "model/ReportingPeriods.h"

#include "app/AppError.h"
#include "db/ListLoader.h"
#include "db/ListQueries.h"
#include "db/ListStore.h"
#include "db/SqliteConnection.h"

#include <algorithm>

namespace {
// Only the position fields are copied; the dates of the receiving period stay.
void copyPosition(const TWorkPeriod &from, TWorkPeriod &to)
{
    to.post = from.post;
    to.post_staff = from.post_staff;
    to.basis = from.basis;
    to.list12 = from.list12;
    to.dopTariff = from.dopTariff;
    to.utClass = from.utClass;
}

// A period whose dates do not convert is not inside.
bool inside(const TWorkPeriod &work, const QDate &beg, const QDate &end)
{
    // The date conversions throw AppError on dates that do not convert.
    try {
        return beg <= work.period.fBegAsDate() && work.period.fEndAsDate() <= end;
    } catch (const AppError &) {
        return false;
    }
}

void trimEmployee(TEmployee &employee, const QDate &beg, const QDate &end, bool useLastPosition)
{
    std::vector<TWorkPeriod> &periods = employee.workPeriod;
    // An employee with one period or none has nothing to cut.
    if (periods.size() < 2)
        return;
    // The copy comes before the erase, so the first period takes the last one's position even when
    // that last period is then removed.
    if (useLastPosition)
        copyPosition(periods.back(), periods.front());
    // Starting one past the beginning keeps the first period whatever its dates. Of the others,
    // only those lying wholly between beg and end remain.
    periods.erase(std::remove_if(periods.begin() + 1, periods.end(),
                                 [&](const TWorkPeriod &work) { return !inside(work, beg, end); }),
                  periods.end());
}

void fitPeriod(TWorkPeriod &work, const TPeriod &newPeriod, bool isLast)
{
    try {
        const TPeriod fitted = work.period.fitToPeriod(newPeriod, isLast);
        // fitToPeriod may leave a bound empty; the new period's bound fills it then.
        work.period.fBeg = fitted.fBeg.isEmpty() ? newPeriod.fBeg : fitted.fBeg;
        work.period.fEnd = fitted.fEnd.isEmpty() ? newPeriod.fEnd : fitted.fEnd;
    } catch (const AppError &) {
        // Dates the user has to correct stay as they were typed.
    }
}

// Serves both positions and work periods, which share basis, list12 and dopTariff.
template <typename Row>
void refreshTariff(Row &row, const TPeriod &reporting, const TDopTariffLgotGroup &rules)
{
    // When no tariff is needed it is cleared. When one is needed it takes the rule value, unless
    // the list code is exempted, in which case the carried value stays.
    if (!rules.NeedsAT(row.basis, reporting))
        row.dopTariff.clear();
    else if (!rules.Exclusion(row.basis, row.list12))
        row.dopTariff = rules.getValue();
}
}

ListCarryOver::SourceRow ListCarryOver::source(int sourceId)
{
    const std::optional<ListQueries::ListKey> key = ListQueries(m_connection).listKey(sourceId);
    if (!key)
        throw AppError(QStringLiteral("Перечень с кодом %1 не найден").arg(sourceId));
    return {key->regNum, key->year, key->period};
}

QString ListCarryOver::duplicateRefusal(int sourceId, const Target &target)
{
    // findList answers -1 when the organisation has no list for that year and period.
    if (ListQueries(m_connection).findList(source(sourceId).regNum, target.year, target.period) == -1)
        return {};
    return QStringLiteral("Перечень за ") + target.year + QStringLiteral(" отчетный год уже есть");
}

bool ListCarryOver::dropsDismissed(int sourceId, const Target &target)
{
    const SourceRow row = source(sourceId);
    return dropsDismissed(row.year, row.period, target.year.toInt(), target.period);
}

bool ListCarryOver::dropsDismissed(int currentYear, int currentCode, int newYear, int newCode)
{
    const int current = currentCode > 0 ? currentCode : 0;
    // The target must come later than the source. Source year 2023, code 12 and target 2024 give
    // true. In one year, code 6 to 9 gives true and 9 to 6 false. A code of -1 counts as 0, so any
    // positive target code in the same year gives true.
    return newYear > currentYear || (newYear == currentYear && current < newCode);
}

int ListCarryOver::copyListToNewPeriod(int sourceId, const Target &target, bool dropDismissed,
                                       bool useLastPosition, IProgress &progress)
{
    // Checked before the source is loaded, so a duplicate costs no loading.
    const QString refusal = duplicateRefusal(sourceId, target);
    if (!refusal.isEmpty())
        throw AppError(refusal);
    const std::optional<TPeriod> newPeriod = ReportingPeriods::getReportingPeriod(target.year, target.period, target.progressive);
    if (!newPeriod)
        throw AppError(QStringLiteral("Отчетный год «%1» не является числом").arg(target.year));

    TTheList list;
    ListLoader(m_connection, m_order).loadOrgFromDB(sourceId, ListLoader::allSubdivisions, list, progress);
    // The -1 keys make the copy and its officials new rows. saveListToDB fills list_id, which is
    // then returned.
    list.list_id = -1;
    for (std::optional<TOfficial> *official : {&list.dir, &list.bossOK, &list.bossPK}) {
        if (*official)
            (*official)->off_id = -1;
    }
    trimWorkPeriods(list, *newPeriod, dropDismissed, useLastPosition);
    list.year = target.year;
    list.period = target.period;
    list.isProgrTotal = target.progressive;
    fitWorkPeriods(list, *newPeriod);
    refreshDopTariffs(list, m_tariffRules);
    m_connection.beforeRiskyChange(RiskyChange::CarryOver);
    ListStore(m_connection).saveListToDB(list, QStringLiteral("Сохранение данных..."), progress);
    return list.list_id;
}

void ListCarryOver::trimWorkPeriods(TTheList &list, const TPeriod &newPeriod, bool dropDismissed, bool useLastPosition)
{
    const QDate beg = newPeriod.fBegAsDate();
    const QDate end = newPeriod.fEndAsDate();
    for (TSubdivision &subdivision : list.subdiv) {
        for (TEmployee &employee : subdivision.empl) {
            // Employees marked as dismissed keep all their periods.
            if (employee.fired != 1)
                trimEmployee(employee, beg, end, useLastPosition);
        }
        if (dropDismissed)
            std::erase_if(subdivision.empl, [](const TEmployee &employee) { return employee.fired == 1; });
        // The flag tells of the period after the old one: in the new list nobody is marked yet.
        for (TEmployee &employee : subdivision.empl)
            employee.fired = 0;
    }
}

void ListCarryOver::fitWorkPeriods(TTheList &list, const TPeriod &newPeriod)
{
    for (TSubdivision &subdivision : list.subdiv) {
        for (TEmployee &employee : subdivision.empl) {
            for (std::size_t i = 0; i < employee.workPeriod.size(); ++i)
                fitPeriod(employee.workPeriod[i], newPeriod, i + 1 == employee.workPeriod.size());
        }
    }
}

void ListCarryOver::refreshDopTariffs(TTheList &list, const TDopTariffLgotGroup &rules)
{
    const TPeriod reporting = list.getPeriod();
    for (TSubdivision &subdivision : list.subdiv) {
        for (TListPosition &position : subdivision.pos)
            refreshTariff(position, reporting, rules);
        for (TEmployee &employee : subdivision.empl) {
            for (TWorkPeriod &work : employee.workPeriod)
                refreshTariff(work, reporting, rules);
        }
    }
}
