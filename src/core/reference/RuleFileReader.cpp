/*
 * Reads the rule file's three sections through a SectionReader that turns a missing section or
 * attribute into an AppError naming the file. load reads from a path and parse reads from bytes;
 * both hand the document to read. read builds local groups and assigns them to the reference data
 * only after all three sections were read, so a file that fails leaves the data as it was.
 */
#include "RuleFileReader.h"

#include "xml/XmlFileReader.h"

#include "app/AppError.h"

namespace {
// A Льгота of the tariff section without an end date but with the attribute present runs until
// this date, far beyond any reporting period.
const char openTariffEnd[] = "01.01.2070";

// The three sections, each read from the first element of its name directly under the root.
const char sameLgotSection[] = "СоответствиеОснованийЛьгот";
const char dopTariffSection[] = "НеобходимостьПроставленияДополнительногоТарифа";
const char warningSection[] = "ПредупрежденияНеполнойСтавки";

// Keeps only the source name for messages; each lookup throws at the first missing piece.
class SectionReader
{
public:
    explicit SectionReader(const QString &source) : m_source(source) {}

    XmlElement section(const XmlElement &root, const char *name) const
    {
        const XmlElement found = root.child(name);
        if (found.isNull())
            throw AppError(QStringLiteral("Файл правил %1: не найден раздел «%2»").arg(m_source, QString::fromUtf8(name)));
        return found;
    }

    // An attribute that is present but empty is accepted as an empty text; only an absent one
    // throws, and the message carries the element's line.
    QString required(const XmlElement &element, const char *name) const
    {
        std::optional<QString> value = element.attribute(name);
        if (!value)
            throw AppError(QStringLiteral("Файл правил %1, строка %2: у элемента «%3» нет атрибута «%4»")
                               .arg(m_source)
                               .arg(element.line())
                               .arg(element.localName(), QString::fromUtf8(name)));
        return *value;
    }

    // Name and begin date of a Льгота element of either section.
    TLgot lgot(const XmlElement &element) const
    {
        TLgot result;
        result.name = required(element, "Наименование");
        result.period.fBeg = required(element, "ДействуетС");
        return result;
    }

private:
    QString m_source;
};

void readSameLgots(const SectionReader &reader, const XmlElement &root, TSameLgotGroup &rules)
{
    for (const XmlElement &groupElement : reader.section(root, sameLgotSection).children("ОдноименныеЛьготы")) {
        TSameLgot same;
        for (const XmlElement &element : groupElement.children("Льгота")) {
            TLgot lgot = reader.lgot(element);
            // ДействуетПо is taken as attributeOr gives it, without the open-end date that the
            // tariff section substitutes for an empty value.
            lgot.period.fEnd = element.attributeOr("ДействуетПо");
            same.lgots.push_back(std::move(lgot));
        }
        rules.group.push_back(std::move(same));
    }
}

// Only an Исключение that opens with a ПозицияСписка element names an exempted code.
void readExclusions(const XmlElement &element, TLgot &lgot)
{
    for (const XmlElement &exclusion : element.children("Исключение")) {
        // An exclusion whose leading child has another name is skipped whole, even if a
        // ПозицияСписка follows it; codes that are blank after trimming are dropped.
        const XmlElement first = exclusion.leadingChild();
        if (!first.isNamed("ПозицияСписка"))
            continue;
        const QString code = first.text().trimmed();
        if (!code.isEmpty())
            lgot.fExclusion << code;
    }
}

void readDopTariffs(const SectionReader &reader, const XmlElement &root, TDopTariffLgotGroup &rules)
{
    const XmlElement section = reader.section(root, dopTariffSection);
    // Without ДляВерсийФорматаОт the group keeps its starting version setting.
    if (const std::optional<QString> version = section.attribute("ДляВерсийФорматаОт"))
        rules.setVersionFormat(*version);
    for (const XmlElement &element : section.children("Льгота")) {
        TLgot lgot = reader.lgot(element);
        // Three cases: no ДействуетПо leaves fEnd as TLgot starts it, an empty one gets the far
        // end date, and any other text is kept as written.
        if (const std::optional<QString> end = element.attribute("ДействуетПо"))
            lgot.period.fEnd = end->isEmpty() ? QString::fromLatin1(openTariffEnd) : *end;
        readExclusions(element, lgot);
        for (const XmlElement &utClass : element.children("КлассУТ"))
            lgot.FUTClasses << utClass.text().trimmed();
        rules.addLgot(lgot);
    }
}

void readWarnings(const SectionReader &reader, const XmlElement &root, QStringList &warnings)
{
    for (const XmlElement &element : reader.section(root, warningSection).children("Предупреждение")) {
        // Each warning becomes one text made of its three required attributes joined by ';' in
        // this order; for example, values A, B and C give A;B;C.
        warnings << QStringList{reader.required(element, "ЛьготноеОснование"), reader.required(element, "Код"),
                                reader.required(element, "ОснованиеВыслуги")}
                        .join(QLatin1Char(';'));
    }
}
}

bool RuleFileReader::holdsAnySection(const XmlElement &root)
{
    // One section is enough to recognise the file; read demands all three.
    for (const char *section : {sameLgotSection, dopTariffSection, warningSection}) {
        if (!root.child(section).isNull())
            return true;
    }
    return false;
}

void RuleFileReader::load(const QString &path, TReferenceData &data)
{
    XmlFileReader reader;
    reader.readOrThrow(path);
    read(reader, path, data);
}

void RuleFileReader::parse(const QByteArray &content, const QString &source, TReferenceData &data)
{
    XmlFileReader reader;
    reader.parseOrThrow(content, source);
    read(reader, source, data);
}

void RuleFileReader::read(const XmlFileReader &doc, const QString &source, TReferenceData &data)
{
    // Names are compared without their prefix, so a rule file written with one reads the same.
    const XmlElement root = doc.root(XmlElement::Names::Local);
    const SectionReader reader(source);
    TSameLgotGroup sameLgots;
    TDopTariffLgotGroup dopTariffs;
    QStringList warnings;
    readSameLgots(reader, root, sameLgots);
    readDopTariffs(reader, root, dopTariffs);
    readWarnings(reader, root, warnings);
    // The tariff values come from the schema, not from this file, so they are carried over before
    // the group is replaced; without this, a re-read rule file would empty them.
    dopTariffs.fValues = data.dopTariffRules.fValues;
    data.sameLgotRules = std::move(sameLgots);
    data.dopTariffRules = std::move(dopTariffs);
    data.partRateWarnings = std::move(warnings);
}
