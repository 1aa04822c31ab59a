#pragma once

#include "ReportDocument.h"

#include <vector>

// The columns of a report table as the file writers set them out: how many there are and how wide
// each is on a text width. Every writer asks here, so that one rule decides the widths.
namespace ReportColumns {
// The columns the widths name or the widest row spans, whichever is more.
int count(const ReportDocument::Table &table);
// The width of each of count() columns, together the whole text width: the table's relative
// widths scaled to it, a column without a width taking the last one given (equal when none is).
std::vector<double> widths(const ReportDocument::Table &table, double textWidth);
// A row of one cell spanning every column: the caption of the rows below it, which is kept on the
// page of the first of them.
bool isCaption(const std::vector<ReportDocument::Cell> &row, int columns);
}
