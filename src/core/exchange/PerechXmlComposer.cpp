/*
 * Writes one list as a Перечень document through the XmlOutput held in m_out. compose builds a
 * fresh output, writes the root, and then writeListElement descends: organisation, its officials
 * and periods, subdivisions, then positions and employees with their work periods. Each writer
 * opens its element, writes its attributes, closes the start tag and then writes its children, so
 * the call order here is the element order in the file. Optional values go through
 * attributeIfNotEmpty and writeIfNotEmpty, so an empty field leaves no attribute or element.
 */
#include "PerechXmlComposer.h"

#include "PerechFileName.h"

#include "app/DateFormat.h"
#include "app/IProgress.h"
#include "app/TEXEVersionData.h"

namespace {

// The service-basis values whose periods carry the actually worked time.
bool carriesWorkedTime(const QString &stag)
{
    // The match is exact and case-sensitive. Any other basis, including an empty one, writes no
    // ФактическиОтработано.
    static const QStringList values{QStringLiteral("ФАКТИЧЕСКИ-ОТРАБОТАННОЕ-ВРЕМЯ"), QStringLiteral("ВОДОЛАЗ"),
                                    QStringLiteral("УИК104"), QStringLiteral("ПОЛЕ")};
    return values.contains(stag);
}

// dd.mm.yy exactly: 1.2.2023 is eight characters long too but has its century already.
bool isShortYearDate(const QString &text)
{
    // Example: "01.02.23" passes. "1.2.2023" is also eight characters, but its dots are at 1 and
    // 3, so it fails; "01.02.2023" is ten characters and fails.
    if (text.size() != 8 || text.at(2) != QLatin1Char('.') || text.at(5) != QLatin1Char('.'))
        return false;
    for (int i : {0, 1, 3, 4, 6, 7})
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return false;
    return true;
}
}

PerechXmlComposer::PerechXmlComposer(const QHash<QString, QString> &list12Spelling, const TCodeList &hoursBases,
                                     IProgress &progress)
    : m_list12Spelling(list12Spelling), m_hoursBases(hoursBases), m_progress(progress)
{
}

QString PerechXmlComposer::normalisedDate(const QString &date)
{
    const QString trimmed = date.trimmed();
    if (isShortYearDate(trimmed))
        return trimmed.left(6) + QStringLiteral("20") + trimmed.right(2);
    return trimmed;
}

bool PerechXmlComposer::compose(const TTheList &list, bool checkMark, QIODevice &device)
{
    // emplace replaces any output left from an earlier call with one on this device. The position
    // restarts so progress counts from this list's first row.
    m_out.emplace(device);
    m_position = 0;
    m_out->declaration();
    m_out->openStartTag(u"ПеречниЛьготныхПрофессий");
    m_out->attribute(u"ВерсияФормата", QStringLiteral("1.25"));
    m_out->attribute(u"ПрограммаПодготовкиДанных", QStringLiteral("Тальвен версия ") + programVersion());
    m_out->closeStartTag();
    writeListElement(list, checkMark);
    m_out->endTag(u"ПеречниЛьготныхПрофессий");
    // Write failures surface only through finish(), whose result becomes compose's result.
    return m_out->finish();
}

void PerechXmlComposer::writeListElement(const TTheList &list, bool checkMark)
{
    m_out->openStartTag(u"Перечень");
    m_out->attribute(u"ОтчетныйГод", list.year);
    // Periods 0 and -1 leave the attribute out. 12 goes through periodCode and is written as "0",
    // while 6 is written as "6".
    if (list.period != 0 && list.period != -1)
        m_out->attribute(u"ОтчетныйПериод", QString::number(PerechFileName::periodCode(list.period)));
    if (list.isProgrTotal)
        m_out->attribute(u"НакопитИтогом", QStringLiteral("1"));
    m_out->attribute(u"ДатаСоставления", list.date);
    m_out->attribute(u"Тип", list.listType);
    m_out->attribute(u"СогласованоСПрофсоюзом", QString::number(list.accPK));
    // The status is written as a constant; the list's own checkStatus does not reach the file.
    m_out->attribute(u"СтатусПроверки", QStringLiteral("НЕ-ПРОВЕРЯЛСЯ"));
    if (checkMark)
        m_out->attribute(u"ПровереноПриВыгрузке", QStringLiteral("true"));
    m_out->closeStartTag();
    writeOrganisation(list);
    m_out->endTag(u"Перечень");
}

void PerechXmlComposer::writeOrganisation(const TTheList &list)
{
    m_out->openStartTag(u"Предприятие");
    m_out->attribute(u"РегНомер", list.num);
    m_out->attribute(u"Наименование", list.name);
    attributeIfNotEmpty(u"Адрес", list.address);
    attributeIfNotEmpty(u"Тип", list.orgType);
    m_out->closeStartTag();
    writeIfNotEmpty(u"Характеристика", list.discript);
    writeIfNotEmpty(u"ВидДеятельности", list.getActivityAsString());
    // An official without a name is skipped whole, even when a post or phone is set.
    writeOfficial(u"Директор", list.dir);
    writeOfficial(u"НачальникОтделаКадров", list.bossOK);
    writeOfficial(u"ПредседательПрофкома", list.bossPK);
    // The list is passed as its TNavOtPeriods part; the organisation's periods come after the
    // officials and before the subdivisions.
    writeNavOtPeriods(list);
    for (const TSubdivision &subdivision : list.subdiv)
        writeSubdivision(subdivision);
    m_out->endTag(u"Предприятие");
}

void PerechXmlComposer::writeOfficial(QStringView element, const std::optional<TOfficial> &official)
{
    if (!official || official->fio.isEmpty())
        return;
    m_out->openStartTag(element);
    m_out->closeStartTag();
    m_out->simpleElement(u"ФИО", official->fio);
    writeIfNotEmpty(u"Должность", official->post);
    writeIfNotEmpty(u"Телефон", official->phone);
    m_out->endTag(element);
}

void PerechXmlComposer::writePeriod(QStringView element, const QString &beg, const QString &end)
{
    // A period without a start is dropped. One with a start but an empty end is still written,
    // with an empty ДатаКон.
    if (beg.isEmpty())
        return;
    m_out->openStartTag(element);
    m_out->attribute(u"ДатаНач", normalisedDate(beg));
    m_out->attribute(u"ДатаКон", normalisedDate(end));
    m_out->closeEmptyTag();
}

void PerechXmlComposer::writeNavOtPeriods(const TNavOtPeriods &periods)
{
    writePeriod(u"ОтопительныйСезон", periods.ot1beg, periods.ot1end);
    writePeriod(u"ОтопительныйСезон", periods.ot2beg, periods.ot2end);
    writePeriod(u"НавигационныйПериод", periods.nav1beg, periods.nav1end);
    writePeriod(u"НавигационныйПериод", periods.nav2beg, periods.nav2end);
}

void PerechXmlComposer::writeSubdivision(const TSubdivision &subdivision)
{
    m_out->openStartTag(u"Подразделение");
    m_out->attribute(u"Номер", subdivision.num);
    m_out->attribute(u"Наименование", subdivision.name);
    attributeIfNotEmpty(u"Адрес", subdivision.address);
    attributeIfNotEmpty(u"ДатаПроведенияАттестацииРабочихМест", subdivision.attDate);
    attributeIfNotEmpty(u"ДатаПроведенияСпециальнойОценкиРабочихМест", subdivision.specDate);
    m_out->closeStartTag();
    writeSubdivisionParts(subdivision);
    writeNavOtPeriods(subdivision);
    for (const TListPosition &position : subdivision.pos)
        writePosition(position);
    // ПоименныйСписок appears only when there are employees, and it is written without a Тип
    // attribute.
    if (!subdivision.empl.empty()) {
        m_out->openStartTag(u"ПоименныйСписок");
        m_out->closeStartTag();
        for (const TEmployee &employee : subdivision.empl)
            writeEmployee(employee);
        m_out->endTag(u"ПоименныйСписок");
    }
    m_out->endTag(u"Подразделение");
}

// The description, the activity kinds and the production and section elements; the two empty
// elements leave the line open for the tag that follows.
void PerechXmlComposer::writeSubdivisionParts(const TSubdivision &subdivision)
{
    if (!subdivision.discript.isEmpty())
        m_out->simpleElement(u"Характеристика", subdivision.discript, XmlOutput::Quotes::Escaped);
    writeIfNotEmpty(u"ВидДеятельности", subdivision.actTypes.join(QLatin1Char(' ')).trimmed());
    if (!subdivision.manufName.isEmpty()) {
        m_out->openStartTag(u"Производство");
        m_out->attribute(u"Наименование", subdivision.manufName);
        attributeIfNotEmpty(u"Характеристика", subdivision.manufDiscr);
        m_out->closeEmptyTag(false);
    }
    // Участок is always written, even with an empty name, but its Характеристика is written only
    // when the section is named.
    m_out->openStartTag(u"Участок");
    m_out->attribute(u"Наименование", subdivision.sectName);
    if (!subdivision.sectName.isEmpty())
        attributeIfNotEmpty(u"Характеристика", subdivision.sectDiscr);
    m_out->closeEmptyTag(false);
}

void PerechXmlComposer::writePosition(const TListPosition &position)
{
    // Progress advances once before each position and each employee. A list therefore ends at its
    // positions plus employees, the count PerechXmlImport keeps as the store's progress maximum.
    advanceProgress();
    m_out->openStartTag(u"Позиция");
    m_out->attribute(u"ДатаНач", normalisedDate(position.period.fBeg));
    // The start date is always written, but the end date only when set.
    if (!position.period.fEnd.isEmpty())
        m_out->attribute(u"ДатаКон", normalisedDate(position.period.fEnd));
    attributeIfNotEmpty(u"Тип", position.posType);
    attributeIfNotEmpty(u"СтатусПроверки", position.chStatus);
    attributeIfNotEmpty(u"ДатаПроведенияАттестацииРабочегоМеста", position.attDate);
    attributeIfNotEmpty(u"ДатаПроведенияСпециальнойОценкиРабочегоМеста", position.specDate);
    m_out->closeStartTag();
    m_out->simpleElement(u"Профессия", position.proff);
    writeIfNotEmpty(u"ХарактерРаботы", position.discr);
    writeIfNotEmpty(u"НаименованиеПоОКПДТР", position.okpdtr);
    writeBases(position.basis);
    writeListPosition(position.list12);
    writeIfNotEmpty(u"ДополнительныйТариф", position.dopTariff);
    writeIfNotEmpty(u"КлассУТ", position.utClass);
    writeIfNotEmpty(u"ПодтверждающиеДокументы", position.docs);
    // Both counts are written even when empty, unlike the optional texts around them.
    m_out->simpleElement(u"КоличествоШтат", position.total);
    m_out->simpleElement(u"КоличествоФакт", position.fact);
    writeIfNotEmpty(u"ТерриториальныеУсловия", position.TerrCond);
    m_out->endTag(u"Позиция");
}

void PerechXmlComposer::writeEmployee(const TEmployee &employee)
{
    advanceProgress();
    m_out->openStartTag(u"Работник");
    m_out->attribute(u"СтраховойНомер", employee.num);
    m_out->attribute(u"Фамилия", employee.fam);
    m_out->attribute(u"Имя", employee.nam);
    m_out->attribute(u"Отчество", employee.ot);
    attributeIfNotEmpty(u"ДатаПенс", employee.pensionDate);
    attributeIfNotEmpty(u"Адрес", employee.address);
    attributeIfNotEmpty(u"ДатаРождения", employee.birthDate);
    m_out->attribute(u"РезультатДокументальнойПроверки",
                    employee.docCheckResult.isEmpty() ? QStringLiteral("НЕ-ПРОВЕРЕНО") : employee.docCheckResult);
    m_out->closeStartTag();
    for (const TWorkPeriod &period : employee.workPeriod)
        writeWorkPeriod(period);
    m_out->endTag(u"Работник");
}

void PerechXmlComposer::writeWorkPeriod(const TWorkPeriod &period)
{
    m_out->openStartTag(u"ПериодРаботы");
    m_out->attribute(u"ДатаНач", normalisedDate(period.period.fBeg));
    m_out->attribute(u"ДатаКон", normalisedDate(period.period.fEnd));
    m_out->closeStartTag();
    writeIfNotEmpty(u"Должность", period.post);
    m_out->simpleElement(u"Профессия", period.post_staff);
    writeBases(period.basis);
    writeListPosition(period.list12);
    writeIfNotEmpty(u"ДополнительныйТариф", period.dopTariff);
    writeIfNotEmpty(u"КлассУТ", period.utClass);
    // A stag of a single blank is treated as no value. writeIfNotEmpty alone would write the
    // blank.
    if (period.stag != QStringLiteral(" "))
        writeIfNotEmpty(u"ОснованиеИсчисленияСтажа", period.stag);
    writeIfNotEmpty(u"Ставка", period.rate);
    writeIfNotEmpty(u"Часы", period.hours);
    writeWorkedTime(period);
    writeIfNotEmpty(u"Примечание", period.comment);
    writeIfNotEmpty(u"ТерриториальныеУсловия", period.TerrCond);
    m_out->endTag(u"ПериодРаботы");
}

void PerechXmlComposer::writeWorkedTime(const TWorkPeriod &period)
{
    if (!carriesWorkedTime(period.stag))
        return;
    // Only the first basis slot is looked at. Example: stag ВОДОЛАЗ gives Часов/Минут.
    // ФАКТИЧЕСКИ-ОТРАБОТАННОЕ-ВРЕМЯ with basis[0] listed in m_hoursBases also gives hours;
    // otherwise Месяцев/Дней.
    const bool inHours = period.stag == QStringLiteral("ВОДОЛАЗ")
        || m_hoursBases.contains(period.basis[0]);
    m_out->openStartTag(u"ФактическиОтработано");
    m_out->closeStartTag();
    m_out->simpleElement(inHours ? u"Часов" : u"Месяцев", DateFormat::zeroWhenEmpty(period.factMH));
    m_out->simpleElement(inHours ? u"Минут" : u"Дней", DateFormat::zeroWhenEmpty(period.factDM));
    m_out->endTag(u"ФактическиОтработано");
}

void PerechXmlComposer::writeBases(const std::array<QString, 3> &bases)
{
    for (const QString &basis : bases)
        if (!basis.trimmed().isEmpty())
            m_out->simpleElement(u"ОснованиеЛьготы", basis);
}

void PerechXmlComposer::writeListPosition(const QString &code)
{
    if (!code.isEmpty())
        m_out->simpleElement(u"ПозицияСписка", m_list12Spelling.value(code.toLower(), code));
}

void PerechXmlComposer::writeIfNotEmpty(QStringView element, const QString &text)
{
    if (!text.isEmpty())
        m_out->simpleElement(element, text);
}

void PerechXmlComposer::attributeIfNotEmpty(QStringView name, const QString &value)
{
    if (!value.isEmpty())
        m_out->attribute(name, value);
}

void PerechXmlComposer::advanceProgress()
{
    // Pre-increment: the first row reports position 1, the nth row n.
    m_progress.setPosition(++m_position);
}
