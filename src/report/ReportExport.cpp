#include "ReportExport.h"

#include "ReportLayout.h"
#include "ReportPainter.h"
#include "ReportTextDocument.h"

#include "app/AppError.h"
#include "app/SafeFileWriter.h"
#include "report/RtfWriter.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextDocumentWriter>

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

// Qt's writer closes the device when done, which would throw the save file's content away: it
// writes into memory first.
void writeWithQt(const RenderedReport &report, const QByteArray &qtFormat, SafeFileWriter &file)
{
    const auto document = ReportTextDocument::build(report.document);
    QBuffer buffer;
    QTextDocumentWriter writer(&buffer, qtFormat);
    if (!writer.write(document.get()))
        throw writeError(file.target(), QStringLiteral("не удалось сформировать документ"));
    file.write(buffer.data());
}
}

void ReportExport::save(const RenderedReport &report, const QString &format, const QString &fileName)
{
    save(report, format, fileName, ReportLayout::defaultPageLayout(report.document));
}

void ReportExport::save(const RenderedReport &report, const QString &format, const QString &fileName,
                        const QPageLayout &pageLayout)
{
    SafeFileWriter file(fileName);
    if (!file.open())
        throw writeError(fileName, file.failure());
    if (format == QStringLiteral("pdf"))
        writePdf(report, pageLayout, file);
    else if (format == QStringLiteral("odt"))
        writeWithQt(report, "odf", file);
    else if (format == QStringLiteral("html"))
        writeWithQt(report, "html", file);
    else
        file.write(RtfWriter::write(report.document));
    if (!file.commit())
        throw writeError(fileName, file.failure());
}
