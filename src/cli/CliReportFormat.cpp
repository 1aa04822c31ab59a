/*
 * Chooses the output format, checking an explicit --format against ReportFormat::all() and
 * otherwise taking it from the file name.
 */
#include "CliReportFormat.h"

#include "CliContext.h"

#include "report/ReportFormat.h"

#include <QFileInfo>

QString CliReportFormat::chosen(CliContext &context, const QString &fileName)
{
    if (!context.isSet(QStringLiteral("format"))) {
        // The extension is lower-cased, so "out.PDF" gives "pdf". A missing or unknown extension
        // falls back to "pdf".
        const QString extension = QFileInfo(fileName).suffix().toLower();
        return ReportFormat::all().contains(extension) ? extension : QStringLiteral("pdf");
    }
    const QString format = context.value(QStringLiteral("format"));
    // An explicit value is compared as given, with no lower-casing.
    if (!ReportFormat::all().contains(format)) {
        throw CliUsageError{QStringLiteral("неизвестный формат «%1»: укажите %2")
                                .arg(format, ReportFormat::all().join(QStringLiteral(", ")))};
    }
    return format;
}
