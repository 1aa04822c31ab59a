#include "CliContext.h"
#include "CliSearchRows.h"

#include "search/EmployeeFinder.h"

// find [--snils S] [--fam F] [--nam N] [--ot O] [--basis B] [--code C] [--list ID]: the employee
// search of the program ("*" for any text), in one list or in every stored list.
int runFind(CliContext &context)
{
    EmployeeSearchConditions conditions;
    conditions.snils = context.value(QStringLiteral("snils"));
    conditions.fam = context.value(QStringLiteral("fam"));
    conditions.nam = context.value(QStringLiteral("nam"));
    conditions.ot = context.value(QStringLiteral("ot"));
    conditions.basis = context.value(QStringLiteral("basis"));
    conditions.listCode = context.value(QStringLiteral("code"));
    EmployeeFinder finder(context.database());
    for (const int listId : CliSearchRows::searchedLists(context))
        CliSearchRows::print(context.out, listId, finder.find(listId, conditions));
    return CliOk;
}
