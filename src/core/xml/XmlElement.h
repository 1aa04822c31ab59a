#pragma once

#include <QString>

#include <libxml/tree.h>

#include <optional>
#include <vector>

// A read-only view of one element of a libxml2 tree. Names are given as UTF-8 texts. A view
// compares them with the element's qualified name (a prefixed element is another element), or,
// made with Names::Local, with the local name only (an "xs:" prefix reads the same as none, as
// schema files need); the views it hands out compare the same way. A null view (no element)
// answers empty for everything.
class XmlElement
{
public:
    enum class Names { Qualified, Local };

    XmlElement() = default;
    explicit XmlElement(const xmlNode *node, Names names = Names::Qualified) : m_node(node), m_names(names) {}

    bool isNull() const { return m_node == nullptr; }
    const xmlNode *node() const { return m_node; }
    // The qualified name, with a prefix when there is one.
    QString tagName() const;
    QString localName() const;
    bool isNamed(const char *name) const;
    // The line of the start tag; 0 when unknown.
    int line() const;

    std::optional<QString> attribute(const char *name) const;
    QString attributeOr(const char *name, const QString &fallback = {}) const;
    // The text of the element and all its descendants.
    QString text() const;

    // The first child element of this name (a null view when there is none), and all of them.
    XmlElement child(const char *name) const;
    std::vector<XmlElement> children(const char *name) const;
    // Every child element, in document order.
    std::vector<XmlElement> children() const;
    // The element's own text of the child, when the child is there.
    std::optional<QString> childText(const char *name) const;
    QString childTextOr(const char *name, const QString &fallback = {}) const;
    // The first child node when it is an element, skipping text that is only white space (the
    // indentation of a file); a null view when the first such node is text or there is none.
    XmlElement leadingChild() const;

    // Every element of this name in the document below this one, in document order.
    std::vector<XmlElement> descendants(const char *name) const;

private:
    XmlElement view(const xmlNode *node) const { return XmlElement(node, m_names); }
    bool nodeNamed(const xmlNode *node, const char *name) const;
    void collect(const xmlNode *node, const char *name, std::vector<XmlElement> &found) const;

    const xmlNode *m_node = nullptr;
    Names m_names = Names::Qualified;
};
