#pragma once

#include "ReportDocument.h"

#include <QString>

// A report filled with its data: the page text the template made (XHTML) and the document read
// from it, which the preview, the printer and the exports lay out.
struct RenderedReport
{
    QString templateName; // "list", "nameList", ...
    QString xhtml;
    ReportDocument::Document document;
};
