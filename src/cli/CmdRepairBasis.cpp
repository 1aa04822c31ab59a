#include "CliCommand.h"

#include "app/ProgramDir.h"
#include "db/TListDBModule.h"
#include "ops/BasisCodeRepair.h"
#include "reference/ReferenceDataLoader.h"

// repair-basis --list ID: replaces the list's outdated privilege-basis codes for its reporting year
// and prints the protocol lines.
int runRepairBasis(CliContext &context)
{
    const int listId = context.intOption(QStringLiteral("--list"));
    const TReferenceData reference = ReferenceDataLoader::loadComplete();
    TListDBModule::openCurrent(programDir());
    SqliteConnection &connection = TListDBModule::current().connection();
    const int year = BasisCodeRepair::listYear(connection, listId);
    BasisCodeRepair(connection, reference.sameLgotRules).run(listId, year, [&](const QString &line) {
        context.out << line << "\n";
    });
    return CliOk;
}
