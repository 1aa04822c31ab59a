#include "CliContext.h"
#include "CliSearchPrint.h"
#include "CliSearchRows.h"

#include "app/DateFormat.h"
#include "search/ReachingPensionFinder.h"

namespace {
QDate dateOption(CliContext &context, const QString &name)
{
    const QString text = context.value(name);
    QDate date;
    if (!DateFormat::tryStrToDate(text.trimmed(), date))
        throw CliUsageError{QStringLiteral("--%1 ожидает дату ДД.ММ.ГГГГ, получено «%2»").arg(name, text)};
    return date;
}
}

// to-pension --from D --to D [--list ID] [--print FILE [--format F]]: the employees whose pension
// date falls within the days given, both included, in one list or in every stored list; with
// --print also the printed result of the one list.
int runToPension(CliContext &context)
{
    const QDate from = dateOption(context, QStringLiteral("from"));
    const QDate to = dateOption(context, QStringLiteral("to"));
    if (from > to)
        throw CliUsageError{QStringLiteral("дата --from позже даты --to")};
    const std::vector<int> lists = CliSearchRows::searchedLists(context);
    CliSearchPrint print(context, lists);
    ReachingPensionFinder finder(context.database());
    for (const int listId : lists) {
        const std::vector<SearchResultRow> rows = finder.find(listId, from, to);
        CliSearchRows::print(context.out, listId, rows);
        print.save(listId, rows, ReachingPensionFinder::columns(), ReachingPensionFinder::printedText(from, to),
                   SearchPrintPreparation::toPensReport);
    }
    return CliOk;
}
