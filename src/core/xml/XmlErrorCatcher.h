#pragma once

#include "XmlProblem.h"

#include <libxml/xmlerror.h>

#include <optional>

// Takes libxml2's error reports while it lives (nothing reaches the standard error stream) and
// keeps the first real error, with the reason in Russian where a translation is known.
class XmlErrorCatcher
{
public:
    XmlErrorCatcher();
    ~XmlErrorCatcher();
    XmlErrorCatcher(const XmlErrorCatcher &) = delete;
    XmlErrorCatcher &operator=(const XmlErrorCatcher &) = delete;

    // The handler for contexts that take their own (schema parsing and validation).
    static void XMLCALL handler(void *catcher, xmlErrorPtr error);

    const std::optional<XmlProblem> &first() const { return m_first; }
    // The node the first error is about, when libxml2 named one.
    const xmlNode *firstNode() const { return m_firstNode; }

private:
    void take(const xmlError &error);

    std::optional<XmlProblem> m_first;
    const xmlNode *m_firstNode = nullptr;
    xmlStructuredErrorFunc m_previousHandler;
    void *m_previousContext;
};
