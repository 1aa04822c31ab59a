#pragma once

#include "RenderedReport.h"

#include <QtGlobal>

class TReportManager;

// Fills a template with a report's data. The template is XHTML with Mustache tags:
//   {{name}}                  a report variable (escaped for the page, so it prints as typed);
//   {{#groups}}...{{/groups}} once per record of table 1, whose fields it reads by name; inside,
//   {{#rows}}...{{/rows}}     once per record of table 2 with the same "id", in their order;
//   {{#extra}}...{{/extra}}   once per record of table 3;
//   {{#hasGroups}}, {{#hasExtra}} (and their inverted forms {{^...}}) whether there are any.
// A detail record whose "id" matches no group is not printed.
namespace ReportRenderer {
// Throws AppError with the template's name when the template is not valid.
RenderedReport render(const QString &templateName, const QString &templateText, const TReportManager &report);
// A template is a page of a few kilobytes; a larger file is no template, and reading and compiling
// it would take memory and time many times its size.
constexpr qint64 kMaxTemplateSize = 1024 * 1024;

// Reads the template from the "templates" folder of the program folder (given with its trailing
// '/') and renders it; a template above kMaxTemplateSize is refused unread (AppError naming the
// file and the limit).
RenderedReport renderFromProgramFolder(const QString &programFolder, const QString &templateName,
                                       const TReportManager &report);
// The template file of a report name in the program folder.
QString templateFile(const QString &programFolder, const QString &templateName);
}
