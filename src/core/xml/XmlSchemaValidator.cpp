/*
 * Reads an XML Schema once and checks already parsed documents against it. The constructor turns
 * the schema file into m_schema or throws AppError. Each validate call builds a fresh validation
 * context on that schema, runs it over the reader's whole document tree, and keeps only the first
 * error that libxml2 hands to an XmlErrorCatcher through its structured-error handler.
 */
#include "XmlSchemaValidator.h"

#include "XmlErrorCatcher.h"
#include "XmlFileReader.h"

#include "app/AppError.h"

#include <QFile>

namespace {
// Lets a unique_ptr free a libxml2 object through that library's own free function, chosen at
// compile time.
template <typename T, void (*Free)(T *)>
struct Deleter
{
    void operator()(T *p) const { Free(p); }
};
using ParserContext = std::unique_ptr<xmlSchemaParserCtxt, Deleter<xmlSchemaParserCtxt, xmlSchemaFreeParserCtxt>>;
using ValidContext = std::unique_ptr<xmlSchemaValidCtxt, Deleter<xmlSchemaValidCtxt, xmlSchemaFreeValidCtxt>>;
}

XmlSchemaValidator::XmlSchemaValidator(const QString &schemaFile)
{
    if (!QFile::exists(schemaFile))
        throw AppError(QStringLiteral("Не найден файл схемы %1").arg(schemaFile));
    XmlErrorCatcher catcher;
    const QByteArray name = QFile::encodeName(schemaFile);
    ParserContext parser(xmlSchemaNewParserCtxt(name.constData()));
    if (parser) {
        xmlSchemaSetParserStructuredErrors(parser.get(), &XmlErrorCatcher::handler, &catcher);
        m_schema.reset(xmlSchemaParse(parser.get()));
    }
    if (!m_schema)
        throw AppError(QStringLiteral("Файл схемы %1 не удалось прочитать: %2")
                           .arg(schemaFile, catcher.first() ? catcher.first()->reason : QStringLiteral("неизвестная ошибка")));
}

std::optional<XmlProblem> XmlSchemaValidator::validate(const XmlFileReader &reader) const
{
    XmlErrorCatcher catcher;
    ValidContext context(xmlSchemaNewValidCtxt(m_schema.get()));
    if (!context)
        throw AppError(QStringLiteral("Не удается найти необходимый компонент"));
    xmlSchemaSetValidStructuredErrors(context.get(), &XmlErrorCatcher::handler, &catcher);
    const int result = xmlSchemaValidateDoc(context.get(), reader.document());
    if (result == 0)
        return std::nullopt;
    // With no caught error, a generic reason stands in, with no line and no column.
    XmlProblem problem = catcher.first().value_or(XmlProblem{QStringLiteral("Документ не соответствует схеме."), 0, 0});
    // A column of 0 means libxml2 gave none, so the column is looked up from the node the first
    // error named, through the reader that built the tree.
    if (problem.column == 0)
        problem.column = reader.columnOf(catcher.firstNode());
    return problem;
}
