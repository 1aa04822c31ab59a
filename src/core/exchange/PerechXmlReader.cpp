#include "PerechXmlReader.h"

#include "PerechDateCheck.h"
#include "xml/XmlStreamReader.h"

#include <QSet>

namespace {
using PerechXmlReader::Content;
using PerechXmlReader::ListParts;

const QString kDefaultYear = QStringLiteral("2007");

int periodOf(const XmlElement &perech)
{
    bool ok = false;
    const int period = perech.attributeOr("ОтчетныйПериод").toInt(&ok);
    return ok && period != 0 ? period : 12;
}

// Activity kinds are separated by single blanks; two blanks give an empty kind between them.
QStringList activityKinds(const std::optional<QString> &text, bool keepEmptyLast)
{
    if (!text)
        return {};
    QStringList kinds = text->trimmed().split(QLatin1Char(' '));
    if (!keepEmptyLast && kinds.last().isEmpty())
        kinds.removeLast();
    return kinds;
}

std::optional<TOfficial> officialOf(const XmlElement &element)
{
    if (element.isNull())
        return std::nullopt;
    TOfficial official;
    official.fio = element.childTextOr("ФИО");
    official.post = element.childTextOr("Должность");
    official.phone = element.childTextOr("Телефон");
    return official;
}

// The first two heating seasons and navigation periods; later ones are ignored.
void readNavOtPeriods(const XmlElement &owner, TNavOtPeriods &periods)
{
    const auto seasons = owner.children("ОтопительныйСезон");
    const auto navigation = owner.children("НавигационныйПериод");
    const auto beg = [](const std::vector<XmlElement> &list, size_t i) { return list[i].attributeOr("ДатаНач"); };
    const auto end = [](const std::vector<XmlElement> &list, size_t i) { return list[i].attributeOr("ДатаКон"); };
    if (!seasons.empty())
        periods.setOt1(beg(seasons, 0), end(seasons, 0));
    if (seasons.size() > 1)
        periods.setOt2(beg(seasons, 1), end(seasons, 1));
    if (!navigation.empty())
        periods.setNav1(beg(navigation, 0), end(navigation, 0));
    if (navigation.size() > 1)
        periods.setNav2(beg(navigation, 1), end(navigation, 1));
}

// The ОснованиеЛьготы children in order, one slot each; returns the number of slots filled.
size_t readBases(const XmlElement &owner, BasisSlots &target)
{
    size_t filled = 0;
    for (const XmlElement &basis : owner.children("ОснованиеЛьготы"))
        if (filled < target.basis.size())
            target.basis[filled++] = basis.text();
    return filled;
}

TListPosition readPosition(const XmlElement &element)
{
    TListPosition position;
    position.period = TPeriod(element.attributeOr("ДатаНач"), element.attributeOr("ДатаКон"));
    position.posType = element.attributeOr("Тип");
    position.chStatus = element.attributeOr("СтатусПроверки");
    position.attDate = element.attributeOr("ДатаПроведенияАттестацииРабочегоМеста");
    position.specDate = element.attributeOr("ДатаПроведенияСпециальнойОценкиРабочегоМеста");
    position.proff = element.childTextOr("Профессия");
    position.discr = element.childTextOr("ХарактерРаботы");
    position.okpdtr = element.childTextOr("НаименованиеПоОКПДТР");
    readBases(element, position);
    position.list12 = element.childTextOr("ПозицияСписка");
    position.dopTariff = element.childTextOr("ДополнительныйТариф");
    position.utClass = element.childTextOr("КлассУТ");
    position.docs = element.childTextOr("ПодтверждающиеДокументы");
    position.total = element.childTextOr("КоличествоШтат");
    position.fact = element.childTextOr("КоличествоФакт", QStringLiteral("0"));
    position.TerrCond = element.childTextOr("ТерриториальныеУсловия");
    return position;
}

void readWorkedTime(const XmlElement &element, TWorkPeriod &period)
{
    const XmlElement worked = element.child("ФактическиОтработано");
    if (worked.isNull())
        return;
    period.factMH = worked.childText("Часов").value_or(worked.childTextOr("Месяцев"));
    period.factDM = worked.childText("Минут").value_or(worked.childTextOr("Дней"));
}

TWorkPeriod readWorkPeriod(const XmlElement &element)
{
    TWorkPeriod period;
    period.period = TPeriod(element.attributeOr("ДатаНач"), element.attributeOr("ДатаКон"));
    period.post = element.childTextOr("Должность");
    period.post_staff = element.childTextOr("Профессия");
    const size_t bases = readBases(element, period);
    // The older form marks rural work with an element of its own; it takes the next free slot.
    // With all three slots taken the three listed bases are kept.
    if (!element.child("СЕЛО").isNull() && bases < period.basis.size())
        period.basis[bases] = QStringLiteral("СЕЛО");
    period.list12 = element.childTextOr("ПозицияСписка");
    period.dopTariff = element.childTextOr("ДополнительныйТариф");
    period.utClass = element.childTextOr("КлассУТ");
    period.stag = element.childTextOr("ОснованиеИсчисленияСтажа");
    period.TerrCond = element.childTextOr("ТерриториальныеУсловия");
    readWorkedTime(element, period);
    period.rate = element.childTextOr("Ставка");
    period.hours = element.childTextOr("Часы");
    period.comment = element.childTextOr("Примечание");
    return period;
}

TEmployee readEmployee(const XmlElement &element)
{
    TEmployee employee;
    employee.num = element.attributeOr("СтраховойНомер");
    employee.fam = element.attributeOr("Фамилия").trimmed();
    employee.nam = element.attributeOr("Имя").trimmed();
    employee.ot = element.attributeOr("Отчество").trimmed();
    employee.pensionDate = element.attributeOr("ДатаПенс");
    employee.address = element.attributeOr("Адрес");
    employee.birthDate = element.attributeOr("ДатаРождения");
    employee.docCheckResult = element.attributeOr("РезультатДокументальнойПроверки", QStringLiteral("НЕ-ПРОВЕРЯЛОСЬ"));
    for (const XmlElement &period : element.children("ПериодРаботы"))
        employee.workPeriod.push_back(readWorkPeriod(period));
    return employee;
}

// What tells a subdivision apart within its list: the number and the section name.
TSubdivision subdivisionKey(const XmlElement &element)
{
    TSubdivision subdivision;
    subdivision.num = element.attributeOr("Номер");
    subdivision.name = element.attributeOr("Наименование");
    subdivision.sectName = element.child("Участок").attributeOr("Наименование");
    return subdivision;
}

// The reporting year and period of the Перечень element.
TTheList listKey(const XmlElement &perech)
{
    TTheList list;
    list.year = perech.attributeOr("ОтчетныйГод", kDefaultYear);
    list.period = periodOf(perech);
    return list;
}

void readListAttributes(const XmlElement &perech, TTheList &list)
{
    list.date = perech.attributeOr("ДатаСоставления");
    list.listType = perech.attributeOr("Тип");
    list.accPK = perech.attributeOr("СогласованоСПрофсоюзом").toInt();
    list.isProgrTotal = perech.attributeOr("НакопитИтогом") == QStringLiteral("1");
    list.checkStatus = perech.attributeOr("СтатусПроверки", QStringLiteral("0"));
}

// The organisation's name and registration number, and for the full reading its other attributes.
void readOrganisationAttributes(const XmlElement &organisation, TTheList &list, bool whole)
{
    list.name = organisation.attributeOr("Наименование");
    list.num = organisation.attributeOr("РегНомер");
    if (!whole)
        return;
    list.address = organisation.attributeOr("Адрес");
    list.orgType = organisation.attributeOr("Тип");
}

TSubdivision readSubdivision(const XmlElement &element)
{
    TSubdivision subdivision = subdivisionKey(element);
    subdivision.address = element.attributeOr("Адрес");
    subdivision.attDate = element.attributeOr("ДатаПроведенияАттестацииРабочихМест");
    subdivision.specDate = element.attributeOr("ДатаПроведенияСпециальнойОценкиРабочихМест");
    subdivision.discript = element.childTextOr("Характеристика");
    subdivision.actTypes = activityKinds(element.childText("ВидДеятельности"), false);
    const XmlElement production = element.child("Производство");
    subdivision.manufName = production.attributeOr("Наименование");
    subdivision.manufDiscr = production.attributeOr("Характеристика");
    subdivision.sectDiscr = element.child("Участок").attributeOr("Характеристика");
    readNavOtPeriods(element, subdivision);
    for (const XmlElement &position : element.children("Позиция"))
        subdivision.pos.push_back(readPosition(position));
    const XmlElement named = element.child("ПоименныйСписок");
    subdivision.byNameListType = named.attributeOr("Тип");
    for (const XmlElement &employee : named.children("Работник"))
        subdivision.empl.push_back(readEmployee(employee));
    return subdivision;
}

// Reads one Перечень element: its attributes, those of its organisation, and the organisation's
// children one by one. Of the single children the first counts, of the seasons and navigation
// periods the first two. The list goes out at its first subdivision, or at its end when it has
// none; what follows a subdivision belongs only to subdivisions in a valid file, so nothing of the
// list itself is read after that.
class ListReader
{
public:
    ListReader(const XmlElement &perech, Content content, const ListParts &parts)
        : m_list(listKey(perech)), m_whole(content == Content::Whole), m_parts(parts)
    {
        if (m_whole)
            readListAttributes(perech, m_list);
    }

    void readOrganisation(const XmlElement &organisation) { readOrganisationAttributes(organisation, m_list, m_whole); }

    void read(const XmlElement &child)
    {
        if (child.isNamed("Подразделение")) {
            handOverList();
            m_parts.subdivision(m_whole ? readSubdivision(child) : subdivisionKey(child), rowsOf(child));
            return;
        }
        if (m_handedOver || !m_whole || (!isPeriod(child) && isRepeated(child)))
            return;
        if (child.isNamed("Характеристика"))
            m_list.discript = child.text();
        else if (child.isNamed("ВидДеятельности"))
            m_list.actTypes = activityKinds(child.text(), true);
        else if (child.isNamed("Директор"))
            m_list.dir = officialOf(child);
        else if (child.isNamed("НачальникОтделаКадров"))
            m_list.bossOK = officialOf(child);
        else if (child.isNamed("ПредседательПрофкома"))
            m_list.bossPK = officialOf(child);
        else if (child.isNamed("ОтопительныйСезон"))
            readPeriod(child, m_seasons++, &TNavOtPeriods::setOt1, &TNavOtPeriods::setOt2);
        else if (child.isNamed("НавигационныйПериод"))
            readPeriod(child, m_navigation++, &TNavOtPeriods::setNav1, &TNavOtPeriods::setNav2);
    }

    // The end of the Перечень element: a list without subdivisions goes out now.
    void finish() { handOverList(); }

private:
    using Setter = void (TNavOtPeriods::*)(const QString &, const QString &);

    static bool isPeriod(const XmlElement &child)
    {
        return child.isNamed("ОтопительныйСезон") || child.isNamed("НавигационныйПериод");
    }

    static int rowsOf(const XmlElement &subdivision)
    {
        return static_cast<int>(subdivision.children("Позиция").size()
                                + subdivision.child("ПоименныйСписок").children("Работник").size());
    }

    bool isRepeated(const XmlElement &child)
    {
        const QString name = child.tagName();
        const bool repeated = m_seen.contains(name);
        m_seen.insert(name);
        return repeated;
    }

    void readPeriod(const XmlElement &child, int index, Setter first, Setter second)
    {
        if (index < 2)
            (m_list.*(index == 0 ? first : second))(child.attributeOr("ДатаНач"), child.attributeOr("ДатаКон"));
    }

    void handOverList()
    {
        if (m_handedOver)
            return;
        m_handedOver = true;
        m_parts.list(m_list);
    }

    TTheList m_list;
    bool m_whole;
    const ListParts &m_parts;
    bool m_handedOver = false;
    QSet<QString> m_seen;
    int m_seasons = 0;
    int m_navigation = 0;
};
}

namespace PerechXmlReader {

TTheList readList(const XmlElement &perech)
{
    TTheList whole;
    const ListParts collect{[&whole](TTheList &list) { whole = std::move(list); },
                            [&whole](TSubdivision &&subdivision, int) { whole.subdiv.push_back(std::move(subdivision)); }};
    ListReader reader(perech, Content::Whole, collect);
    const XmlElement organisation = perech.child("Предприятие");
    reader.readOrganisation(organisation);
    for (const XmlElement &child : organisation.children())
        reader.read(child);
    reader.finish();
    return whole;
}

std::optional<XmlProblem> readLists(XmlStreamReader &reader, Content content, const ListParts &parts)
{
    using PerechDateCheck::Depth;
    std::optional<ListReader> list;
    bool inOrganisation = false;
    int perechDepth = -1;
    const auto finish = [&] {
        if (list)
            list->finish();
        list.reset();
        inOrganisation = false;
    };
    bool more = reader.nextElement();
    while (more) {
        const XmlElement element = reader.element();
        const int depth = reader.depth();
        if (list && depth <= perechDepth)
            finish();
        if (element.isNamed("Перечень")) {
            if (auto problem = PerechDateCheck::firstImpossible(element, Depth::Element))
                return problem;
            list.emplace(element, content, parts);
            perechDepth = depth;
        } else if (list && !inOrganisation && depth == perechDepth + 1 && element.isNamed("Предприятие")) {
            list->readOrganisation(element);
            inOrganisation = true;
        } else if (inOrganisation && depth == perechDepth + 2) {
            // One child of the organisation at a time is held as a tree: a subdivision with its
            // positions and named list at most.
            const XmlElement child = reader.expand();
            if (child.isNull())
                break;
            if (auto problem = PerechDateCheck::firstImpossible(child, Depth::Subtree))
                return problem;
            list->read(child);
            more = reader.nextElementAfterThis();
            continue;
        }
        more = reader.nextElement();
    }
    if (reader.failed())
        return reader.problem();
    finish();
    return std::nullopt;
}

}
