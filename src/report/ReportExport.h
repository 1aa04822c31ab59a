#pragma once

#include "report/RenderedReport.h"

#include <QPageLayout>

// Saves a report as a file: "pdf" (A4 pages with the DejaVu font embedded), "rtf", "odt", "html"
// or "xlsx" (each written from the report document by a writer of its own).
namespace ReportExport {
// Throws AppError with the reason when the file cannot be written; a failed write leaves no
// partial file under the name.
void save(const RenderedReport &report, const QString &format, const QString &fileName);
void save(const RenderedReport &report, const QString &format, const QString &fileName, const QPageLayout &pageLayout);
}
