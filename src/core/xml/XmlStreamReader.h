#pragma once

#include "XmlAttributeGuard.h"
#include "XmlElement.h"
#include "XmlErrorCatcher.h"
#include "XmlProblem.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <libxml/xmlreader.h>

#include <memory>
#include <optional>

class XmlSchema;

// The one way files from outside are read: libxml2's reader walks the document element by element
// and frees what it has passed, so memory stays small whatever the file's size, validating against
// a schema on the way when one is given. Reading is safe for hostile files: no network, no external
// entities or DTDs, no entity substitution, libxml2's own limits against huge texts and deep
// nesting kept, a document type declaration refused (no file of ours needs one, and it is how
// entity bombs arrive), files above a size bound refused unread, and a tag with more attributes
// than any real file has refused before the parser sees it (XmlAttributeGuard). The first problem
// stops the reading; its place is the line and column of the offending start tag.
class XmlStreamReader
{
public:
    static constexpr qint64 kMaxFileSize = 256LL * 1024 * 1024;

    explicit XmlStreamReader(const XmlSchema *schema = nullptr);
    ~XmlStreamReader();
    XmlStreamReader(const XmlStreamReader &) = delete;
    XmlStreamReader &operator=(const XmlStreamReader &) = delete;

    // False with problem() filled when the input cannot be read, is empty or too big.
    bool open(const QString &fileName);
    // source names the bytes in messages.
    bool open(const QByteArray &bytes, const QString &source);
    // Any readable device (an entry of a zip archive, say) whose size() tells its length.
    bool open(std::unique_ptr<QIODevice> device, const QString &source);

    // Moves to the next start tag in document order; false at the end or on a problem.
    bool nextElement();
    // Moves past the current element's content to the next start tag.
    bool nextElementAfterThis();
    // Reads the rest of the document; false on a problem.
    bool readToEnd();

    // The current element: its attributes are read, its content not yet.
    XmlElement element(XmlElement::Names names = XmlElement::Names::Qualified) const;
    // The current element with all its content, valid until the reader moves on; null on a problem.
    XmlElement expand(XmlElement::Names names = XmlElement::Names::Qualified);
    // 0 for the root element.
    int depth() const;

    // From here on nothing read is freed: document() then holds the whole tree.
    void keepTree();
    xmlDoc *document();

    bool failed() const { return m_problem.has_value(); }
    const XmlProblem &problem() const;

private:
    // libxml2's input: the device's next bytes, through the attribute guard.
    static int XMLCALL readInput(void *reader, char *buffer, int length);
    bool start(std::unique_ptr<QIODevice> device, const QString &source);
    bool step(int (*move)(xmlTextReaderPtr));
    bool skipToElement(int moved);
    bool fail(XmlProblem problem);
    XmlProblem caughtProblem();
    void placeSchemaError(XmlProblem &problem);

    const XmlSchema *m_schema;
    std::unique_ptr<QIODevice> m_device;
    XmlAttributeGuard m_attributeGuard;
    XmlErrorCatcher m_catcher;
    xmlSchemaValidCtxt *m_validation = nullptr;
    xmlTextReaderPtr m_reader = nullptr;
    xmlDoc *m_document = nullptr;
    std::optional<XmlProblem> m_problem;
    bool m_rootClosed = false; // the end of the root element has been read
};
