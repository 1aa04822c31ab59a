#include "CliContext.h"

#include "app/IProgress.h"
#include "correction/ListCorrection.h"

namespace {
void printProtocol(CliContext &context, const QStringList &protocol)
{
    for (const QString &line : protocol)
        context.out << line << '\n';
}
}

// make-correcting --list ID --from FILE: stores the correcting list of the list against the
// submitted file; prints its key on the first line, then the protocol.
int runMakeCorrecting(CliContext &context)
{
    const int listId = context.storedList();
    NullProgress progress;
    ListCorrection correction(context.database(), progress, context.programFolder());
    const int newId = correction.makeCorrecting(listId, context.value(QStringLiteral("from")));
    context.out << newId << '\n';
    printProtocol(context, correction.protocol());
    return CliOk;
}

// compare --list ID --with FILE: the list against the submitted file, as a protocol.
int runCompare(CliContext &context)
{
    const int listId = context.storedList();
    NullProgress progress;
    ListCorrection correction(context.database(), progress, context.programFolder());
    correction.compare(listId, context.value(QStringLiteral("with")));
    printProtocol(context, correction.protocol());
    return CliOk;
}
