#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class XmlFileReader;

// The classifiers of the schema file: every top-level named simple type with the values of its
// enumeration facets, in document order.
class SchemaClassifiers
{
public:
    // Reads the schema file; throws AppError when it is missing, no XML or no XML Schema document.
    static SchemaClassifiers load(const QString &path);
    static SchemaClassifiers parse(const QByteArray &content, const QString &source);

    // The classifier's entries, or nothing when the schema has no such simple type. The first
    // value of the professions classifier is a heading, not an entry, and is left out.
    std::optional<QStringList> entries(const QString &typeName) const;
    // The names the classifier gives its codes (the documentation of each value); codes without
    // one are absent.
    QHash<QString, QString> names(const QString &typeName) const;

    // The classifier carries the incompleteness marker: an xs:appinfo with the source
    // incompleteMarker() in its annotation, as the shipped subset of the professions classifier
    // does and the authority's complete edition does not.
    bool isMarkedIncomplete(const QString &typeName) const;

    static QString activityType() { return QStringLiteral("КлассификаторВидовДеятельности"); }
    static QString professionsType() { return QStringLiteral("КлассификаторПрофессий"); }
    static QString incompleteMarker() { return QStringLiteral("urn:talven:classifier:incomplete"); }

private:
    static SchemaClassifiers fromDocument(const XmlFileReader &doc, const QString &source);

    QHash<QString, QStringList> m_types;
    QHash<QString, QHash<QString, QString>> m_names;
    QSet<QString> m_incomplete;
};
