#include "CliCommand.h"

#include "app/IProgress.h"
#include "app/ProgramDir.h"
#include "app/ProgramSettings.h"
#include "db/TListDBModule.h"
#include "ops/ListCarryOver.h"
#include "reference/ReferenceDataLoader.h"

// new-period --list ID --year Y --period 3|6|9|12 [--progressive]: carries the list into a new
// reporting period and prints the new list's id.
int runNewPeriod(CliContext &context)
{
    const int listId = context.intOption(QStringLiteral("--list"));
    const int year = context.intOption(QStringLiteral("--year"));
    const int period = context.intOption(QStringLiteral("--period"));
    if (period != 3 && period != 6 && period != 9 && period != 12)
        throw CliUsageError{QStringLiteral("--period ожидает 3, 6, 9 или 12")};
    const ListCarryOver::Target target{QString::number(year), period, context.flag(QStringLiteral("--progressive"))};

    const TReferenceData reference = ReferenceDataLoader::loadComplete();
    TListDBModule::openCurrent(programDir());
    ListCarryOver carryOver(TListDBModule::current().connection(), reference.dopTariffRules);
    const QString refusal = carryOver.duplicateRefusal(listId, target);
    if (!refusal.isEmpty()) {
        context.err << "talven-cli: " << refusal << "\n";
        return CliFailure;
    }
    NullProgress progress;
    const int newId = carryOver.copyListToNewPeriod(listId, target, carryOver.dropsDismissed(listId, target),
                                                    ProgramSettings().getUseLastPosition(), progress);
    context.out << newId << "\n";
    return CliOk;
}
