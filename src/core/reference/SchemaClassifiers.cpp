#include "SchemaClassifiers.h"

#include "xml/XmlNodes.h"
#include "xml/XmlSafeDocument.h"

#include "app/AppError.h"

namespace {
QStringList enumerationValues(xmlNodePtr simpleType)
{
    QStringList values;
    for (xmlNodePtr restriction : XmlNodes::childElements(simpleType, "restriction")) {
        for (xmlNodePtr facet : XmlNodes::childElements(restriction, "enumeration"))
            values << XmlNodes::attribute(facet, "value").value_or(QString());
    }
    return values;
}
}

SchemaClassifiers SchemaClassifiers::load(const QString &path)
{
    return fromDocument(XmlSafeDocument::load(path), path);
}

SchemaClassifiers SchemaClassifiers::parse(const QByteArray &content, const QString &source)
{
    return fromDocument(XmlSafeDocument::parse(content, source), source);
}

SchemaClassifiers SchemaClassifiers::fromDocument(const XmlSafeDocument &doc, const QString &source)
{
    if (!XmlNodes::isElement(doc.root(), "schema"))
        throw AppError(QStringLiteral("Файл %1 не является схемой XML (корневой элемент не schema)").arg(source));
    SchemaClassifiers result;
    for (xmlNodePtr type : XmlNodes::childElements(doc.root(), "simpleType")) {
        const std::optional<QString> name = XmlNodes::attribute(type, "name");
        if (name && !result.m_types.contains(*name))
            result.m_types.insert(*name, enumerationValues(type));
    }
    return result;
}

std::optional<QStringList> SchemaClassifiers::entries(const QString &typeName) const
{
    const auto found = m_types.constFind(typeName);
    if (found == m_types.constEnd())
        return std::nullopt;
    if (typeName == professionsType())
        return found->mid(1);
    return *found;
}
