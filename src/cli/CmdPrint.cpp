#include "CliContext.h"
#include "CliReportFormat.h"

#include "ReportExport.h"

#include "app/IProgress.h"
#include "report/StoredListReports.h"

// print --list ID --report list|nameList|include|nameListReport --format pdf|odt|html|rtf|xlsx --out FILE:
// prepares the report with the orders of the settings, saves it and prints the file's name.
int runPrint(CliContext &context)
{
    const QString report = context.value(QStringLiteral("report"));
    if (!StoredListReports::names().contains(report)) {
        throw CliUsageError{QStringLiteral("неизвестный отчет «%1»: укажите %2")
                                .arg(report, StoredListReports::names().join(QStringLiteral(", ")))};
    }
    const QString fileName = context.value(QStringLiteral("out"));
    const QString format = CliReportFormat::chosen(context, fileName);
    const int listId = context.storedList();
    NullProgress progress;
    const RenderedReport rendered =
        StoredListReports::make(report, context.database(), listId, progress, context.programFolder());
    ReportExport::save(rendered, format, fileName);
    context.out << fileName << "\n";
    return CliOk;
}
