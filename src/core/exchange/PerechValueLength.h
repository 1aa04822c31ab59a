#pragma once

#include "xml/XmlElement.h"
#include "xml/XmlProblem.h"

#include <optional>

// The format gives its free texts (names, descriptions, notes) no length, yet every value is
// stored and printed: a value of millions of characters would pass the schema, be stored, and then
// make every print of the list take minutes. A value longer than a printed page holds is no real
// entry; this finds the first one of an element: an attribute's value or the element's own text.
namespace PerechValueLength {
constexpr int kMaxLength = 4000;

std::optional<XmlProblem> firstTooLong(const XmlElement &element);
}
