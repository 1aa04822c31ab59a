#include "CliContext.h"

#include "ops/BasisCodeRepair.h"

// repair-basis --list ID: replaces the list's outdated privilege-basis codes for its reporting year
// and prints the protocol lines.
int runRepairBasis(CliContext &context)
{
    const int listId = context.storedList();
    SqliteConnection &connection = context.database();
    const int year = BasisCodeRepair::listYear(connection, listId);
    BasisCodeRepair(connection, context.reference().sameLgotRules).run(listId, year, [&](const QString &line) {
        context.out << line << "\n";
    });
    return CliOk;
}
