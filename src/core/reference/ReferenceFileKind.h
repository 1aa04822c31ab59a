#pragma once

#include <QByteArray>
#include <QString>

// Which reference file a file offered as a new edition is, told from its content and never from
// its name: a user may have saved the authority's edition under any name.
//  - an XML Schema document (root element schema, with any prefix): the document schema with the
//    classifiers;
//  - another XML document whose root holds a section of the rule file: the rule file;
//  - a text with a tab-separated line (not counting '#' comments): the professions table.
class ReferenceFileKind
{
public:
    enum Kind { Schema, RuleFile, ProfessionsTable };

    // source names the file in messages. Throws AppError: for an XML file that cannot be read,
    // the message the readers of the reference data give; for a file of none of the kinds, a
    // message saying which files are expected.
    static Kind detect(const QByteArray &content, const QString &source);

private:
    static Kind detectXml(const QByteArray &content, const QString &source);
    static bool hasTabSeparatedLine(const QByteArray &content);
};
