#pragma once

#include <QString>

#include <libxml/tree.h>

#include <optional>
#include <vector>

// A read-only view of one element of a libxml2 document. Names are given as UTF-8 texts and compared
// with the element's qualified name. A null view (no element) answers empty for everything.
class XmlElement
{
public:
    XmlElement() = default;
    explicit XmlElement(const xmlNode *node) : m_node(node) {}

    bool isNull() const { return m_node == nullptr; }
    // The qualified name, with a prefix when there is one.
    QString tagName() const;

    std::optional<QString> attribute(const char *name) const;
    QString attributeOr(const char *name, const QString &fallback = {}) const;
    // The text of the element and all its descendants.
    QString text() const;

    // The first child element of this name (a null view when there is none), and all of them.
    XmlElement child(const char *name) const;
    std::vector<XmlElement> children(const char *name) const;
    // The element's own text of the child, when the child is there.
    std::optional<QString> childText(const char *name) const;
    QString childTextOr(const char *name, const QString &fallback = {}) const;

    // Every element of this name in the document below this one, in document order.
    std::vector<XmlElement> descendants(const char *name) const;

private:
    const xmlNode *m_node = nullptr;
};
