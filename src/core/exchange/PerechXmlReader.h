#pragma once

#include "xml/XmlElement.h"
#include "xml/XmlProblem.h"

#include "model/TTheList.h"

#include <functional>
#include <optional>

class XmlStreamReader;

// Reads the Перечень elements of a file (format of PerechXmlComposer) as it streams by: the list
// headers for the import check, or the complete lists for storing. Texts are taken as they stand;
// every new object is unstored (id -1). Whatever the file's shape, only one position or employee
// at a time is held as a tree and a subdivision is handed over in parts of a bounded number of
// rows.
namespace PerechXmlReader {
enum class Content {
    Header, // of the list its year ("2007" when absent), period (12 when absent, not a number or
            // 0), the organisation's name and registration number; of each subdivision its own data
            // (number, name, section name, ...) and the number of its positions and employees
    Whole
};

// The most positions plus employees a part of a subdivision holds.
constexpr int kPartRows = 500;

// What the reading hands over of each Перечень element, in document order.
struct ListParts
{
    // The list's own data, without subdivisions. The format puts the subdivisions after everything
    // else of the organisation, so the list comes complete before its first subdivision.
    std::function<void(TTheList &list)> list;
    // A part of a subdivision of the list handed over last; rows is the number of its positions
    // plus employees. The first part (first true) carries the subdivision's own data and each part
    // the next of its positions and employees (a Header reading holds none of them). The parts of
    // one subdivision are one object, so that what the receiver sets in it (its key) stays for
    // the next part; the named list's type comes with the part read when the named list begins,
    // which may be a later one.
    std::function<void(TSubdivision &part, bool first, int rows)> subdivision;
};

// Returns the first problem: the reader's, or an impossible date or year.
std::optional<XmlProblem> readLists(XmlStreamReader &reader, Content content, const ListParts &parts);
}
