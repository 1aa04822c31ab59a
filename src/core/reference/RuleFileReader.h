#pragma once

#include "model/TReferenceData.h"

#include <QByteArray>
#include <QString>

class XmlElement;
class XmlFileReader;

// Reads the rule file: the groups of same-name privilege codes, the codes that require the
// additional tariff (with their exclusions and UT classes) and the incomplete-rate warnings.
// Dates are kept as written; a bad one fails the first rule decision that needs it.
class RuleFileReader
{
public:
    // Fills sameLgotRules, dopTariffRules (but not its classifier values) and partRateWarnings.
    // Throws AppError when the file is missing or malformed, or lacks a section or a required
    // attribute: the program cannot judge privileges without it.
    static void load(const QString &path, TReferenceData &data);
    static void parse(const QByteArray &content, const QString &source, TReferenceData &data);
    // The root (viewed by local names) holds one of the sections: the document is meant as a rule
    // file, whatever its root is called.
    static bool holdsAnySection(const XmlElement &root);

private:
    static void read(const XmlFileReader &doc, const QString &source, TReferenceData &data);
};
