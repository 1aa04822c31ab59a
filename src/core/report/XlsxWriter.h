#pragma once

#include "ReportDocument.h"

#include <QString>

class QIODevice;

// Writes a report as an Excel book of one sheet, through libxlsxwriter: the paragraphs above a
// table (what the report is, the organisation, the period) as rows of their own, each table's rows
// below with its header rows bold, wrapped and frozen above the largest table's rows, which carry an
// autofilter; a caption spanning the table merged across it. A cell that is a date dd.mm.yyyy is
// written as a date, a number as a number, except in columns whose header names a code, a class or
// an insurance or registration number (those stay text as printed). Column widths follow the
// content.
namespace XlsxWriter {
// The sheet is named after the report's title. The empty text when the device took the whole book,
// else the reason why not.
QString write(const ReportDocument::Document &document, QIODevice &device);
// A name Excel takes for a sheet: at most 31 characters, none of []:*?/\ ; "Отчет" when empty.
QString sheetNameOf(const QString &name);
}
