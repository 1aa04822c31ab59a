#pragma once

#include "XmlProblem.h"

#include <QString>

#include <libxml/xmlschemas.h>

#include <memory>
#include <optional>

class XmlFileReader;

// An XML Schema read from a file, against which documents are validated.
class XmlSchemaValidator
{
public:
    // Throws AppError when the schema file cannot be read or is no valid schema.
    explicit XmlSchemaValidator(const QString &schemaFile);

    // The first violation in the document read by reader, with its line and the column of the
    // element's start tag; nothing when the document is valid.
    std::optional<XmlProblem> validate(const XmlFileReader &reader) const;

private:
    struct SchemaFree
    {
        void operator()(xmlSchema *schema) const { xmlSchemaFree(schema); }
    };
    std::unique_ptr<xmlSchema, SchemaFree> m_schema;
};
