#pragma once

#include <QString>

// Why an XML file could not be read or does not match its schema, and where (1-based; 0 when the
// place is unknown).
struct XmlProblem
{
    enum class Kind {
        Unreadable, // not opened, above the size bound, empty, an input error
        Malformed,  // not well-formed XML
        Doctype,    // a document type declaration, which no file of ours may carry
        Invalid     // well-formed but against the schema
    };
    QString reason;
    int line = 0;
    int column = 0;
    Kind kind = Kind::Malformed;

    // "Строка N, позиция M", or "Строка N" when the column is unknown.
    QString place() const
    {
        return column > 0 ? QStringLiteral("Строка %1, позиция %2").arg(line).arg(column) : QStringLiteral("Строка %1").arg(line);
    }
};
