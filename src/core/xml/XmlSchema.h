#pragma once

#include <QString>

#include <libxml/xmlschemas.h>

#include <memory>

// An XML Schema read from a file, to validate documents against while they are read
// (XmlStreamReader).
class XmlSchema
{
public:
    // Throws AppError when the schema file cannot be read or is no valid schema.
    explicit XmlSchema(const QString &schemaFile);

    xmlSchema *get() const { return m_schema.get(); }

private:
    struct SchemaFree
    {
        void operator()(xmlSchema *schema) const { xmlSchemaFree(schema); }
    };
    std::unique_ptr<xmlSchema, SchemaFree> m_schema;
};
