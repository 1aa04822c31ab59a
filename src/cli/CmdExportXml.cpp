#include "CliContext.h"

#include "app/IProgress.h"
#include "app/ProgramSettings.h"
#include "exchange/TListSaver.h"
#include "session/ExportVerdict.h"

namespace {
// The whole-list check that must pass before a file gets the checked mark. Its protocol goes to
// stderr, so that stdout keeps only the name of the file written.
bool passesCheck(CliContext &context, int listId)
{
    NullProgress progress;
    const ExportVerdict verdict = ExportVerdict::ofStoredList(context.database(), context.reference(), listId, progress,
                                                              TSubdivisionSession::Switches::of(context.settings()));
    if (!verdict.generalDataProblem().isEmpty()) {
        context.err << verdict.generalDataProblem() << "\n";
    } else if (!verdict.title().isEmpty()) {
        context.err << verdict.title() << "\n";
        for (const QString &line : verdict.protocol())
            context.err << line << "\n";
    }
    return verdict.allowed();
}
}

// export-xml --list ID --dir DIR [--check-mark]: writes the list's Перечень file into DIR and
// prints the file's name; a copy is kept among the submitted files (a failure to keep it is told on
// stderr, the file is written all the same). With --check-mark the whole-list check runs first; on
// an error line nothing is written and the exit status is 1.
int runExportXml(CliContext &context)
{
    const int listId = context.storedList();
    const bool checkMark = context.isSet(QStringLiteral("check-mark"));
    if (checkMark && !passesCheck(context, listId))
        return CliFailure;
    NullProgress progress;
    TListSaver saver(context.reference(), progress, context.programFolder());
    const QString fileName = saver.save(context.database(), context.value(QStringLiteral("dir")), listId, checkMark);
    context.out << fileName << "\n";
    if (!saver.keepFailure().isEmpty())
        context.err << saver.keepFailure() << "\n";
    return CliOk;
}
