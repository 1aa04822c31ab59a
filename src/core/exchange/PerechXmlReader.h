#pragma once

#include "xml/XmlElement.h"
#include "xml/XmlProblem.h"

#include "model/TTheList.h"

#include <functional>
#include <optional>

class XmlStreamReader;

// Reads the Перечень elements of a file (format of PerechXmlComposer) into lists: a header for the
// import check, or the complete list for storing. Texts are taken as they stand; every new object
// is unstored (id -1).
namespace PerechXmlReader {
enum class Content {
    Header, // year ("2007" when absent), period (12 when absent, not a number or 0), the
            // organisation's name and registration number, and per subdivision its number, name
            // and section name
    Whole
};

TTheList readHeader(const XmlElement &perech);
TTheList readList(const XmlElement &perech);
// Reads the file as it streams by and hands over each Перечень element's list in document order.
// Returns the first problem: the reader's, or an impossible date or year.
std::optional<XmlProblem> readLists(XmlStreamReader &reader, Content content, const std::function<void(TTheList &&)> &take);
}
