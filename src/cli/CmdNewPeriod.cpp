/*
 * Validates the period, checks that the target period does not clash with a stored list, and only
 * after that copies the list. Each refusal stops before anything is written.
 */
#include "CliContext.h"

#include "app/IProgress.h"
#include "app/ProgramSettings.h"
#include "ops/ListCarryOver.h"

// new-period --list ID --year Y --period 3|6|9|12 [--progressive]: carries the list into a new
// reporting period and prints the new list's id.
int runNewPeriod(CliContext &context)
{
    const int year = context.number(QStringLiteral("year"));
    const int period = context.number(QStringLiteral("period"));
    // Any other value, such as --period 4, is a usage error, so the usage text is printed after
    // the message.
    if (period != 3 && period != 6 && period != 9 && period != 12)
        throw CliUsageError{QStringLiteral("--period ожидает 3, 6, 9 или 12")};
    const ListCarryOver::Target target{QString::number(year), period, context.isSet(QStringLiteral("progressive"))};

    const int listId = context.storedList();
    ListCarryOver carryOver(context.database(), context.reference().dopTariffRules, employeeOrderOf(context.settings()));
    const QString refusal = carryOver.duplicateRefusal(listId, target);
    // A refusal is an expected result, not a usage error: only its text is printed, and nothing is
    // copied.
    if (!refusal.isEmpty()) {
        context.err << "talven-cli: " << refusal << "\n";
        return CliFailure;
    }
    NullProgress progress;
    const int newId = carryOver.copyListToNewPeriod(listId, target, carryOver.dropsDismissed(listId, target),
                                                    context.settings().getUseLastPosition(), progress);
    context.out << newId << "\n";
    return CliOk;
}
