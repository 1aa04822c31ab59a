#include "CliCommand.h"

#include "app/ProgramDir.h"
#include "db/ListQueries.h"
#include "db/TListDBModule.h"

// lists: one line per stored list, tab-separated: id, year, period name, registration number,
// name; in the order of the list selection by name.
int runLists(CliContext &context)
{
    TListDBModule::openCurrent(programDir());
    for (const ListQueries::ListRow &row : ListQueries(TListDBModule::current().connection()).lists(ListQueries::ListOrder::ByName)) {
        context.out << row.listId << '\t' << row.year << '\t' << row.periodName << '\t' << row.regNum << '\t' << row.name
                    << '\n';
    }
    return CliOk;
}
