#include "XmlErrorCatcher.h"

#include "XmlErrorText.h"

#include <libxml/globals.h>

XmlErrorCatcher::Listening::Listening(XmlErrorCatcher &catcher)
    : m_previousHandler(xmlStructuredError), m_previousContext(xmlStructuredErrorContext)
{
    xmlSetStructuredErrorFunc(&catcher, &XmlErrorCatcher::handler);
}

XmlErrorCatcher::Listening::~Listening()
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
    const bool schema = error.domain == XML_FROM_SCHEMASV;
    m_first = XmlProblem{XmlErrorText::translate(error), error.line, error.int2,
                         schema ? XmlProblem::Kind::Invalid : XmlProblem::Kind::Malformed};
    m_firstCode = error.code;
    if (schema) {
        m_firstElement = XmlErrorText::subjectElement(error);
        if (m_inputOffset)
            m_firstOffset = m_inputOffset();
    }
}
