#pragma once

#include "report/ReportDocument.h"

#include <memory>

class QTextDocument;

// The report as a Qt text document, for the writers of ODT and HTML.
namespace ReportTextDocument {
std::unique_ptr<QTextDocument> build(const ReportDocument::Document &document);
}
