#include "XmlErrorCatcher.h"

#include "XmlErrorText.h"

#include <libxml/globals.h>

XmlErrorCatcher::XmlErrorCatcher()
    : m_previousHandler(xmlStructuredError), m_previousContext(xmlStructuredErrorContext)
{
    xmlSetStructuredErrorFunc(this, &XmlErrorCatcher::handler);
}

XmlErrorCatcher::~XmlErrorCatcher()
{
    xmlSetStructuredErrorFunc(m_previousContext, m_previousHandler);
}

void XMLCALL XmlErrorCatcher::handler(void *catcher, xmlErrorPtr error)
{
    if (catcher && error)
        static_cast<XmlErrorCatcher *>(catcher)->take(*error);
}

void XmlErrorCatcher::take(const xmlError &error)
{
    if (m_first || error.level < XML_ERR_ERROR)
        return;
    m_first = XmlProblem{XmlErrorText::translate(error), error.line, error.int2};
    if (error.node && static_cast<const xmlNode *>(error.node)->type == XML_ELEMENT_NODE)
        m_firstNode = static_cast<const xmlNode *>(error.node);
}
