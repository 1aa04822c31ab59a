#include "PerechXmlReader.h"

#include "PerechDateCheck.h"
#include "PerechValueLength.h"
#include "xml/XmlStreamReader.h"

#include <QSet>

namespace {
using PerechXmlReader::Content;
using PerechXmlReader::ListParts;

const QString kDefaultYear = QStringLiteral("2007");

// The first value of the element, or with subtree of any element below it too, that the schema
// lets through but no list can hold: an impossible date or year, a text too long.
std::optional<XmlProblem> firstBadValue(const XmlElement &element, bool subtree)
{
    if (auto problem = PerechDateCheck::firstImpossible(element))
        return problem;
    if (auto problem = PerechValueLength::firstTooLong(element))
        return problem;
    if (subtree)
        for (const XmlElement &child : element.children())
            if (auto problem = firstBadValue(child, true))
                return problem;
    return std::nullopt;
}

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

// The own children of an organisation or a subdivision, met one by one in document order: of the
// single ones the first counts, of the heating seasons and navigation periods the first two.
class OwnChildren
{
public:
    // Reads a heating season or navigation period (while it is one of the first two) and returns
    // true when the child is one.
    bool takePeriod(const XmlElement &child, TNavOtPeriods &periods)
    {
        if (child.isNamed("ОтопительныйСезон"))
            readPeriod(child, m_seasons++, periods, &TNavOtPeriods::setOt1, &TNavOtPeriods::setOt2);
        else if (child.isNamed("НавигационныйПериод"))
            readPeriod(child, m_navigation++, periods, &TNavOtPeriods::setNav1, &TNavOtPeriods::setNav2);
        else
            return false;
        return true;
    }

    bool isFirst(const XmlElement &child)
    {
        const QString name = child.tagName();
        const bool first = !m_seen.contains(name);
        m_seen.insert(name);
        return first;
    }

private:
    using Setter = void (TNavOtPeriods::*)(const QString &, const QString &);

    static void readPeriod(const XmlElement &child, int index, TNavOtPeriods &periods, Setter first, Setter second)
    {
        if (index < 2)
            (periods.*(index == 0 ? first : second))(child.attributeOr("ДатаНач"), child.attributeOr("ДатаКон"));
    }

    QSet<QString> m_seen;
    int m_seasons = 0;
    int m_navigation = 0;
};

// Reads one Подразделение element as it streams by and hands it over in parts of at most
// kPartRows positions and employees, so that a subdivision holding most of a large file is never
// held whole. Only one position or employee at a time is held as a tree.
class SubdivisionReader
{
public:
    SubdivisionReader(const XmlElement &element, Content content, const ListParts &parts)
        : m_whole(content == Content::Whole), m_parts(parts)
    {
        m_part.num = element.attributeOr("Номер");
        m_part.name = element.attributeOr("Наименование");
        m_part.address = element.attributeOr("Адрес");
        m_part.attDate = element.attributeOr("ДатаПроведенияАттестацииРабочихМест");
        m_part.specDate = element.attributeOr("ДатаПроведенияСпециальнойОценкиРабочихМест");
    }

    // Reads from the subdivision's start tag, where the reader stands, to the start tag after its
    // end; more tells whether there is one. Returns an impossible date found on the way.
    std::optional<XmlProblem> read(XmlStreamReader &reader, bool &more)
    {
        const int depth = reader.depth();
        more = reader.nextElement();
        while (more && reader.depth() > depth) {
            const int level = reader.depth() - depth;
            if (level == 1 && reader.element().isNamed("ПоименныйСписок")) {
                m_part.byNameListType = reader.element().attributeOr("Тип");
                more = reader.nextElement();
                continue;
            }
            const XmlElement child = reader.expand();
            if (child.isNull())
                return std::nullopt; // the reader's problem ends the reading
            if (auto problem = firstBadValue(child, true))
                return problem;
            take(child, level);
            more = reader.nextElementAfterThis();
        }
        if (!reader.failed())
            handOver();
        return std::nullopt;
    }

private:
    // A child of the subdivision (level 1) or of its named list (level 2).
    void take(const XmlElement &child, int level)
    {
        if (level == 1 && child.isNamed("Позиция")) {
            if (m_whole)
                m_part.pos.push_back(readPosition(child));
            addRow();
        } else if (level == 2 && child.isNamed("Работник")) {
            if (m_whole)
                m_part.empl.push_back(readEmployee(child));
            addRow();
        } else if (level == 1) {
            readOwn(child);
        }
    }

    void readOwn(const XmlElement &child)
    {
        if (m_own.takePeriod(child, m_part) || !m_own.isFirst(child))
            return;
        if (child.isNamed("Характеристика")) {
            m_part.discript = child.text();
        } else if (child.isNamed("ВидДеятельности")) {
            m_part.actTypes = activityKinds(child.text(), false);
        } else if (child.isNamed("Производство")) {
            m_part.manufName = child.attributeOr("Наименование");
            m_part.manufDiscr = child.attributeOr("Характеристика");
        } else if (child.isNamed("Участок")) {
            m_part.sectName = child.attributeOr("Наименование");
            m_part.sectDiscr = child.attributeOr("Характеристика");
        }
    }

    void addRow()
    {
        if (++m_rows == PerechXmlReader::kPartRows)
            handOver();
    }

    void handOver()
    {
        m_parts.subdivision(m_part, m_first, m_rows);
        m_first = false;
        m_rows = 0;
        m_part.pos.clear();
        m_part.empl.clear();
    }

    bool m_whole;
    const ListParts &m_parts;
    TSubdivision m_part;
    OwnChildren m_own;
    bool m_first = true;
    int m_rows = 0;
};

// Reads one Перечень element: its attributes, those of its organisation, and the organisation's
// children one by one. The list goes out at its first subdivision, or at its end when it has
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

    // A child of the organisation other than a subdivision.
    void read(const XmlElement &child)
    {
        if (m_handedOver || !m_whole || m_own.takePeriod(child, m_list) || !m_own.isFirst(child))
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
    }

    // The first subdivision or the end of the Перечень element: the list goes out.
    void handOver()
    {
        if (m_handedOver)
            return;
        m_handedOver = true;
        m_parts.list(m_list);
    }

private:
    TTheList m_list;
    bool m_whole;
    const ListParts &m_parts;
    bool m_handedOver = false;
    OwnChildren m_own;
};
}

namespace PerechXmlReader {

std::optional<XmlProblem> readLists(XmlStreamReader &reader, Content content, const ListParts &parts)
{
    std::optional<ListReader> list;
    bool inOrganisation = false;
    int perechDepth = -1;
    const auto finish = [&] {
        if (list)
            list->handOver();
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
            if (auto problem = firstBadValue(element, false))
                return problem;
            list.emplace(element, content, parts);
            perechDepth = depth;
        } else if (list && !inOrganisation && depth == perechDepth + 1 && element.isNamed("Предприятие")) {
            if (auto problem = firstBadValue(element, false))
                return problem;
            list->readOrganisation(element);
            inOrganisation = true;
        } else if (inOrganisation && depth == perechDepth + 2 && element.isNamed("Подразделение")) {
            if (auto problem = firstBadValue(element, false))
                return problem;
            list->handOver();
            if (auto problem = SubdivisionReader(element, content, parts).read(reader, more))
                return problem;
            continue;
        } else if (inOrganisation && depth == perechDepth + 2) {
            // Of the organisation's other children one at a time is held as a tree.
            const XmlElement child = reader.expand();
            if (child.isNull())
                break;
            if (auto problem = firstBadValue(child, true))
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
