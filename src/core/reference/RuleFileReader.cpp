#include "RuleFileReader.h"

#include "xml/XmlNodes.h"
#include "xml/XmlSafeDocument.h"

#include "app/AppError.h"

namespace {
// A Льгота of the tariff section without an end date but with the attribute present runs until
// this date, far beyond any reporting period.
const char openTariffEnd[] = "01.01.2070";

class SectionReader
{
public:
    explicit SectionReader(const QString &source) : m_source(source) {}

    xmlNodePtr section(xmlNodePtr root, const char *name) const
    {
        xmlNodePtr found = XmlNodes::firstChildElement(root, name);
        if (!found)
            throw AppError(QStringLiteral("Файл правил %1: не найден раздел «%2»").arg(m_source, QString::fromUtf8(name)));
        return found;
    }

    QString required(xmlNodePtr element, const char *name) const
    {
        std::optional<QString> value = XmlNodes::attribute(element, name);
        if (!value)
            throw AppError(QStringLiteral("Файл правил %1, строка %2: у элемента «%3» нет атрибута «%4»")
                               .arg(m_source)
                               .arg(XmlNodes::line(element))
                               .arg(XmlNodes::localName(element), QString::fromUtf8(name)));
        return *value;
    }

    // Name and begin date of a Льгота element of either section.
    TLgot lgot(xmlNodePtr element) const
    {
        TLgot result;
        result.name = required(element, "Наименование");
        result.period.fBeg = required(element, "ДействуетС");
        return result;
    }

private:
    QString m_source;
};

void readSameLgots(const SectionReader &reader, xmlNodePtr root, TSameLgotGroup &rules)
{
    for (xmlNodePtr groupElement : XmlNodes::childElements(reader.section(root, "СоответствиеОснованийЛьгот"), "ОдноименныеЛьготы")) {
        TSameLgot same;
        for (xmlNodePtr element : XmlNodes::childElements(groupElement, "Льгота")) {
            TLgot lgot = reader.lgot(element);
            lgot.period.fEnd = XmlNodes::attribute(element, "ДействуетПо").value_or(QString());
            same.lgots.push_back(std::move(lgot));
        }
        rules.group.push_back(std::move(same));
    }
}

// Only an Исключение that opens with a ПозицияСписка element names an exempted code.
void readExclusions(xmlNodePtr element, TLgot &lgot)
{
    for (xmlNodePtr exclusion : XmlNodes::childElements(element, "Исключение")) {
        xmlNodePtr first = XmlNodes::firstSignificantChild(exclusion);
        if (!XmlNodes::isElement(first, "ПозицияСписка"))
            continue;
        const QString code = XmlNodes::text(first).trimmed();
        if (!code.isEmpty())
            lgot.fExclusion << code;
    }
}

void readDopTariffs(const SectionReader &reader, xmlNodePtr root, TDopTariffLgotGroup &rules)
{
    xmlNodePtr section = reader.section(root, "НеобходимостьПроставленияДополнительногоТарифа");
    if (const std::optional<QString> version = XmlNodes::attribute(section, "ДляВерсийФорматаОт"))
        rules.setVersionFormat(*version);
    for (xmlNodePtr element : XmlNodes::childElements(section, "Льгота")) {
        TLgot lgot = reader.lgot(element);
        if (const std::optional<QString> end = XmlNodes::attribute(element, "ДействуетПо"))
            lgot.period.fEnd = end->isEmpty() ? QString::fromLatin1(openTariffEnd) : *end;
        readExclusions(element, lgot);
        for (xmlNodePtr utClass : XmlNodes::childElements(element, "КлассУТ"))
            lgot.FUTClasses << XmlNodes::text(utClass).trimmed();
        rules.addLgot(lgot);
    }
}

void readWarnings(const SectionReader &reader, xmlNodePtr root, QStringList &warnings)
{
    for (xmlNodePtr element : XmlNodes::childElements(reader.section(root, "ПредупрежденияНеполнойСтавки"), "Предупреждение")) {
        warnings << QStringList{reader.required(element, "ЛьготноеОснование"), reader.required(element, "Код"),
                                reader.required(element, "ОснованиеВыслуги")}
                        .join(QLatin1Char(';'));
    }
}
}

void RuleFileReader::load(const QString &path, TReferenceData &data)
{
    read(XmlSafeDocument::load(path), path, data);
}

void RuleFileReader::parse(const QByteArray &content, const QString &source, TReferenceData &data)
{
    read(XmlSafeDocument::parse(content, source), source, data);
}

void RuleFileReader::read(const XmlSafeDocument &doc, const QString &source, TReferenceData &data)
{
    const SectionReader reader(source);
    TSameLgotGroup sameLgots;
    TDopTariffLgotGroup dopTariffs;
    QStringList warnings;
    readSameLgots(reader, doc.root(), sameLgots);
    readDopTariffs(reader, doc.root(), dopTariffs);
    readWarnings(reader, doc.root(), warnings);
    dopTariffs.fValues = data.dopTariffRules.fValues;
    data.sameLgotRules = std::move(sameLgots);
    data.dopTariffRules = std::move(dopTariffs);
    data.partRateWarnings = std::move(warnings);
}
