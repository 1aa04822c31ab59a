#include "CliContext.h"

#include "app/IProgress.h"
#include "app/ProgramSettings.h"
#include "session/ExportVerdict.h"

// check --list ID: the whole-list check before export. Prints the protocol lines (a header per
// subdivision with problems, then its "- " lines); exit status 1 when the general data fail their
// check (the message on stderr) or any line is an error, 0 for warnings only or nothing.
int runCheck(CliContext &context)
{
    const int listId = context.storedList();
    NullProgress progress;
    const ExportVerdict verdict = ExportVerdict::ofStoredList(context.database(), context.reference(), listId, progress,
                                                              TSubdivisionSession::Switches::of(context.settings()));
    if (!verdict.generalDataProblem().isEmpty()) {
        context.err << verdict.generalDataProblem() << "\n";
        return CliFailure;
    }
    for (const QString &line : verdict.protocol())
        context.out << line << "\n";
    return verdict.allowed() ? CliOk : CliFailure;
}
