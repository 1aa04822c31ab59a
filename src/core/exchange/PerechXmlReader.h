#pragma once

#include "xml/XmlElement.h"

#include "model/TTheList.h"

// Reads the Перечень elements of a file (format of PerechXmlComposer) into lists: a header for the
// import check, or the complete list for storing. Texts are taken as they stand; every new object
// is unstored (id -1).
namespace PerechXmlReader {
// Year ("2007" when absent), period (12 when absent, not a number or 0), the organisation's name
// and registration number, and per subdivision its number, name and section name.
TTheList readHeader(const XmlElement &perech);
TTheList readList(const XmlElement &perech);
}
