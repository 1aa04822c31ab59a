#pragma once

#include <QString>

#include <libxml/xmlerror.h>

// The reason of a libxml2 error as the user reads it: the common well-formedness and schema errors
// in Russian (element and attribute names kept), any other as a general Russian reason followed by
// libxml2's own words.
namespace XmlErrorText {
QString translate(const xmlError &error);
// The element a schema error names ("Element 'X': ..."); empty for other errors.
QString subjectElement(const xmlError &error);
}
