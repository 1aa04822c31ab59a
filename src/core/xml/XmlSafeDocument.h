#pragma once

#include <QByteArray>
#include <QString>

#include <libxml/tree.h>

#include <memory>

// A parsed XML document read without touching the network, without loading external entities or
// DTDs, and refusing documents that declare a DTD at all: the data files and the files users bring
// are plain element trees, and a DTD is the door to entity expansion and outside resources.
class XmlSafeDocument
{
public:
    // Reads the file; throws AppError naming the file when it cannot be read or is no XML.
    static XmlSafeDocument load(const QString &path);
    // Parses the bytes; source names them in the error message.
    static XmlSafeDocument parse(const QByteArray &content, const QString &source);

    xmlNodePtr root() const { return xmlDocGetRootElement(m_doc.get()); }

private:
    struct Free
    {
        void operator()(xmlDocPtr doc) const { xmlFreeDoc(doc); }
    };
    explicit XmlSafeDocument(xmlDocPtr doc) : m_doc(doc) {}

    std::unique_ptr<xmlDoc, Free> m_doc;
};
