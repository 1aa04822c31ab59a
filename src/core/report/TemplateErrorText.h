#pragma once

#include <QString>

// The reasons a report template fails, in Russian; the template engine's own words follow in
// parentheses for whoever mends the template.
namespace TemplateErrorText {
// A message of the template engine, e.g. `Unclosed section "groups" at 120`.
QString ofTemplate(const QString &engineMessage);
// The reader of the filled-in page: Qt's error kind (QXmlStreamReader::Error) and its text.
QString ofPage(int xmlError, const QString &engineMessage);
}
