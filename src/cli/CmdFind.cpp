#include "CliContext.h"
#include "CliSearchPrint.h"
#include "CliSearchRows.h"

#include "search/EmployeeFinder.h"

// find [--snils S] [--fam F] [--nam N] [--ot O] [--basis B] [--code C] [--list ID]
// [--print FILE [--format F]]: the employee search of the program ("*" for any text), in one list
// or in every stored list; with --print also the printed result of the one list.
int runFind(CliContext &context)
{
    EmployeeSearchConditions conditions;
    conditions.snils = context.value(QStringLiteral("snils"));
    conditions.fam = context.value(QStringLiteral("fam"));
    conditions.nam = context.value(QStringLiteral("nam"));
    conditions.ot = context.value(QStringLiteral("ot"));
    conditions.basis = context.value(QStringLiteral("basis"));
    conditions.listCode = context.value(QStringLiteral("code"));
    const std::vector<int> lists = CliSearchRows::searchedLists(context);
    CliSearchPrint print(context, lists);
    EmployeeFinder finder(context.database());
    for (const int listId : lists) {
        const std::vector<SearchResultRow> rows = finder.find(listId, conditions);
        CliSearchRows::print(context.out, listId, rows);
        print.save(listId, rows, EmployeeFinder::columns(), conditions.printedText(), SearchPrintPreparation::findEmplReport);
    }
    return CliOk;
}
