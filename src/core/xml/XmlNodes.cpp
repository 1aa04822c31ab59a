/*
 * Free functions over raw xmlNodePtr trees that compare element names by local name only, so a
 * namespace prefix never affects a match. Child searches look at direct children in document order
 * and treat a null parent as having none. Text and attribute values are copied out of libxml2
 * buffers, which are freed here.
 */
#include "XmlNodes.h"

#include <cstring>

namespace XmlNodes {

namespace {
QString fromXml(const xmlChar *text)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(text));
}

bool isBlankText(xmlNodePtr node)
{
    return (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) && xmlIsBlankNode(node);
}
}

QString localName(xmlNodePtr node)
{
    return node && node->name ? fromXml(node->name) : QString();
}

bool isElement(xmlNodePtr node, const char *name)
{
    // node->name is the local name while the prefix lives in node->ns, so this strcmp ignores any
    // prefix.
    return node && node->type == XML_ELEMENT_NODE
        && std::strcmp(reinterpret_cast<const char *>(node->name), name) == 0;
}

std::vector<xmlNodePtr> childElements(xmlNodePtr parent, const char *name)
{
    std::vector<xmlNodePtr> result;
    for (xmlNodePtr child = parent ? parent->children : nullptr; child; child = child->next) {
        if (isElement(child, name))
            result.push_back(child);
    }
    return result;
}

xmlNodePtr firstChildElement(xmlNodePtr parent, const char *name)
{
    for (xmlNodePtr child = parent ? parent->children : nullptr; child; child = child->next) {
        if (isElement(child, name))
            return child;
    }
    return nullptr;
}

xmlNodePtr firstSignificantChild(xmlNodePtr parent)
{
    xmlNodePtr child = parent ? parent->children : nullptr;
    // Only blank text is skipped, so the result may be a comment or a non-blank text node as well
    // as an element.
    while (child && isBlankText(child))
        child = child->next;
    return child;
}

std::optional<QString> attribute(xmlNodePtr element, const char *name)
{
    const auto *xmlName = reinterpret_cast<const xmlChar *>(name);
    // xmlHasProp is checked first so that an absent attribute gives nullopt while a present empty
    // one gives an empty string.
    if (!xmlHasProp(element, xmlName))
        return std::nullopt;
    xmlChar *value = xmlGetProp(element, xmlName);
    QString result = fromXml(value);
    xmlFree(value);
    return result;
}

QString text(xmlNodePtr node)
{
    xmlChar *content = xmlNodeGetContent(node);
    QString result = fromXml(content);
    xmlFree(content);
    return result;
}

int line(xmlNodePtr node)
{
    return int(xmlGetLineNo(node));
}
}
