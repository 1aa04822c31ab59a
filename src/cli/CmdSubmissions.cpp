#include "CliContext.h"

#include "correction/SubmissionColumns.h"
#include "exchange/SubmissionStore.h"

// submissions [--list ID]: the kept copies of the saved Перечень files, the newest first, one line
// each with the columns of the window "Сданные Перечни", tab-separated, under a line of captions.
// The list need not be stored any more: its copies stay.
int runSubmissions(CliContext &context)
{
    QStringList captions;
    for (int column = 0; column < SubmissionColumns::Count; ++column)
        captions << SubmissionColumns::caption(column);
    context.out << captions.join(QLatin1Char('\t')) << '\n';
    for (const Submission &submission : SubmissionStore(context.programFolder()).submissions(context.number(QStringLiteral("list"), -1))) {
        QStringList cells;
        for (int column = 0; column < SubmissionColumns::Count; ++column)
            cells << SubmissionColumns::text(submission, column);
        context.out << cells.join(QLatin1Char('\t')) << '\n';
    }
    return CliOk;
}
