#pragma once

#include "ReportDocument.h"

#include <QString>

class QIODevice;

// Writes a report document as an OpenDocument text (ODT): A4 pages in the document's orientation
// with "Страница N из M" at the foot of each, paragraphs with their alignment, sizes, bold and
// italic, tables with their column widths in millimetres, rules, header rows repeated on every
// page and rows kept whole. The document's text goes through a temporary file, not memory.
namespace OdtWriter {
// The empty text when the whole package reached the device, else the reason why not.
QString write(const ReportDocument::Document &document, QIODevice &device);
}
