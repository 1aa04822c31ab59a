/*
 * Implements the element view over libxml2 nodes. Each accessor checks for a null node first. path
 * walks its steps depth-first, so a later step can still be found under a second match of an
 * earlier one.
 */
#include "NsElement.h"

#include "xml/XmlElement.h"

int NsElement::line() const
{
    return m_node ? static_cast<int>(xmlGetLineNo(m_node)) : 0;
}

QString NsElement::localName() const
{
    return m_node ? QString::fromUtf8(reinterpret_cast<const char *>(m_node->name)) : QString();
}

std::vector<NsElement> NsElement::children(const XmlName &name) const
{
    std::vector<NsElement> found;
    if (!m_node)
        return found;
    for (const xmlNode *child = m_node->children; child; child = child->next)
        if (name.matches(child))
            found.emplace_back(child);
    return found;
}

// This backtracks: when the steps below one matching child reach nothing, the next matching
// sibling is tried. With no steps left, the starting node itself is the answer.
const xmlNode *NsElement::find(const xmlNode *from, const XmlName *step, const XmlName *end)
{
    if (step == end)
        return from;
    for (const xmlNode *child = from->children; child; child = child->next) {
        if (!step->matches(child))
            continue;
        if (const xmlNode *found = find(child, step + 1, end))
            return found;
    }
    return nullptr;
}

NsElement NsElement::path(std::initializer_list<XmlName> steps) const
{
    return NsElement(m_node ? find(m_node, steps.begin(), steps.end()) : nullptr);
}

QString NsElement::text() const
{
    return XmlElement(m_node).text();
}
