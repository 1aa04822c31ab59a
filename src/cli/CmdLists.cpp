#include "CliContext.h"

#include "db/ListQueries.h"

// lists: one line per stored list, tab-separated: id, year, period name, registration number,
// name; in the order of the list selection by name.
int runLists(CliContext &context)
{
    for (const ListQueries::ListRow &row : ListQueries(context.database()).lists(ListQueries::ListOrder::ByName)) {
        context.out << row.listId << '\t' << row.year << '\t' << row.periodName << '\t' << row.regNum << '\t' << row.name
                    << '\n';
    }
    return CliOk;
}
