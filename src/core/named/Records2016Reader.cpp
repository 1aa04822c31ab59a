/*
 * Reads individual-records files of the older schemas into grid rows. The stream walk selects the
 * ТипДокумента element and person elements of the four kinds. The text of ТипДокумента picks the
 * kind; person rows met before it are held per kind, then either handed to the sink or dropped.
 * MainLine persons give one row per work period, and the other kinds one row per service period,
 * built by ServicePeriod, whose variants differ in how they treat missing elements and hours.
 */
#include "Records2016Reader.h"

#include "NamedMessages.h"
#include "ReadValues.h"
#include "RecordsStream.h"

#include "app/AppError.h"
#include "model/BasisCodeLists.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace {
// The kind of report is the name of its person element.
enum class Kind { MainLine, VariantA, VariantB, VariantC };

struct KindName
{
    Kind kind;
    const char *name;
};
constexpr std::array<KindName, 4> kKinds{{
    {Kind::MainLine, "ИС_СЗВ-4-1"},
    {Kind::VariantA, "СВЕДЕНИЯ_О_СУММЕ_ВЫПЛАТ_И_СТРАХОВОМ_СТАЖЕ_ЗЛ"},
    {Kind::VariantB, "СВЕДЕНИЯ_О_СУММЕ_ВЫПЛАТ_О_СТРАХОВЫХ_ВЗНОСАХ_И_СТРАХОВОМ_СТАЖЕ_ЗЛ"},
    {Kind::VariantC, "СВЕДЕНИЯ_О_СТРАХОВЫХ_ВЗНОСАХ_И_СТРАХОВОМ_СТАЖЕ_ЗЛ"},
}};

XmlName old(const char *local)
{
    return XmlName{Records2016Reader::kOlderSchemasUri, local, true};
}

// The first table entry whose name matches the node gives its kind; any other element gives
// nothing.
std::optional<Kind> kindOfPerson(const xmlNode *node)
{
    for (const KindName &kind : kKinds)
        if (old(kind.name).matches(node))
            return kind.kind;
    return std::nullopt;
}

// The type text must equal a person element's name exactly; any other text leaves the kind
// unknown, and the file is refused as unsuitable.
std::optional<Kind> kindOfText(const QString &text)
{
    for (const KindName &kind : kKinds)
        if (text == QString::fromUtf8(kind.name))
            return kind.kind;
    return std::nullopt;
}

bool isTeacher(const QString &code)
{
    return BasisCodeLists::get().TeacherBases.contains(code);
}

// Fields shared by all rows of the person. A missing element leaves its field empty, since the
// text of a null path is empty.
TEmplData personRow(const NsElement &person)
{
    TEmplData row;
    row.line = person.line();
    row.InsNum = person.textAt({old("СтраховойНомер")});
    row.Surname = person.textAt({old("ФИО"), old("Фамилия")});
    row.Name = person.textAt({old("ФИО"), old("Имя")});
    row.Patronymic = person.textAt({old("ФИО"), old("Отчество")});
    return row;
}

// The second privilege basis when a first is there, else the first.
void addServiceBasis(TEmplData &row, const QString &code)
{
    (row.Code.isEmpty() ? row.Code : row.AddCode) = code;
}

// ОсобенностиУчета of one line of a period (the main or the additional one).
void readMainLinePart(const NsElement &line, TEmplData &row, bool additional)
{
    // On the additional line, a missing conditions basis returns early, so that line's service
    // basis is then not read either.
    const NsElement conditions = line.path({old("ОсобенностиУчета"), old("ОсобыеУсловияТруда")});
    const NsElement conditionsBasis = conditions.path({old("ОснованиеОУТ")});
    if (additional && conditionsBasis.isNull())
        return;
    if (!conditionsBasis.isNull()) {
        // A conditions basis on the additional line overwrites the main line's Code; a later
        // service basis then goes to AddCode.
        row.Code = conditionsBasis.text();
        const NsElement position = conditions.path({old("ПозицияСписка")});
        if (!position.isNull())
            row.ListCode = position.text();
    }
    const NsElement service = line.path({old("ОсобенностиУчета"), old("ВыслугаЛет")});
    const NsElement serviceBasis = service.path({old("ОснованиеВЛ")});
    if (serviceBasis.isNull())
        return;
    addServiceBasis(row, serviceBasis.text());
    const NsElement rate = service.path({old("ДоляСтавки")});
    if (!rate.isNull())
        row.Rate = rate.text();
}

// Each ПериодРаботы of every ВсеПериодыРаботы starts from a copy of the person's fields. A period
// that gathers no basis is dropped.
void readMainLine(const NsElement &person, const TEmplDataSink &sink)
{
    const TEmplData personData = personRow(person);
    for (const NsElement &all : person.children(old("ВсеПериодыРаботы")))
        for (const NsElement &period : all.children(old("ПериодРаботы"))) {
            TEmplData row = personData;
            const NsElement main = period.path({old("ОсновнаяСтрока")});
            row.Start = main.textAt({old("ДатаНачалаПериода")});
            row.Finish = main.textAt({old("ДатаКонцаПериода")});
            readMainLinePart(main, row, false);
            readMainLinePart(period.path({old("ДополнительныеСтроки")}), row, true);
            if (!row.Code.isEmpty())
                sink(std::move(row));
        }
}

// One service period of the three service-period variants.
class ServicePeriod
{
public:
    ServicePeriod(Kind kind, TEmplData row) : m_kind(kind), m_row(std::move(row)) {}

    // Privileged parts are read in order until readPrivileged returns false, which happens only in
    // Variant A, once it has taken teacher hours.
    void read(const NsElement &period)
    {
        m_row.Start = period.textAt({old("ДатаНачалаПериода")});
        m_row.Finish = period.textAt({old("ДатаКонцаПериода")});
        for (const NsElement &privileged : period.children(old("ЛьготныйСтаж")))
            if (!readPrivileged(privileged.path({old("ОсобенностиУчета")})))
                break;
    }

    // Only the first two bases are used, and a period whose first basis is empty gives no row.
    // Hours are written only when teacher hours were totalled: rounded up for Variant C, to the
    // nearest hundredth otherwise.
    void handOver(const TEmplDataSink &sink)
    {
        if (m_bases.isEmpty() || m_bases.first().isEmpty())
            return;
        m_row.Code = m_bases.first();
        m_row.AddCode = m_bases.value(1);
        if (m_hoursTotal != 0)
            m_row.TeacherHours = m_kind == Kind::VariantC ? ReadValues::hundredthsUp(m_hoursTotal)
                                                          : ReadValues::hundredths(m_hoursTotal);
        sink(std::move(m_row));
    }

private:
    bool lenient() const { return m_kind != Kind::VariantA; }

    // Variant A clears a value whose element is missing; B and C keep the value as it was.
    void take(QString &value, const NsElement &element) const
    {
        if (!element.isNull() || !lenient())
            value = element.text();
    }

    bool hasTeacherBasis() const { return std::any_of(m_bases.begin(), m_bases.end(), isTeacher); }

    // False when the period's further privileged-service elements are not to be read.
    bool readPrivileged(const NsElement &features)
    {
        // For B and C, each part starts from empty months, days, hours and minutes, so an earlier
        // part's values do not carry into a later one.
        if (lenient()) {
            m_row.MonthsOrHours.clear();
            m_row.DaysOrMinutes.clear();
            m_hours.clear();
            m_minutes.clear();
        }
        const NsElement conditions = features.path({old("ОсобыеУсловияТруда")});
        const QString conditionsBasis = conditions.textAt({old("ОснованиеОУТ")});
        if (!conditionsBasis.isEmpty())
            m_bases << conditionsBasis;
        take(m_row.ListCode, conditions.path({old("ПозицияСписка")}));
        const NsElement calendar = features.path({old("ИсчисляемыйСтаж"), old("ВыработкаКалендарная")});
        take(m_row.MonthsOrHours, calendar.path({old("ВсеМесяцы")}));
        take(m_row.DaysOrMinutes, calendar.path({old("ВсеДни")}));
        // readService runs before Comment is set, so the comment of the part where Variant A stops
        // is still taken; the last part read wins.
        const bool goOn = readService(features);
        m_row.Comment = features.textAt({old("ДекретДети")});
        return goOn;
    }

    bool readService(const NsElement &features)
    {
        const NsElement service = features.path({old("ВыслугаЛет")});
        const NsElement basis = service.path({old("ОснованиеВЛ")});
        // Variant A needs a non-empty service basis. B and C accept any ОснованиеВЛ element, even
        // an empty one, which then enters the bases list.
        const bool serviceRead = m_kind == Kind::VariantA ? !basis.text().isEmpty() : !basis.isNull();
        if (serviceRead) {
            m_bases << basis.text();
            take(m_row.Rate, service.path({old("ДоляСтавки")}));
        }
        const NsElement worked = service.path({old("ВыработкаВчасах")});
        // Variant C reads hours and minutes even without a service basis, so they can add to the
        // teacher total when the teacher basis came from the conditions.
        if (serviceRead || m_kind == Kind::VariantC) {
            take(m_hours, worked.path({old("Часы")}));
            take(m_minutes, worked.path({old("Минуты")}));
        }
        if (!serviceRead && m_kind != Kind::VariantC)
            return true;
        // Without a teacher basis, the raw hour and minute texts go into the months and days
        // columns, unless teacher hours were already totalled for this period.
        if (!hasTeacherBasis()) {
            if (m_hoursTotal == 0) {
                if (!m_hours.isEmpty())
                    m_row.MonthsOrHours = m_hours;
                if (!m_minutes.isEmpty())
                    m_row.DaysOrMinutes = m_minutes;
            }
            return true;
        }
        // Minutes become hours: 7 h 30 min gives 7.5. Bad text throws AppError naming the Часы or
        // Минуты element.
        const double hours = ReadValues::number(m_hours, worked.path({old("Часы")}))
                           + ReadValues::number(m_minutes, worked.path({old("Минуты")})) / 60;
        // B and C add up every part's hours, so parts of 3 and 4.5 give 7.5. A takes this part's
        // hours as the total, 3, and reads no further parts.
        if (m_kind != Kind::VariantA) {
            m_hoursTotal += hours;
            return true;
        }
        m_hoursTotal = hours;
        return false;
    }

    Kind m_kind;
    TEmplData m_row;
    QStringList m_bases;
    QString m_hours;
    QString m_minutes;
    double m_hoursTotal = 0;
};

void readServicePeriods(Kind kind, const NsElement &person, const TEmplDataSink &sink)
{
    const TEmplData personData = personRow(person);
    for (const NsElement &period : person.children(old("СтажевыйПериод"))) {
        // A fresh ServicePeriod is made per СтажевыйПериод, so bases and totals never carry
        // between periods.
        ServicePeriod reading(kind, personData);
        reading.read(period);
        reading.handOver(sink);
    }
}

void readPerson(Kind kind, const NsElement &person, const TEmplDataSink &sink)
{
    if (kind == Kind::MainLine)
        readMainLine(person, sink);
    else
        readServicePeriods(kind, person, sink);
}

QString unsuitableKind(const QString &type)
{
    return QStringLiteral("Тип документов в указанном Вами файле неподходящий.\n\rТребуется ИС СЗВ-4-1 или СЗВ-6-1 или "
                          "СЗВ-6-4 или РСВ-1, в файле - ")
         + type;
}

QString noDocumentType()
{
    return QStringLiteral("Невозможно определить тип загружаемых сведений\n\r(не найден тег "
                          "ФайлКЦВ\\ПачкаВходящихДокументов\\ВХОДЯЩАЯ_ОПИСЬ\\СоставДокументов\\ТипДокумента");
}
}

NamedReadResult Records2016Reader::read(const QString &fileName)
{
    RecordsStream stream;
    // A file that will not open is a failure, and one whose root is neither ФайлКЦВ nor ЭДКЦВ is a
    // refusal; both stop before any walk.
    if (!stream.open(fileName))
        return NamedReadResult::failed(NamedMessages::analysisError(stream.problemText()));
    if (stream.rootName() != QStringLiteral("ФайлКЦВ") && stream.rootName() != QStringLiteral("ЭДКЦВ"))
        return NamedReadResult::refused(NamedMessages::noRecords());

    // The inventory that names the kind comes first in these files; rows of persons met before it
    // wait until the kind is known.
    std::optional<QString> type;
    std::optional<Kind> kind;
    std::map<Kind, std::vector<TEmplData>> waiting;
    const XmlName typeName = old("ТипДокумента");
    try {
        const bool read = stream.walk(
            [&](const xmlNode *node) {
                if (!type)
                    return typeName.matches(node) || kindOfPerson(node).has_value();
                return kind && kindOfPerson(node) == kind;
            },
            [&](const NsElement &element) {
                if (!type && typeName.matches(element.node())) {
                    type = element.text();
                    kind = kindOfText(*type);
                    // Held rows of the found kind go to the sink in reading order. Other held
                    // rows, and all of them when the type is unknown, are discarded.
                    if (kind)
                        for (TEmplData &row : waiting[*kind])
                            m_sink(std::move(row));
                    waiting.clear();
                    return;
                }
                if (!type) {
                    const Kind personKind = *kindOfPerson(element.node());
                    readPerson(personKind, element, [&](TEmplData &&row) { waiting[personKind].push_back(std::move(row)); });
                    return;
                }
                readPerson(*kind, element, m_sink);
            });
        // A missing type is reported first: as a stream error if the walk failed, else as the
        // missing tag. An unknown type then refuses the file even if the walk failed, and only
        // after that is a walk failure reported.
        if (!type)
            return NamedReadResult::failed(read ? noDocumentType() : NamedMessages::analysisError(stream.problemText()));
        if (!kind)
            return NamedReadResult::refused(unsuitableKind(*type));
        if (!read)
            return NamedReadResult::failed(NamedMessages::analysisError(stream.problemText()));
    } catch (const AppError &error) {
        return NamedReadResult::failed(NamedMessages::analysisError(error.message()));
    }
    return {};
}
