#pragma once

#include "ReportDocument.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// Writes a report document as an HTML5 page in UTF-8: the paragraphs and tables with their
// alignment, sizes, bold and italic, the tables' column widths and rules drawn by CSS, header rows
// in <thead> (which a browser repeats on every printed page), rows not split across pages, and the
// page's orientation for printing. Every text, the title's as well, is escaped, so a name holding
// "<" or "&" prints as typed.
namespace HtmlWriter {
// Written a block at a time; the empty text when the device took it all, else the reason why not.
QString write(const ReportDocument::Document &document, QIODevice &device);
// The text with the characters that are markup in HTML (& < > " ') written as references.
QByteArray escaped(const QString &text);
}
