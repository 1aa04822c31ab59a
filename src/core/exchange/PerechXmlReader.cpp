#include "PerechXmlReader.h"

namespace {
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

// The reporting year and period and the organisation's name and registration number.
TTheList listKey(const XmlElement &perech)
{
    TTheList list;
    list.year = perech.attributeOr("ОтчетныйГод", kDefaultYear);
    list.period = periodOf(perech);
    const XmlElement organisation = perech.child("Предприятие");
    list.name = organisation.attributeOr("Наименование");
    list.num = organisation.attributeOr("РегНомер");
    return list;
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
}

namespace PerechXmlReader {

TTheList readHeader(const XmlElement &perech)
{
    TTheList list = listKey(perech);
    for (const XmlElement &element : perech.child("Предприятие").children("Подразделение"))
        list.subdiv.push_back(subdivisionKey(element));
    return list;
}

TTheList readList(const XmlElement &perech)
{
    TTheList list = listKey(perech);
    list.date = perech.attributeOr("ДатаСоставления");
    list.listType = perech.attributeOr("Тип");
    list.accPK = perech.attributeOr("СогласованоСПрофсоюзом").toInt();
    list.isProgrTotal = perech.attributeOr("НакопитИтогом") == QStringLiteral("1");
    list.checkStatus = perech.attributeOr("СтатусПроверки", QStringLiteral("0"));
    const XmlElement organisation = perech.child("Предприятие");
    list.address = organisation.attributeOr("Адрес");
    list.orgType = organisation.attributeOr("Тип");
    list.discript = organisation.childTextOr("Характеристика");
    list.actTypes = activityKinds(organisation.childText("ВидДеятельности"), true);
    list.dir = officialOf(organisation.child("Директор"));
    list.bossOK = officialOf(organisation.child("НачальникОтделаКадров"));
    list.bossPK = officialOf(organisation.child("ПредседательПрофкома"));
    readNavOtPeriods(organisation, list);
    for (const XmlElement &subdivision : organisation.children("Подразделение"))
        list.subdiv.push_back(readSubdivision(subdivision));
    return list;
}

}
