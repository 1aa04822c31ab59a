#pragma once

#include "XmlName.h"

#include <QString>

#include <initializer_list>
#include <vector>

// A read-only view of an element of an individual-records file, found by namespace and local name
// (XmlName) whatever prefix the file gives it. A null view answers empty for everything.
class NsElement
{
public:
    NsElement() = default;
    explicit NsElement(const xmlNode *node) : m_node(node) {}

    bool isNull() const { return m_node == nullptr; }
    const xmlNode *node() const { return m_node; }
    // The line of the start tag; 0 when unknown.
    int line() const;
    QString localName() const;

    // Child elements of that name, in document order.
    std::vector<NsElement> children(const XmlName &name) const;
    // The first element reached by the steps (each a child of the one before), trying every match of
    // each step in document order; a null view when none.
    NsElement path(std::initializer_list<XmlName> steps) const;
    // The text of the element and all it holds; empty for a null view.
    QString text() const;
    // The text at the path; empty when the path reaches nothing.
    QString textAt(std::initializer_list<XmlName> steps) const { return path(steps).text(); }

private:
    static const xmlNode *find(const xmlNode *from, const XmlName *step, const XmlName *end);

    const xmlNode *m_node = nullptr;
};
