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

// What the reading hands over of each Перечень element, in document order.
struct ListParts
{
    // The list's own data, without subdivisions. The format puts the subdivisions after everything
    // else of the organisation, so the list comes complete before its first subdivision.
    std::function<void(TTheList &list)> list;
    // One subdivision of the list handed over last, and the number of its positions plus employees
    // (which a Header reading does not hold).
    std::function<void(TSubdivision &&subdivision, int rows)> subdivision;
};

// The complete list of one Перечень element of a document held as a tree.
TTheList readList(const XmlElement &perech);
// Reads the file as it streams by, holding one subdivision at a time. Returns the first problem:
// the reader's, or an impossible date or year.
std::optional<XmlProblem> readLists(XmlStreamReader &reader, Content content, const ListParts &parts);
}
