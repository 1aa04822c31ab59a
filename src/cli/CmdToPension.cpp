#include "CliContext.h"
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

// to-pension --from D --to D [--list ID]: the employees whose pension date falls within the days
// given, both included, in one list or in every stored list.
int runToPension(CliContext &context)
{
    const QDate from = dateOption(context, QStringLiteral("from"));
    const QDate to = dateOption(context, QStringLiteral("to"));
    if (from > to)
        throw CliUsageError{QStringLiteral("дата --from позже даты --to")};
    ReachingPensionFinder finder(context.database());
    for (const int listId : CliSearchRows::searchedLists(context))
        CliSearchRows::print(context.out, listId, finder.find(listId, from, to));
    return CliOk;
}
