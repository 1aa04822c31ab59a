/*
 * Routes libxml2's reports into an XmlErrorCatcher. Listening saves the thread's structured and
 * generic handlers and restores them when it is destroyed, so scopes nest; the catcher must
 * outlive its Listening. Errors reach take() through handler(), and generic-channel text reaches
 * takeNotice().
 */
#include "XmlErrorCatcher.h"

#include "XmlErrorText.h"

#include <libxml/globals.h>
#include <libxml/parser.h>

#include <cstdarg>
#include <cstdio>

XmlErrorCatcher::Listening::Listening(XmlErrorCatcher &catcher)
    : m_previousHandler(xmlStructuredError), m_previousContext(xmlStructuredErrorContext),
      m_previousGeneric(xmlGenericError), m_previousGenericContext(xmlGenericErrorContext)
{
    xmlSetStructuredErrorFunc(&catcher, &XmlErrorCatcher::handler);
    xmlSetGenericErrorFunc(&catcher, &XmlErrorCatcher::genericHandler);
}

XmlErrorCatcher::Listening::~Listening()
{
    xmlSetStructuredErrorFunc(m_previousContext, m_previousHandler);
    xmlSetGenericErrorFunc(m_previousGenericContext, m_previousGeneric);
}

void XMLCALL XmlErrorCatcher::handler(void *catcher, xmlErrorPtr error)
{
    if (catcher && error)
        static_cast<XmlErrorCatcher *>(catcher)->take(*error);
}

void XMLCALL XmlErrorCatcher::genericHandler(void *catcher, const char *format, ...)
{
    if (!catcher || !format)
        return;
    // Notices longer than 511 bytes are cut; vsnprintf always ends the buffer with a terminator.
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    static_cast<XmlErrorCatcher *>(catcher)->takeNotice(QString::fromUtf8(text).trimmed());
}

void XmlErrorCatcher::takeNotice(const QString &text)
{
    // Only the first notice is kept; later ones are ignored.
    if (m_unhandled.isEmpty())
        m_unhandled = text;
}

void XmlErrorCatcher::take(const xmlError &error)
{
    // Warnings (level below XML_ERR_ERROR) are dropped, and once a first error is stored every
    // later one is ignored, so all first* fields describe the same error.
    if (m_first || error.level < XML_ERR_ERROR)
        return;
    const bool schema = error.domain == XML_FROM_SCHEMASV;
    m_first = XmlProblem{XmlErrorText::translate(error), error.line, error.int2,
                         schema ? XmlProblem::Kind::Invalid : XmlProblem::Kind::Malformed};
    m_firstCode = error.code;
    m_firstOriginal = QString::fromUtf8(error.message).trimmed();
    // The reader may report an error in what follows the root before it has handed out the root's
    // end: the parser itself knows whether the root was closed.
    if (error.domain == XML_FROM_PARSER && error.ctxt)
        m_firstOpenElements = static_cast<const xmlParserCtxt *>(error.ctxt)->nameNr;
    if (schema) {
        m_firstElement = XmlErrorText::subjectElement(error);
        // The offset is read when the callback runs, so it tells where the parser had got to in
        // the input, not where the element starts.
        if (m_inputOffset)
            m_firstOffset = m_inputOffset();
    }
}
