#pragma once

#include "ReportPages.h"
#include "report/ReportDocument.h"

#include <QPageLayout>

// Lays a report document out on pages of a given size and margins: paragraphs wrapped by words,
// tables with their column widths, rows kept whole, a table's header rows repeated at the top of
// every page it runs onto, a group caption row kept with the row after it, and "Страница N из M"
// at the foot of every page.
namespace ReportLayout {
ReportPages layout(const ReportDocument::Document &document, const QPageLayout &pageLayout);
// A4 in the document's orientation with 12 mm margins.
QPageLayout defaultPageLayout(const ReportDocument::Document &document);
}
