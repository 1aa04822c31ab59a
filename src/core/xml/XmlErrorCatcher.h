#pragma once

#include "XmlProblem.h"

#include <libxml/xmlerror.h>

#include <functional>
#include <optional>

// Keeps the first real error libxml2 reports, with the reason in Russian, and where the parser was
// in the input when it came (for schema errors, whose place libxml2 does not tell precisely).
// Parser errors arrive through the thread's error handler, which a Listening scope lends to it;
// schema parsing and validation contexts take handler() directly. libxml2 also writes a few
// notices through its generic channel, the one that goes to the standard error stream (the schema
// validator's "Unimplemented block" for entity references in a streamed document, for one): a
// Listening scope takes that channel too, and the first such notice is kept apart from the errors.
class XmlErrorCatcher
{
public:
    // inputOffset tells the byte offset of the parser in the input; may be empty.
    explicit XmlErrorCatcher(std::function<long()> inputOffset = {}) : m_inputOffset(std::move(inputOffset)) {}

    static void XMLCALL handler(void *catcher, xmlErrorPtr error);
    static void XMLCALL genericHandler(void *catcher, const char *format, ...);

    // While it lives, the thread's libxml2 errors go to the catcher (nothing reaches the standard
    // error stream).
    class Listening
    {
    public:
        explicit Listening(XmlErrorCatcher &catcher);
        ~Listening();
        Listening(const Listening &) = delete;
        Listening &operator=(const Listening &) = delete;

    private:
        xmlStructuredErrorFunc m_previousHandler;
        void *m_previousContext;
        xmlGenericErrorFunc m_previousGeneric;
        void *m_previousGenericContext;
    };

    const std::optional<XmlProblem> &first() const { return m_first; }
    // libxml2's code and own words of the first error.
    int firstCode() const { return m_firstCode; }
    const QString &firstOriginal() const { return m_firstOriginal; }
    // The first notice of the generic channel, empty when none came: libxml2 met something it does
    // not handle, so what it answered about the input is not to be trusted.
    const QString &unhandled() const { return m_unhandled; }
    // For a schema error: the element it names and the parser's input offset when it came.
    const QString &firstElement() const { return m_firstElement; }
    long firstOffset() const { return m_firstOffset; }
    // For a parser error: how many elements were open when it came (0 once the root is closed);
    // -1 when not known.
    int firstOpenElements() const { return m_firstOpenElements; }

private:
    void take(const xmlError &error);
    void takeNotice(const QString &text);

    std::function<long()> m_inputOffset;
    std::optional<XmlProblem> m_first;
    int m_firstCode = 0;
    QString m_firstOriginal;
    QString m_unhandled;
    QString m_firstElement;
    long m_firstOffset = -1;
    int m_firstOpenElements = -1;
};
