#pragma once

#include "XmlErrorCatcher.h"
#include "XmlProblem.h"

#include <QIODevice>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <optional>

class XmlSchema;

// Passes the bytes of a document written to it on to another device and, in the same pass, checks
// them against a schema: a libxml2 push parser reads each chunk as it goes by, building no tree,
// with the schema's validator plugged into its events. So a writer learns whether what it wrote is
// a valid document without reading the file back. The first problem stops the checking (the bytes
// still go on to the device; the writer decides what becomes of them).
class XmlValidatingWriter : public QIODevice
{
public:
    XmlValidatingWriter(QIODevice &target, const XmlSchema &schema);
    ~XmlValidatingWriter() override;
    XmlValidatingWriter(const XmlValidatingWriter &) = delete;
    XmlValidatingWriter &operator=(const XmlValidatingWriter &) = delete;

    // Ends the document; true when everything written was well-formed and valid.
    bool finish();
    // The first problem met; its place is the line libxml2 tells, without a column.
    const std::optional<XmlProblem> &problem() const { return m_problem; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    void parse(const char *data, int size, bool last);

    QIODevice &m_target;
    XmlErrorCatcher m_catcher;
    xmlSchemaValidCtxt *m_validation = nullptr;
    // The parser's events: none of its own; the plug points them at the validator's and keeps the
    // addresses of both members until it is unplugged.
    xmlSAXHandler m_noEvents;
    xmlSAXHandler *m_events = nullptr;
    void *m_eventsContext = nullptr;
    xmlSchemaSAXPlugStruct *m_plug = nullptr;
    xmlParserCtxt *m_parser = nullptr;
    std::optional<XmlProblem> m_problem;
};
