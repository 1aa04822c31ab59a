#pragma once

#include "ReportDocument.h"

#include <QByteArray>

// Writes a report document as RTF: A4 pages in the document's orientation, paragraphs with their
// alignment, sizes and bold or italic runs, tables with borders and column widths (header rows
// repeated on every page), every character beyond ASCII as \uN.
namespace RtfWriter {
QByteArray write(const ReportDocument::Document &document);
}
