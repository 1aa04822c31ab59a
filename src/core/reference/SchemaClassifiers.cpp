/*
 * Turns a schema document into three lookups keyed by simple type name: the enumeration values,
 * the documented names of those values, and the set of types marked incomplete. load and parse
 * differ only in where the XML comes from. fromDocument checks the root and walks the top-level
 * simpleType elements, and the accessors answer from these tables afterwards.
 */
#include "SchemaClassifiers.h"

#include "xml/XmlFileReader.h"

#include "app/AppError.h"

namespace {
QStringList enumerationValues(const XmlElement &simpleType)
{
    QStringList values;
    // A type without restriction or enumeration children yields an empty list, which entries still
    // reports as found.
    for (const XmlElement &restriction : simpleType.children("restriction")) {
        for (const XmlElement &facet : restriction.children("enumeration"))
            values << facet.attributeOr("value");
    }
    return values;
}

// The name a classifier gives each of its codes: the documentation of the enumeration facet.
QHash<QString, QString> valueNames(const XmlElement &simpleType)
{
    QHash<QString, QString> names;
    for (const XmlElement &restriction : simpleType.children("restriction")) {
        for (const XmlElement &facet : restriction.children("enumeration")) {
            // The documentation text is simplified, so line breaks and runs of spaces collapse to
            // single spaces; codes whose text ends up empty get no name.
            const QString name = facet.child("annotation").child("documentation").text().simplified();
            if (!name.isEmpty())
                names.insert(facet.attributeOr("value"), name);
        }
    }
    return names;
}

// A classifier that holds only a subset of the official codes says so in its annotation.
bool markedIncomplete(const XmlElement &simpleType)
{
    for (const XmlElement &annotation : simpleType.children("annotation")) {
        for (const XmlElement &appinfo : annotation.children("appinfo"))
            if (appinfo.attributeOr("source") == SchemaClassifiers::incompleteMarker())
                return true;
    }
    return false;
}
}

SchemaClassifiers SchemaClassifiers::load(const QString &path)
{
    XmlFileReader reader;
    reader.readOrThrow(path);
    return fromDocument(reader, path);
}

SchemaClassifiers SchemaClassifiers::parse(const QByteArray &content, const QString &source)
{
    XmlFileReader reader;
    reader.parseOrThrow(content, source);
    return fromDocument(reader, source);
}

SchemaClassifiers SchemaClassifiers::fromDocument(const XmlFileReader &doc, const QString &source)
{
    // Schema files write their elements with any prefix ("xs:", "xsd:") or none.
    const XmlElement root = doc.root(XmlElement::Names::Local);
    if (!root.isNamed("schema"))
        throw AppError(QStringLiteral("Файл %1 не является схемой XML (корневой элемент не schema)").arg(source));
    SchemaClassifiers result;
    for (const XmlElement &type : root.children("simpleType")) {
        const std::optional<QString> name = type.attribute("name");
        // Only the first simple type of a name counts; an unnamed one or a later duplicate is
        // skipped.
        if (name && !result.m_types.contains(*name)) {
            result.m_types.insert(*name, enumerationValues(type));
            result.m_names.insert(*name, valueNames(type));
            if (markedIncomplete(type))
                result.m_incomplete.insert(*name);
        }
    }
    return result;
}

QHash<QString, QString> SchemaClassifiers::names(const QString &typeName) const
{
    return m_names.value(typeName);
}

bool SchemaClassifiers::isMarkedIncomplete(const QString &typeName) const
{
    return m_incomplete.contains(typeName);
}

std::optional<QStringList> SchemaClassifiers::entries(const QString &typeName) const
{
    const auto found = m_types.constFind(typeName);
    if (found == m_types.constEnd())
        return std::nullopt;
    // mid(1) drops the first value; a professions type with no values gives an empty list that is
    // still reported as present.
    if (typeName == professionsType())
        return found->mid(1);
    return *found;
}
