/*
 * Helpers shared by the search commands. One chooses which list ids to search, the other writes
 * found rows as tab-separated lines.
 */
#include "CliSearchRows.h"

#include "CliContext.h"

#include "db/ListQueries.h"

namespace CliSearchRows {

std::vector<int> searchedLists(CliContext &context)
{
    // With --list this is the single checked id. Without it, every stored list is included, in the
    // by-name order.
    if (context.isSet(QStringLiteral("list")))
        return {context.storedList()};
    std::vector<int> ids;
    for (const ListQueries::ListRow &row : ListQueries(context.database()).lists(ListQueries::ListOrder::ByName))
        ids.push_back(row.listId);
    return ids;
}

void print(QTextStream &out, int listId, const std::vector<SearchResultRow> &rows)
{
    for (const SearchResultRow &row : rows) {
        out << listId << '\t' << row.subdivId << '\t' << row.employeeId;
        for (const QString &cell : row.cells)
            out << '\t' << cell.trimmed();
        out << '\n';
    }
}
}
