#pragma once

#include "ReportDocument.h"

class QIODevice;

// Reads the XHTML a report template renders to. Understood: <title>; <meta name="orientation"
// content="landscape">; the blocks h1, h2, h3, p, div and table (with col width, thead, tr, th,
// td colspan); inside them b, strong, i, em, span and br; the attribute align and the style
// properties font-size (pt), font-weight, font-style, text-align, margin-bottom (pt) and
// page-break-before: always; border="0" on a table. Other elements count for their text only.
// Blanks collapse as in HTML.
namespace ReportDocumentReader {
// Throws AppError naming the line when the text is not well-formed XML.
ReportDocument::Document read(const QString &xhtml, const QString &templateName);
// The same from UTF-8 text on a device, read a piece at a time: the text of a large report is not
// held whole a second time.
ReportDocument::Document read(QIODevice &xhtml, const QString &templateName);
}
