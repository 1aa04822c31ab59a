/*
 * Drives libxml2's pull reader over a QIODevice. open() checks the size and hands the device to
 * start(), which builds the reader on readInput, so every chunk passes m_attributeGuard first, and
 * attaches schema validation when a schema was given. Each move goes through step(), which listens
 * to m_catcher around the libxml2 call and turns a caught error, an unhandled notice, a DOCTYPE
 * node or a failed final validity check into m_problem via fail(). Once m_problem is set, later
 * calls return false or an empty element. caughtProblem() rewrites libxml2's messages into clearer
 * ones and places schema errors with XmlTagPlace.
 */
#include "XmlStreamReader.h"

#include "XmlSchema.h"
#include "XmlTagPlace.h"

#include "app/FileErrorText.h"

#include <QBuffer>
#include <QFile>

namespace {
// Without XML_PARSE_NOENT (entities stay references), XML_PARSE_DTDLOAD and XML_PARSE_HUGE; nodes
// are only read, so small texts may be stored compactly.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_COMPACT;

// Problems met before any XML is parsed have no place, so line and column stay 0.
XmlProblem unreadable(const QString &reason)
{
    return XmlProblem{reason, 0, 0, XmlProblem::Kind::Unreadable};
}

const QString kDoctype = QStringLiteral("Файл содержит объявление типа документа (DOCTYPE), которое в этом формате не "
                                        "допускается: через него в файл подставляются сущности и внешние данные.");
const QString kUnhandled = QStringLiteral("Файл не удалось проверить: в нём есть то, что библиотека разбора XML не умеет "
                                          "обрабатывать.");
}

// m_schema may be null, which means no validation. The lambda lets m_catcher ask how many bytes
// the reader has consumed, and gives -1 while no reader exists.
XmlStreamReader::XmlStreamReader(const XmlSchema *schema)
    : m_schema(schema), m_catcher([this] { return m_reader ? xmlTextReaderByteConsumed(m_reader) : -1L; })
{
}

// The reader is freed before the validation context that was attached to it.
XmlStreamReader::~XmlStreamReader()
{
    if (m_reader)
        xmlFreeTextReader(m_reader);
    if (m_validation)
        xmlSchemaFreeValidCtxt(m_validation);
    if (m_document)
        xmlFreeDoc(m_document);
}

bool XmlStreamReader::open(const QString &fileName)
{
    // The file is opened here only so that an open failure can be reported with its reason;
    // start() takes over the open device.
    auto file = std::make_unique<QFile>(fileName);
    if (!file->open(QIODevice::ReadOnly))
        return fail(unreadable(QStringLiteral("Не удается открыть файл %1: %2").arg(fileName, FileErrorText::ofFailedRead(*file))));
    return start(std::move(file), fileName);
}

bool XmlStreamReader::open(const QByteArray &bytes, const QString &source)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return start(std::move(buffer), source);
}

bool XmlStreamReader::open(std::unique_ptr<QIODevice> device, const QString &source)
{
    return start(std::move(device), source);
}

// libxml2 calls this whenever it needs more input; length is the room in its buffer. When the
// guard refuses a chunk, the problem is set with the refused line and -1 is returned, which
// libxml2 takes as a read error. step() then sees failed() and returns false, and the guard's
// message wins over the parser's own error. A device error (-1) or the end (0) passes straight
// through.
int XMLCALL XmlStreamReader::readInput(void *reader, char *buffer, int length)
{
    auto *self = static_cast<XmlStreamReader *>(reader);
    const qint64 read = self->m_device->read(buffer, length);
    if (read > 0 && !self->m_attributeGuard.pass(buffer, read)) {
        self->fail(XmlProblem{QStringLiteral("У элемента в строке %1 более %2 атрибутов; файл с таким элементом не обрабатывается.")
                                  .arg(self->m_attributeGuard.refusedLine())
                                  .arg(XmlAttributeGuard::kMaxAttributes),
                              self->m_attributeGuard.refusedLine(), 0, XmlProblem::Kind::Malformed});
        return -1;
    }
    return static_cast<int>(read);
}

bool XmlStreamReader::start(std::unique_ptr<QIODevice> device, const QString &source)
{
    // Example: a 314572800-byte file exceeds kMaxFileSize (268435456) and is reported as 300 MB of
    // 256 allowed, without a byte being parsed.
    if (device->size() > kMaxFileSize)
        return fail(unreadable(QStringLiteral("Файл слишком велик (%1 МБ, допускается не более %2 МБ).")
                                   .arg(device->size() / (1024 * 1024))
                                   .arg(kMaxFileSize / (1024 * 1024))));
    // Both checks come before m_device is set, so a refused input leaves no reader to step.
    if (device->size() == 0)
        return fail(unreadable(QStringLiteral("Файл пуст.")));
    m_device = std::move(device);
    const XmlErrorCatcher::Listening listening(m_catcher);
    // The reader pulls through readInput with this object as its context. No close callback is
    // given, so m_device stays owned here.
    m_reader = xmlReaderForIO(readInput, nullptr, this, source.toUtf8().constData(), nullptr, kParseOptions);
    if (!m_reader)
        return fail(unreadable(QStringLiteral("Недостаточно памяти для чтения файла %1").arg(source)));
    if (m_schema) {
        m_validation = xmlSchemaNewValidCtxt(m_schema->get());
        if (m_validation)
            xmlSchemaSetValidStructuredErrors(m_validation, &XmlErrorCatcher::handler, &m_catcher);
        // A schema that is given but cannot be attached fails the open; reading does not go on
        // unvalidated.
        if (!m_validation || xmlTextReaderSchemaValidateCtxt(m_reader, m_validation, 0) != 0)
            return fail(unreadable(QStringLiteral("Не удается найти необходимый компонент")));
    }
    return true;
}

// Makes one move of the reader and returns true only when it landed on a node (1); 0 is the end of
// the document and a negative value is an error. Order matters: the guard's refusal is checked
// before caught errors, and root closure is recorded before the DOCTYPE and validity checks, for
// caughtProblem's later use.
bool XmlStreamReader::step(int (*move)(xmlTextReaderPtr))
{
    if (failed() || !m_reader)
        return false;
    int moved = 0;
    {
        const XmlErrorCatcher::Listening listening(m_catcher);
        moved = move(m_reader);
    }
    if (failed()) // the input was refused while the parser read ahead
        return false;
    if (m_catcher.first() || !m_catcher.unhandled().isEmpty() || moved < 0)
        return fail(caughtProblem());
    // The root's end shows as an end node at depth 0, or as an empty root element such as <a/>,
    // which has no separate end node.
    if (moved == 1 && xmlTextReaderDepth(m_reader) == 0) {
        const int type = xmlTextReaderNodeType(m_reader);
        m_rootClosed = m_rootClosed || type == XML_READER_TYPE_END_ELEMENT
                       || (type == XML_READER_TYPE_ELEMENT && xmlTextReaderIsEmptyElement(m_reader) == 1);
    }
    if (moved == 1 && xmlTextReaderNodeType(m_reader) == XML_READER_TYPE_DOCUMENT_TYPE)
        return fail(XmlProblem{kDoctype, xmlTextReaderGetParserLineNumber(m_reader), 0, XmlProblem::Kind::Doctype});
    // Validity is final only at the end of the document (moved == 0). Schema errors met earlier
    // reach m_catcher through the handler set in start().
    if (moved == 0 && m_validation && xmlTextReaderIsValid(m_reader) != 1)
        return fail(XmlProblem{QStringLiteral("Документ не соответствует схеме."), 0, 0, XmlProblem::Kind::Invalid});
    return moved == 1;
}

// Keeps stepping until the current node is a start tag. moved is the previous step's result, so a
// false step ends the loop at once. Text, comments and end tags are passed over.
bool XmlStreamReader::skipToElement(int moved)
{
    while (moved && xmlTextReaderNodeType(m_reader) != XML_READER_TYPE_ELEMENT)
        moved = step(xmlTextReaderRead);
    return moved;
}

bool XmlStreamReader::nextElement()
{
    return skipToElement(step(xmlTextReaderRead));
}

bool XmlStreamReader::nextElementAfterThis()
{
    // xmlTextReaderNext skips the current node's subtree, so the element found follows this one's
    // end tag.
    return skipToElement(step(xmlTextReaderNext));
}

bool XmlStreamReader::readToEnd()
{
    // Stepping to the end lets the final validity check in step() run.
    while (step(xmlTextReaderRead)) {
    }
    return !failed();
}

XmlElement XmlStreamReader::element(XmlElement::Names names) const
{
    // After a failure the element is null, so callers see nothing of a partly read node.
    return XmlElement(m_reader && !failed() ? xmlTextReaderCurrentNode(m_reader) : nullptr, names);
}

XmlElement XmlStreamReader::expand(XmlElement::Names names)
{
    if (failed() || !m_reader)
        return {};
    const xmlNode *node = nullptr;
    {
        const XmlErrorCatcher::Listening listening(m_catcher);
        // Expanding makes the reader read ahead to the element's end, so caught errors and guard
        // refusals can surface here just as they do in step().
        node = xmlTextReaderExpand(m_reader);
    }
    if (failed())
        return {};
    if (m_catcher.first() || !m_catcher.unhandled().isEmpty() || !node) {
        fail(caughtProblem());
        return {};
    }
    return XmlElement(node, names);
}

int XmlStreamReader::depth() const
{
    return m_reader ? xmlTextReaderDepth(m_reader) : -1;
}

void XmlStreamReader::keepTree()
{
    if (m_reader)
        xmlTextReaderPreserve(m_reader);
}

xmlDoc *XmlStreamReader::document()
{
    // Once taken, the document is this object's to free, not the reader's.
    if (!m_document && m_reader)
        m_document = xmlTextReaderCurrentDoc(m_reader);
    return m_document;
}

const XmlProblem &XmlStreamReader::problem() const
{
    // A default XmlProblem is returned while nothing has failed, so callers always get a
    // reference.
    static const XmlProblem none;
    return m_problem ? *m_problem : none;
}

// Only the first problem is kept. Returning false lets callers write return fail(...).
bool XmlStreamReader::fail(XmlProblem problem)
{
    if (!m_problem)
        m_problem = std::move(problem);
    return false;
}

XmlProblem XmlStreamReader::caughtProblem()
{
    // A notice that libxml2 met what it does not handle (and so may have let pass unchecked) counts
    // as a problem only when no error came: an error tells more.
    const QString &unhandled = m_catcher.unhandled();
    XmlProblem problem = m_catcher.first().value_or(
        unhandled.isEmpty()
            ? XmlProblem{QStringLiteral("Файл не удалось прочитать как документ XML."), 0, 0, XmlProblem::Kind::Malformed}
            : XmlProblem{kUnhandled + QStringLiteral(" (libxml2: %1)").arg(unhandled), 0, 0, XmlProblem::Kind::Malformed});
    // The document built so far is taken so the DOCTYPE and root checks can inspect it.
    const xmlDoc *doc = document();
    // An internal subset in the tree means the file had a DOCTYPE. That is reported whatever
    // libxml2's error said, keeping libxml2's message in parentheses and the error's place.
    if (doc && doc->intSubset) {
        const QString original = m_catcher.first() ? m_catcher.firstOriginal() : unhandled;
        return XmlProblem{kDoctype + QStringLiteral(" (libxml2: %1)").arg(original), problem.line, problem.column,
                          XmlProblem::Kind::Doctype};
    }
    const int code = m_catcher.firstCode();
    // libxml2 calls anything left unread "extra content at the end", also when there was no root
    // element at all or the root was never closed.
    if (code == XML_ERR_DOCUMENT_END || code == XML_ERR_EXTRA_CONTENT) {
        // Example: a file holding only text has no root element. A file whose root was never seen
        // closing, while the catcher counts open elements, was cut short.
        if (!doc || !xmlDocGetRootElement(doc))
            problem.reason = QStringLiteral("Файл не является документом XML: в нём нет корневого элемента.");
        else if (!m_rootClosed && m_catcher.firstOpenElements() != 0)
            problem.reason = QStringLiteral("Документ XML оборван или нарушены правила его записи: корневой элемент не закрыт.");
    }
    if (problem.kind == XmlProblem::Kind::Invalid)
        placeSchemaError(problem);
    return problem;
}

// libxml2 tells a schema error's line only roughly and no column; the error names the element and
// comes while the parser stands at the end of its start or end tag, so the element's start tag is
// the last one of that name before that point (an element never holds one of its own name).
void XmlStreamReader::placeSchemaError(XmlProblem &problem)
{
    // The declared encoding decides how the element name is encoded for the byte search and how
    // columns are counted; with no declaration, UTF-8 is used.
    const char *encoding = reinterpret_cast<const char *>(xmlTextReaderConstEncoding(m_reader));
    const XmlTagPlace place(*m_device, QByteArray(encoding ? encoding : "UTF-8"));
    if (const auto found = place.startTagBefore(m_catcher.firstElement(), m_catcher.firstOffset())) {
        problem.line = found->line;
        problem.column = found->column;
    }
}
