#pragma once

#include "ReportDocument.h"

#include <QString>

// A report filled with its data: the document read from the page text its template made, which the
// preview, the printer and the exports lay out.
struct RenderedReport
{
    QString templateName; // "list", "nameList", ...
    ReportDocument::Document document;
};
