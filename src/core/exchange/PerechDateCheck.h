#pragma once

#include "xml/XmlElement.h"
#include "xml/XmlProblem.h"

#include <optional>

// The schema's pattern lets impossible dates through (31.02.2023) and any four digits as a year
// (0000): such values would be stored, pass the checks and make files no one accepts. This finds
// the first of them in the date attributes (ДатаНач, ДатаРождения, ...) and the reporting year of
// an element.
namespace PerechDateCheck {
std::optional<XmlProblem> firstImpossible(const XmlElement &element);
}
