#pragma once

#include <QString>

#include <libxml/tree.h>

#include <optional>
#include <vector>

// Small read-only helpers over a libxml2 tree. Names are compared by local name, so a file whose
// elements carry a namespace prefix reads the same.
namespace XmlNodes {

QString localName(xmlNodePtr node);
bool isElement(xmlNodePtr node, const char *name);
// The direct child elements with that local name, in document order.
std::vector<xmlNodePtr> childElements(xmlNodePtr parent, const char *name);
// The first direct child element with that name; nullptr when there is none.
xmlNodePtr firstChildElement(xmlNodePtr parent, const char *name);
// The first child node, skipping text that is only white space (the indentation of a file).
xmlNodePtr firstSignificantChild(xmlNodePtr parent);
// The attribute's text, or nothing when the attribute is absent.
std::optional<QString> attribute(xmlNodePtr element, const char *name);
// The text content of the node and its descendants.
QString text(xmlNodePtr node);
int line(xmlNodePtr node);
}
