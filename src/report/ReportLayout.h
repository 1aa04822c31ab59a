#pragma once

#include "ReportPages.h"
#include "report/ReportDocument.h"

#include <QPageLayout>

// Lays a report document out on pages of a given size and margins: paragraphs wrapped at the
// places a line may end (TextPieces), tables with their columns sized by their content
// (columnWidths), a table's header rows repeated at the top of every page it runs onto together
// with the caption of the group that goes on ("… — продолжение"), rows kept whole on a page where
// they fit and otherwise continued on the next page, a group caption row kept with the row after
// it, the blocks after the last ruled table (the signatures) kept with that table's last row, and
// "Страница N из M" at the foot of every page. No text is left out or drawn past the foot.
namespace ReportLayout {
ReportPages layout(const ReportDocument::Document &document, const QPageLayout &pageLayout);
// A4 in the document's orientation with 12 mm margins.
QPageLayout defaultPageLayout(const ReportDocument::Document &document);
// The widths, in points, of the table's columns on a table `width` points wide, as the pages have
// them; they add up to `width`. Other writers of the same document use them to look the same.
std::vector<double> columnWidths(const ReportDocument::Table &table, double width);
}
