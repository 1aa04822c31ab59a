/*
 * Validates bytes as they are written. The constructor plugs the schema validator into an empty
 * SAX handler and creates a push parser on the result. writeData feeds each chunk to that parser
 * before forwarding it to the target, and finish() sends the final chunk, then checks
 * well-formedness and validity. parse() stops feeding once m_problem is set, keeping the first
 * caught error or unhandled notice.
 */
#include "XmlValidatingWriter.h"

#include "XmlSchema.h"

#include <cstring>

namespace {
// As the reader of files from outside (XmlStreamReader): no network, entities left as references.
constexpr int kParseOptions = XML_PARSE_NONET;
}

XmlValidatingWriter::XmlValidatingWriter(QIODevice &target, const XmlSchema &schema) : m_target(target)
{
    // The device opens itself write-only, so QIODevice::write reaches writeData without the caller
    // opening it.
    open(QIODevice::WriteOnly);
    m_validation = xmlSchemaNewValidCtxt(schema.get());
    if (!m_validation) {
        m_problem = XmlProblem{QStringLiteral("Недостаточно памяти для проверки файла."), 0, 0, XmlProblem::Kind::Unreadable};
        return;
    }
    xmlSchemaSetValidStructuredErrors(m_validation, &XmlErrorCatcher::handler, &m_catcher);
    // An empty handler: the validator's own events are all the parser calls, so no tree is built.
    std::memset(&m_noEvents, 0, sizeof m_noEvents);
    m_noEvents.initialized = XML_SAX2_MAGIC;
    m_events = &m_noEvents;
    // xmlSchemaSAXPlug rewrites m_events and m_eventsContext to point at the validator, so the
    // parser must be created after this call, from those two members.
    m_plug = xmlSchemaSAXPlug(m_validation, &m_events, &m_eventsContext);
    if (m_plug) {
        const XmlErrorCatcher::Listening listening(m_catcher);
        m_parser = xmlCreatePushParserCtxt(m_events, m_eventsContext, nullptr, 0, nullptr);
    }
    if (!m_parser) {
        m_problem = XmlProblem{QStringLiteral("Недостаточно памяти для проверки файла."), 0, 0, XmlProblem::Kind::Unreadable};
        return;
    }
    xmlCtxtUseOptions(m_parser, kParseOptions);
}

XmlValidatingWriter::~XmlValidatingWriter()
{
    // The parser is freed before the plug whose events it was created with.
    if (m_parser)
        xmlFreeParserCtxt(m_parser);
    if (m_plug)
        xmlSchemaSAXUnplug(m_plug);
    if (m_validation)
        xmlSchemaFreeValidCtxt(m_validation);
}

qint64 XmlValidatingWriter::readData(char *, qint64)
{
    return -1;
}

qint64 XmlValidatingWriter::writeData(const char *data, qint64 size)
{
    parse(data, static_cast<int>(size), false);
    // Bytes reach the target even after a problem, and the target's result is what write()
    // reports.
    return m_target.write(data, size);
}

bool XmlValidatingWriter::finish()
{
    parse(nullptr, 0, true);
    if (!m_problem && (!m_parser->wellFormed || xmlSchemaIsValid(m_validation) != 1))
        m_problem = XmlProblem{QStringLiteral("Документ не соответствует схеме."), 0, 0, XmlProblem::Kind::Invalid};
    return !m_problem;
}

void XmlValidatingWriter::parse(const char *data, int size, bool last)
{
    if (m_problem)
        return;
    {
        const XmlErrorCatcher::Listening listening(m_catcher);
        xmlParseChunk(m_parser, data, size, last ? 1 : 0);
    }
    if (m_catcher.first())
        m_problem = m_catcher.first();
    else if (!m_catcher.unhandled().isEmpty())
        m_problem = XmlProblem{m_catcher.unhandled(), 0, 0, XmlProblem::Kind::Malformed};
}
