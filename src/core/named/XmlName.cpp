/*
 * Tests a libxml2 node: element type and local name first, then the namespace URI, or no prefix
 * where unprefixedToo allows it.
 */
#include "XmlName.h"

#include <cstring>

bool XmlName::matches(const xmlNode *node) const
{
    if (!node || node->type != XML_ELEMENT_NODE || std::strcmp(reinterpret_cast<const char *>(node->name), local) != 0)
        return false;
    if (unprefixedToo && (!node->ns || !node->ns->prefix))
        return true;
    return uri && node->ns && node->ns->href && std::strcmp(reinterpret_cast<const char *>(node->ns->href), uri) == 0;
}
