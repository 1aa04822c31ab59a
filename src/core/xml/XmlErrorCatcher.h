#pragma once

#include "XmlProblem.h"

#include <libxml/xmlerror.h>

#include <functional>
#include <optional>

// Keeps the first real error libxml2 reports, with the reason in Russian, and where the parser was
// in the input when it came (for schema errors, whose place libxml2 does not tell precisely).
// Parser errors arrive through the thread's error handler, which a Listening scope lends to it;
// schema parsing and validation contexts take handler() directly.
class XmlErrorCatcher
{
public:
    // inputOffset tells the byte offset of the parser in the input; may be empty.
    explicit XmlErrorCatcher(std::function<long()> inputOffset = {}) : m_inputOffset(std::move(inputOffset)) {}

    static void XMLCALL handler(void *catcher, xmlErrorPtr error);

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
    };

    const std::optional<XmlProblem> &first() const { return m_first; }
    // libxml2's code of the first error.
    int firstCode() const { return m_firstCode; }
    // For a schema error: the element it names and the parser's input offset when it came.
    const QString &firstElement() const { return m_firstElement; }
    long firstOffset() const { return m_firstOffset; }

private:
    void take(const xmlError &error);

    std::function<long()> m_inputOffset;
    std::optional<XmlProblem> m_first;
    int m_firstCode = 0;
    QString m_firstElement;
    long m_firstOffset = -1;
};
