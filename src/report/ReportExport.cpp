/*
 * Writes a rendered report to a file through a SafeFileWriter. The file is opened first, the
 * chosen format's writer fills it, and commit completes it. Any failure is thrown as an AppError
 * naming the file and the reason. PDF is laid out for the page layout and painted; the other
 * formats use writer functions that return a problem text, empty on success.
 */
#include "ReportExport.h"

#include "ReportLayout.h"
#include "ReportPainter.h"

#include "app/AppError.h"
#include "app/SafeFileWriter.h"
#include "report/HtmlWriter.h"
#include "report/OdtWriter.h"
#include "report/RtfWriter.h"
#include "report/XlsxWriter.h"

#include <QPdfWriter>

namespace {
AppError writeError(const QString &fileName, const QString &reason)
{
    return AppError(QStringLiteral("Не удалось сохранить отчет в файле %1: %2").arg(fileName, reason));
}

void writePdf(const RenderedReport &report, const QPageLayout &pageLayout, SafeFileWriter &file)
{
    QPdfWriter writer(&file);
    writer.setResolution(static_cast<int>(ReportPages::unitsPerInch));
    writer.setPageLayout(pageLayout);
    writer.setTitle(report.document.title);
    writer.setCreator(QStringLiteral("Talven"));
    if (!ReportPainter::print(ReportLayout::layout(report.document, pageLayout), writer))
        throw writeError(file.target(), QStringLiteral("не удалось сформировать PDF"));
}

// The writers of the other formats write straight into the file and tell why a write failed.
void writeWith(QString (*writer)(const ReportDocument::Document &, QIODevice &), const RenderedReport &report,
               SafeFileWriter &file)
{
    const QString problem = writer(report.document, file);
    if (!problem.isEmpty())
        throw writeError(file.target(), problem);
}
}

void ReportExport::save(const RenderedReport &report, const QString &format, const QString &fileName)
{
    // Without a page layout, the report's default one from ReportLayout is used.
    save(report, format, fileName, ReportLayout::defaultPageLayout(report.document));
}

void ReportExport::save(const RenderedReport &report, const QString &format, const QString &fileName,
                        const QPageLayout &pageLayout)
{
    SafeFileWriter file(fileName);
    if (!file.open())
        throw writeError(fileName, file.failure());
    // Any format not matched here, including an unknown one, is written as RTF.
    if (format == QStringLiteral("pdf"))
        writePdf(report, pageLayout, file);
    else if (format == QStringLiteral("odt"))
        writeWith(OdtWriter::write, report, file);
    else if (format == QStringLiteral("html"))
        writeWith(HtmlWriter::write, report, file);
    else if (format == QStringLiteral("xlsx"))
        writeWith(XlsxWriter::write, report, file);
    else
        writeWith(RtfWriter::write, report, file);
    // Commit runs only after the writer succeeded; a throw from any writer skips it.
    if (!file.commit())
        throw writeError(fileName, file.failure());
}
