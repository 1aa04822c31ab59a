/*
 * Implements the read-only element view: name tests, attribute and text reads, and child and
 * descendant searches over a libxml2 tree. Every view it hands out is made by view(), so it
 * inherits the Names mode of the view that found it. A null view (m_node null) returns an empty
 * result from every query. Name matching goes through nodeNamed. It compares the local name byte
 * by byte in Local mode or when the node has no prefix, and otherwise compares the prefixed tag
 * name. A value held in a single text node is read in place; otherwise libxml2 gathers it into a
 * buffer, which is freed once copied.
 */
#include "XmlElement.h"

#include <cstring>

namespace {
QString fromXml(const xmlChar *text)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(text));
}

// Most values are one text node: read it in place instead of having libxml2 gather a copy.
bool isSingleText(const xmlNode *children)
{
    // Only a lone text child qualifies. Text that sits around a comment or a CDATA section is
    // split into several nodes and goes through libxml2's gathering instead.
    return children && !children->next && children->type == XML_TEXT_NODE;
}

bool isBlankText(const xmlNode *node)
{
    // CDATA that holds only white space counts as blank too, so leadingChild skips it just as it
    // skips indentation.
    return (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE)
        && xmlIsBlankNode(const_cast<xmlNode *>(node));
}

bool hasPrefix(const xmlNode *node)
{
    // A namespace with no prefix (a default namespace) counts as no prefix, so its elements
    // compare by their bare name in either mode.
    return node->ns && node->ns->prefix;
}
}

QString XmlElement::tagName() const
{
    if (!m_node)
        return {};
    // Example: local name "element" with prefix "xs" gives "xs:element"; under a default namespace
    // it gives just "element".
    return hasPrefix(m_node) ? fromXml(m_node->ns->prefix) + QLatin1Char(':') + localName() : localName();
}

QString XmlElement::localName() const
{
    return m_node ? fromXml(m_node->name) : QString();
}

bool XmlElement::isNamed(const char *name) const
{
    return m_node && nodeNamed(m_node, name);
}

bool XmlElement::nodeNamed(const xmlNode *node, const char *name) const
{
    // Text, comment and other non-element nodes never match, which lets the child searches walk
    // the raw children list.
    if (node->type != XML_ELEMENT_NODE)
        return false;
    // Fast path: a byte compare of the local name, with no QString built. In Qualified mode it is
    // only taken for unprefixed nodes, so a prefixed node with local name "a" does not match "a".
    if (m_names == Names::Local || !hasPrefix(node))
        return std::strcmp(reinterpret_cast<const char *>(node->name), name) == 0;
    // Prefixed node in Qualified mode: the name must carry the same prefix, e.g. only "xs:element"
    // matches.
    return view(node).tagName() == QString::fromUtf8(name);
}

int XmlElement::line() const
{
    return m_node ? static_cast<int>(xmlGetLineNo(m_node)) : 0;
}

std::optional<QString> XmlElement::attribute(const char *name) const
{
    if (!m_node)
        return std::nullopt;
    // Attributes match by local name only, whatever the Names mode, and the first match in the
    // list wins.
    for (const xmlAttr *attr = m_node->properties; attr; attr = attr->next) {
        if (std::strcmp(reinterpret_cast<const char *>(attr->name), name) != 0)
            continue;
        // A present attribute with no child nodes gives an empty string rather than nullopt, so
        // callers can tell empty from absent.
        if (!attr->children)
            return QString();
        if (isSingleText(attr->children))
            return fromXml(attr->children->content);
        // Several child nodes are joined by libxml2 with entities substituted (the final 1). The
        // returned buffer is owned here and freed after the copy.
        xmlChar *value = xmlNodeListGetString(m_node->doc, attr->children, 1);
        QString text = fromXml(value);
        xmlFree(value);
        return text;
    }
    return std::nullopt;
}

QString XmlElement::attributeOr(const char *name, const QString &fallback) const
{
    return attribute(name).value_or(fallback);
}

QString XmlElement::text() const
{
    if (!m_node || !m_node->children)
        return {};
    if (isSingleText(m_node->children))
        return fromXml(m_node->children->content);
    // Mixed or nested content: xmlNodeGetContent concatenates the text of all descendants, e.g.
    // <a>x<b>y</b>z</a> gives "xyz".
    xmlChar *content = xmlNodeGetContent(m_node);
    QString text = fromXml(content);
    xmlFree(content);
    return text;
}

XmlElement XmlElement::child(const char *name) const
{
    // Only direct children are searched, and the first match in document order is returned.
    if (m_node)
        for (const xmlNode *node = m_node->children; node; node = node->next)
            if (nodeNamed(node, name))
                return view(node);
    return {};
}

std::vector<XmlElement> XmlElement::children(const char *name) const
{
    std::vector<XmlElement> found;
    if (m_node)
        for (const xmlNode *node = m_node->children; node; node = node->next)
            if (nodeNamed(node, name))
                found.push_back(view(node));
    return found;
}

std::vector<XmlElement> XmlElement::children() const
{
    std::vector<XmlElement> found;
    if (m_node)
        for (const xmlNode *node = m_node->children; node; node = node->next)
            if (node->type == XML_ELEMENT_NODE)
                found.push_back(view(node));
    return found;
}

std::optional<QString> XmlElement::childText(const char *name) const
{
    // A missing child gives nullopt, but a present child with no text gives an empty string, so
    // childTextOr uses the fallback only in the first case.
    const XmlElement found = child(name);
    if (found.isNull())
        return std::nullopt;
    return found.text();
}

QString XmlElement::childTextOr(const char *name, const QString &fallback) const
{
    return childText(name).value_or(fallback);
}

XmlElement XmlElement::leadingChild() const
{
    const xmlNode *node = m_node ? m_node->children : nullptr;
    // Only blank text is skipped. A comment or processing instruction stops the walk, and the
    // result is then a null view.
    while (node && isBlankText(node))
        node = node->next;
    return node && node->type == XML_ELEMENT_NODE ? view(node) : XmlElement();
}

std::vector<XmlElement> XmlElement::descendants(const char *name) const
{
    std::vector<XmlElement> found;
    if (m_node)
        collect(m_node, name, found);
    return found;
}

void XmlElement::collect(const xmlNode *node, const char *name, std::vector<XmlElement> &found) const
{
    // Depth-first pre-order: a match is added before its own children are searched, which keeps
    // document order, and matches nested inside matches are found too. Recursion depth follows
    // element nesting.
    for (const xmlNode *child = node->children; child; child = child->next) {
        if (nodeNamed(child, name))
            found.push_back(view(child));
        if (child->type == XML_ELEMENT_NODE)
            collect(child, name, found);
    }
}
