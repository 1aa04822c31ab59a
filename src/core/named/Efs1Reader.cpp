/*
 * Walks the person elements of an ЕФС-1 file. For each service period of each СЗВ-СТАЖ form it
 * builds one row from the person's data and the period's privileged-service elements. The row goes
 * to the sink only when at least one basis code was found: the first code becomes Code and the
 * second AddCode. An AppError thrown during the walk becomes the failed result.
 */
#include "Efs1Reader.h"

#include "NsElement.h"
#include "ReadValues.h"
#include "RecordsStream.h"

#include "app/AppError.h"
#include "model/BasisCodeLists.h"

#include <algorithm>

namespace {
// Each helper qualifies a local name with one of the form's four namespaces.
XmlName ns1(const char *local)
{
    return {Efs1Reader::kFormUri, local};
}

XmlName ut2(const char *local)
{
    return {Efs1Reader::kCommonTypesUri, local};
}

XmlName efs(const char *local)
{
    return {Efs1Reader::kServiceDataUri, local};
}

XmlName vs2(const char *local)
{
    return {Efs1Reader::kServiceTypesUri, local};
}

bool holdsTeacherBasis(const QStringList &bases)
{
    const TCodeList &teachers = BasisCodeLists::get().TeacherBases;
    return std::any_of(bases.begin(), bases.end(), [&](const QString &code) { return teachers.contains(code); });
}

// Collects one service period: a copy of the person's row, the basis codes in the order they are
// met, and a teacher-hours total.
class PeriodReading
{
public:
    explicit PeriodReading(TEmplData row) : m_row(std::move(row)) {}

    void read(const NsElement &period)
    {
        const NsElement begin = period.path({ns1("Период"), ut2("С")});
        const NsElement end = period.path({ns1("Период"), ut2("По")});
        m_row.Start = ReadValues::isoDate(begin.text(), begin);
        m_row.Finish = ReadValues::isoDate(end.text(), end);
        for (const NsElement &privileged : period.children(ns1("ЛьготныйСтаж")))
            if (!readPrivileged(privileged))
                break;
    }

    void handOver(const TEmplDataSink &sink)
    {
        if (m_bases.isEmpty())
            return;
        // Only the first two codes are used; value(1) gives empty text when there is just one.
        m_row.Code = m_bases.first();
        m_row.AddCode = m_bases.value(1);
        // A zero total leaves TeacherHours unset.
        if (m_hoursTotal != 0)
            m_row.TeacherHours = ReadValues::hundredths(m_hoursTotal);
        sink(std::move(m_row));
    }

private:
    // False when the period's further elements are not to be read.
    bool readPrivileged(const NsElement &privileged)
    {
        // Each privileged element overwrites the list code, territory, UT class and calendar
        // figures, so the last element read supplies them.
        const QString conditions = privileged.textAt({efs("ОУТ"), efs("Код")});
        if (!conditions.isEmpty())
            m_bases << conditions;
        m_row.ListCode = privileged.textAt({efs("ОУТ"), efs("ПозицияСписка")});
        m_row.TerrCond = privileged.textAt({efs("ТУ"), efs("Основание")});
        m_row.UtClass = Efs1Reader::utClass(privileged.textAt({efs("СОУТ"), efs("Код")}));
        const NsElement calendar = privileged.path({efs("ИС"), vs2("ВыработкаКалендарная")});
        m_row.MonthsOrHours = calendar.textAt({vs2("ВсеМесяцы")});
        m_row.DaysOrMinutes = calendar.textAt({vs2("ВсеДни")});
        const NsElement service = privileged.path({efs("ВЛ")});
        const QString serviceBasis = service.textAt({efs("Основание")});
        // Without a service basis the element adds nothing more and reading goes on.
        if (serviceBasis.isEmpty())
            return true;
        m_bases << serviceBasis;
        m_row.Rate = service.textAt({efs("ДоляСтавки")});
        const NsElement hours = service.path({vs2("ВыработкаВчасах"), vs2("Часы")});
        const NsElement minutes = service.path({vs2("ВыработкаВчасах"), vs2("Минуты")});
        m_hoursTotal = 0;
        // Once a teacher basis is among the codes collected so far, hours plus minutes over 60
        // become the total and no further privileged element is read.
        if (holdsTeacherBasis(m_bases)) {
            m_hoursTotal = ReadValues::number(hours.text(), hours) + ReadValues::number(minutes.text(), minutes) / 60;
            return false;
        }
        // Otherwise any hour and minute figures that are present replace the calendar months and
        // days.
        if (!hours.text().isEmpty())
            m_row.MonthsOrHours = hours.text();
        if (!minutes.text().isEmpty())
            m_row.DaysOrMinutes = minutes.text();
        return true;
    }

    TEmplData m_row;
    QStringList m_bases;
    double m_hoursTotal = 0;
};
}

QString Efs1Reader::utClass(const QString &code)
{
    // For example, code 3.2 becomes В3.2 and 4 becomes О4; an empty code or one starting with any
    // other character gives empty text.
    if (code.startsWith(QLatin1Char('3')))
        return QStringLiteral("В") + code;
    if (code.startsWith(QLatin1Char('4')))
        return QStringLiteral("О") + code;
    return {};
}

void Efs1Reader::readPerson(const NsElement &person)
{
    TEmplData personData;
    personData.line = person.line();
    personData.InsNum = person.textAt({ut2("СНИЛС")});
    personData.Surname = person.textAt({ut2("ФИО"), ut2("Фамилия")});
    personData.Name = person.textAt({ut2("ФИО"), ut2("Имя")});
    personData.Patronymic = person.textAt({ut2("ФИО"), ut2("Отчество")});
    const NsElement birth = person.path({ut2("ДатаРождения")});
    personData.BirthDate = ReadValues::isoDate(birth.text(), birth);
    for (const NsElement &form : person.children(ns1("СЗВ-СТАЖ")))
        for (const NsElement &period : form.children(ns1("СтажевыйПериод"))) {
            // Each period starts from a fresh copy of the person's data.
            PeriodReading reading(personData);
            reading.read(period);
            reading.handOver(m_sink);
        }
}

NamedReadResult Efs1Reader::read(const QString &fileName)
{
    RecordsStream stream;
    if (!stream.open(fileName))
        return NamedReadResult::failed(stream.problemText());
    const XmlName person = ns1("ЗЛ");
    try {
        // The walk hands over each node with the ЗЛ name. A false result means the stream failed,
        // and its problem text is returned.
        if (!stream.walk([&](const xmlNode *node) { return person.matches(node); },
                         [&](const NsElement &element) { readPerson(element); }))
            return NamedReadResult::failed(stream.problemText());
    } catch (const AppError &error) {
        return NamedReadResult::failed(error.message());
    }
    return {};
}
