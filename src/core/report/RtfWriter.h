#pragma once

#include "ReportDocument.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// Writes a report document as RTF: A4 pages in the document's orientation with "Страница N из M"
// at the foot, paragraphs with their alignment, sizes and bold or italic runs, tables with borders
// and column widths (header rows repeated on every page, rows kept whole, a caption row and a
// table's heading kept with what follows), every character beyond ASCII as \uN.
namespace RtfWriter {
// Written a block at a time; the empty text when the device took it all, else the reason why not.
QString write(const ReportDocument::Document &document, QIODevice &device);
QByteArray write(const ReportDocument::Document &document);
}
