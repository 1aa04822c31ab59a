#pragma once

#include "XmlProblem.h"

#include <QByteArray>
#include <QString>

#include <libxml/tree.h>

#include <memory>
#include <optional>

// Reads an XML file into a libxml2 document, safely for files from outside: no network, no external
// entities or DTDs, no entity substitution, libxml2's own limits against huge text and deep nesting
// kept, a document type declaration refused (a Перечень or individual-records file never needs one,
// and it is how entity bombs arrive), and files above a size bound refused before parsing.
class XmlFileReader
{
public:
    static constexpr qint64 kMaxFileSize = 256LL * 1024 * 1024;

    // False with problem() filled when the file cannot be read or is not well-formed XML.
    bool read(const QString &fileName);

    xmlDoc *document() const { return m_doc.get(); }
    const XmlProblem &problem() const { return m_problem; }
    // The 1-based column of an element's start tag on its line, found in the file's text; 0 when
    // it cannot be told. libxml2 keeps only line numbers of elements.
    int columnOf(const xmlNode *element) const;

private:
    bool fail(const QString &reason, int line = 0, int column = 0);
    QString decodedLine(int line) const;

    struct DocFree
    {
        void operator()(xmlDoc *doc) const { xmlFreeDoc(doc); }
    };
    std::unique_ptr<xmlDoc, DocFree> m_doc;
    QByteArray m_bytes;
    XmlProblem m_problem;
};
