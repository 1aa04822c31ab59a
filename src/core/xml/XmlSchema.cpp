/*
 * Reads an XML Schema file into m_schema with libxml2's schema parser, whose structured errors go
 * to an XmlErrorCatcher, and throws AppError naming the file and the first caught reason (or a
 * generic text) when the file is missing or does not parse.
 */
#include "XmlSchema.h"

#include "XmlErrorCatcher.h"

#include "app/AppError.h"

#include <QFile>

namespace {
struct ParserFree
{
    void operator()(xmlSchemaParserCtxt *context) const { xmlSchemaFreeParserCtxt(context); }
};
}

XmlSchema::XmlSchema(const QString &schemaFile)
{
    if (!QFile::exists(schemaFile))
        throw AppError(QStringLiteral("Не найден файл схемы %1").arg(schemaFile));
    XmlErrorCatcher catcher;
    const XmlErrorCatcher::Listening listening(catcher);
    const QByteArray name = QFile::encodeName(schemaFile);
    // ParserFree frees the parser context on any exit, throw included; only the parsed schema
    // outlives the constructor.
    std::unique_ptr<xmlSchemaParserCtxt, ParserFree> parser(xmlSchemaNewParserCtxt(name.constData()));
    if (parser) {
        xmlSchemaSetParserStructuredErrors(parser.get(), &XmlErrorCatcher::handler, &catcher);
        m_schema.reset(xmlSchemaParse(parser.get()));
    }
    if (!m_schema)
        throw AppError(QStringLiteral("Файл схемы %1 не удалось прочитать: %2")
                           .arg(schemaFile, catcher.first() ? catcher.first()->reason : QStringLiteral("неизвестная ошибка")));
}
