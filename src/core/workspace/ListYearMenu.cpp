/*
 * Builds the year menu's items from the organisation's stored lists. Each item is captioned with
 * its year and period name, and the current list's item is marked.
 */
#include "ListYearMenu.h"

#include "db/ListQueries.h"
#include "model/ReportingPeriods.h"

std::vector<ListYearMenu::Item> ListYearMenu::items(SqliteConnection &connection, const QString &regNum,
                                                    int currentListId)
{
    std::vector<Item> result;
    // A list still being entered (-1) gets an empty menu.
    if (currentListId == -1)
        return result;
    for (const ListQueries::OrganisationListRow &row : ListQueries(connection).organisationLists(regNum))
        result.push_back({row.listId, caption(row.year, row.period), row.listId == currentListId});
    return result;
}

QString ListYearMenu::caption(int year, int period)
{
    return QStringLiteral("За %1 год (%2)").arg(year).arg(ReportingPeriods::periodName(period));
}
