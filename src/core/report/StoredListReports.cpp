/*
 * Maps a stored-list report name to the preparation that fills a TReportManager, then renders the
 * result with the template of the same name from the program folder. The program settings are read
 * from that folder to choose the print orders.
 */
#include "StoredListReports.h"

#include "ListReportPreparation.h"
#include "NameListReportPreparation.h"
#include "ReportRenderer.h"
#include "SummaryReportPreparation.h"
#include "TReportManager.h"

#include "app/AppError.h"
#include "app/ProgramSettings.h"

const QStringList &StoredListReports::names()
{
    static const QStringList all{QStringLiteral("list"), QStringLiteral("nameList"), QStringLiteral("include"),
                                 QStringLiteral("nameListReport")};
    return all;
}

RenderedReport StoredListReports::make(const QString &name, SqliteConnection &connection, int listId,
                                       IProgress &progress, const QString &programFolder)
{
    const ProgramSettings settings = ProgramSettings::inFolder(programFolder);
    TReportManager report;
    if (name == QStringLiteral("list")) {
        ListReportPreparation(connection, progress)
            .prepareListReport(listId, settings.getSubPrintListOrder(), report);
    } else if (name == QStringLiteral("nameList")) {
        NameListReportPreparation(connection, progress)
            .prepareNameListReport(listId, settings.getSubPrintListOrder(), settings.getEmplPrintListOrder(), report);
    } else if (name == QStringLiteral("include")) {
        SummaryReportPreparation(connection, progress).prepareStatReport(listId, report);
    } else if (name == QStringLiteral("nameListReport")) {
        SummaryReportPreparation(connection, progress).prepareStatNameListReport(listId, report);
    } else {
        // An unknown name fails before any template is opened, so the error names the report
        // rather than a file.
        throw AppError(QStringLiteral("Неизвестный отчет: %1").arg(name));
    }
    // The report name is also the template name, so each entry of names() needs its own file
    // templates/<name>.html in the program folder.
    return ReportRenderer::renderFromProgramFolder(programFolder, name, report);
}
