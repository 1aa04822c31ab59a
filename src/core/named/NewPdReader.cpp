/*
 * Reads a post-2017 individual-records file into privileged-service records. The form is taken
 * from the file name and the namespace subformat from the prefixes the root declares. One
 * streaming walk then visits person elements and the root's summary element. Each person's periods
 * become records through RecordsReading. The privileged elements of a period are merged into one
 * record, or split off when their position or separate-row bases differ. The form kind may appear
 * only after the persons, so it is checked once the walk ends. On an unsupported kind, every
 * record is dropped.
 */
#include "NewPdReader.h"

#include "NamedMessages.h"
#include "ReadValues.h"
#include "RecordsStream.h"

#include "app/AppError.h"
#include "app/DateFormat.h"
#include "model/BasisCodeLists.h"
#include "model/TCodeList.h"

#include <QFileInfo>

#include <array>
#include <cstring>
#include <optional>

namespace {
enum class Form { Stag, Korr, Ish };

struct FormName
{
    Form form;
    const char *name;
};
// formOfFileName() tries these in order, and the last name the file name contains wins.
constexpr std::array<FormName, 3> kForms{{{Form::Stag, "СЗВ-СТАЖ"}, {Form::Korr, "СЗВ-КОРР"}, {Form::Ish, "СЗВ-ИСХ"}}};

// The namespace URIs a file's root binds to the prefixes of its subformat.
struct Namespaces
{
    QByteArray main; // the root's default namespace
    QByteArray types;
    QByteArray service;
    QByteArray serviceTypes;

    // A prefix the root does not declare leaves its URI null, so names built with it carry no
    // namespace URI.
    static const char *uriOf(const QByteArray &uri) { return uri.isNull() ? nullptr : uri.constData(); }
    XmlName ns1(const char *local) const { return {uriOf(main), local}; }
    XmlName ut(const char *local) const { return {uriOf(types), local}; }
    XmlName is(const char *local) const { return {uriOf(service), local}; }
    XmlName vs(const char *local) const { return {uriOf(serviceTypes), local}; }
};

std::optional<QByteArray> declared(const xmlNode *root, const char *prefix)
{
    for (const xmlNs *ns = root->nsDef; ns; ns = ns->next) {
        // A null prefix asks for the default namespace, which is the declaration without a prefix.
        const bool same = prefix ? ns->prefix && std::strcmp(reinterpret_cast<const char *>(ns->prefix), prefix) == 0
                                 : ns->prefix == nullptr;
        if (same)
            return QByteArray(reinterpret_cast<const char *>(ns->href));
    }
    return std::nullopt;
}

QByteArray declaredOrNull(const xmlNode *root, const char *prefix)
{
    return declared(root, prefix).value_or(QByteArray());
}

// The subformat's prefixes (types, service data, service types) by what the root declares.
std::optional<Namespaces> subformat(const xmlNode *root)
{
    struct Prefixes
    {
        const char *marker;
        const char *types;
        const char *service;
        const char *serviceTypes;
    };
    static constexpr std::array<Prefixes, 4> kSubformats{{{"ИС5", "УТ2", "ИС5", "ВС2"},
                                                          {"ИС4", "УТ2", "ИС4", "ВС2"},
                                                          {"АФ4", "УТ2", "ИС2", "ВС2"},
                                                          {"АФ", "УТ", "ИС", "ВС"}}};
    // Entries are tried in table order, and the first marker the root declares decides every
    // prefix. Only namespaces declared on the root itself are considered.
    for (const Prefixes &prefixes : kSubformats)
        if (declared(root, prefixes.marker))
            return Namespaces{declaredOrNull(root, nullptr), declaredOrNull(root, prefixes.types),
                              declaredOrNull(root, prefixes.service), declaredOrNull(root, prefixes.serviceTypes)};
    return std::nullopt;
}

std::optional<Form> formOfFileName(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    std::optional<Form> found;
    for (const FormName &form : kForms)
        if (name.contains(QString::fromUtf8(form.name)))
            found = form.form;
    return found;
}

bool isTeacher(const QString &code)
{
    return BasisCodeLists::get().TeacherBases.contains(code);
}

bool isSeparateRow(const QString &code)
{
    static const TCodeList separate(QStringList{QStringLiteral("27-ГД"), QStringLiteral("27-СМ"), QStringLiteral("27-ГДХР"),
                                                QStringLiteral("27-СМХР")});
    return separate.contains(code);
}

// A rate as a number for adding; one that is not a number counts as 1.
double rateValue(const QString &rate)
{
    bool ok = false;
    const double value = rate.trimmed().toDouble(&ok);
    // Empty or non-numeric text counts as 1. For example, "" plus "0.5" adds up to 1.5.
    return ok ? value : 1;
}

// What one privileged-service element holds besides what goes into its record.
struct Element
{
    QString conditionsCode; // E
    QString serviceBasis;   // U
};

class RecordsReading
{
public:
    RecordsReading(Form form, const Namespaces &ns) : m_form(form), m_ns(ns) {}

    XmlName personName() const
    {
        // Each form keeps a person under its own element name inside the main namespace.
        return m_ns.ns1(m_form == Form::Stag ? "ЗЛ" : m_form == Form::Korr ? "СЗВ-КОРР" : "СЗВ-ИСХ");
    }

    void readPerson(const NsElement &element, std::vector<TNewPdData> &records) const
    {
        // In the correction form, the person's identity sits in a nested ЗЛ element, while the
        // periods stay directly under the form's element.
        const NsElement person = m_form == Form::Korr ? element.path({m_ns.ns1("ЗЛ")}) : element;
        TNewPdData data;
        data.line = element.line();
        data.InsNum = person.textAt({m_ns.ns1("СНИЛС")});
        const NsElement names = person.path({m_ns.ns1("ФИО")});
        data.Surname = names.textAt({m_ns.ut("Фамилия")});
        data.Name = names.textAt({m_ns.ut("Имя")});
        data.Patronymic = names.textAt({m_ns.ut("Отчество")});
        // Each period of the person appends one or more records to the shared list.
        for (const NsElement &period : element.children(m_ns.ns1("СтажевыйПериод")))
            readPeriod(period, data, records);
    }

private:
    void readPeriod(const NsElement &period, const TNewPdData &person, std::vector<TNewPdData> &records) const
    {
        // base holds the person and the period dates. Every record of this period, merged or split
        // off, starts from it.
        TNewPdData base = person;
        const NsElement dates = period.path({m_ns.is("Период")});
        const NsElement begin = dates.path({m_ns.ut("С")});
        const NsElement end = dates.path({m_ns.ut("По")});
        base.PeriodStart = ReadValues::isoDate(begin.text(), begin);
        base.PeriodEnd = ReadValues::isoDate(end.text(), end);
        TNewPdData record = base;
        // The first privileged element fills the period's record and sets its own bases. The later
        // ones are read into copies and then merged or split off.
        bool first = true;
        for (const NsElement &privileged : period.children(m_ns.is("ЛьготныйСтаж"))) {
            if (first) {
                readElement(privileged, record, true);
                first = false;
                continue;
            }
            TNewPdData further = base;
            const Element element = readElement(privileged, further, false);
            merge(record, further, element, records);
        }
        // Split-off records were appended during the loop, so they come before this merged record
        // in the list.
        records.push_back(std::move(record));
    }

    // Reads a privileged-service element into the record; the record's own bases are set only when
    // it is the period's record itself.
    Element readElement(const NsElement &privileged, TNewPdData &record, bool own) const
    {
        Element element;
        element.conditionsCode = privileged.textAt({m_ns.is("ОУТ"), m_ns.is("Код")});
        // Only the period's own record takes the conditions code as its first base. For the
        // others, merge() or splitOff() decides.
        if (own)
            record.FirstBase = element.conditionsCode;
        record.ProfessionCode = privileged.textAt({m_ns.is("ОУТ"), m_ns.is("ПозицияСписка")});
        record.StagCalcBase = privileged.textAt({m_ns.is("ИС"), m_ns.is("Основание")});
        // Only the value СЕЛО is kept; any other territorial basis leaves the field empty.
        record.FTerrCond = privileged.textAt({m_ns.is("ТУ"), m_ns.is("Основание")}) == QStringLiteral("СЕЛО")
                             ? QStringLiteral("СЕЛО")
                             : QString();
        const NsElement calendar = privileged.path({m_ns.is("ИС"), m_ns.vs("ВыработкаКалендарная")});
        takeWhole(record.MonthsAndHours, calendar.path({m_ns.vs("ВсеМесяцы")}));
        takeWhole(record.DaysAndMinutes, calendar.path({m_ns.vs("ВсеДни")}));
        // When counts were given without a calculation basis, the actually-worked-time basis is
        // assumed.
        if (record.StagCalcBase.isEmpty() && (record.MonthsAndHours != 0 || record.DaysAndMinutes != 0))
            record.StagCalcBase = QStringLiteral("ФАКТИЧЕСКИ-ОТРАБОТАННОЕ-ВРЕМЯ");
        const NsElement service = privileged.path({m_ns.is("ВЛ")});
        element.serviceBasis = service.textAt({m_ns.is("Основание")});
        if (!element.serviceBasis.isEmpty())
            readService(service, element.serviceBasis, record, own);
        record.Comment = privileged.textAt({m_ns.is("ДопСведенияИС")});
        return element;
    }

    void readService(const NsElement &service, const QString &basis, TNewPdData &record, bool own) const
    {
        if (own)
            record.SecondBase = basis;
        record.Rate = service.textAt({m_ns.is("ДоляСтавки")});
        const NsElement worked = service.path({m_ns.vs("ВыработкаВчасах")});
        const NsElement hours = worked.path({m_ns.vs("Часы")});
        const NsElement minutes = worked.path({m_ns.vs("Минуты")});
        // For a teacher basis, hours and minutes become fractional hours: 10 hours and 30 minutes
        // give 10.5.
        if (isTeacher(basis))
            record.Hours = ReadValues::number(hours.text(), hours) + ReadValues::number(minutes.text(), minutes) / 60;
        // When no teacher hours resulted, the hours and minutes overwrite the calendar months and
        // days read before them.
        if (record.Hours != 0)
            return;
        takeWhole(record.MonthsAndHours, hours);
        takeWhole(record.DaysAndMinutes, minutes);
    }

    static void takeWhole(int &value, const NsElement &element)
    {
        // Empty text leaves the value unchanged, so a missing count keeps its earlier value.
        const QString text = element.text();
        if (!text.isEmpty())
            value = ReadValues::whole(text, element);
    }

    // Takes a copy, gives it the element's own bases and keeps it as a separate record.
    static void splitOff(TNewPdData further, const Element &element, std::vector<TNewPdData> &records)
    {
        further.FirstBase = element.conditionsCode;
        further.SecondBase = element.serviceBasis;
        records.push_back(std::move(further));
    }

    static void merge(TNewPdData &record, const TNewPdData &further, Element element, std::vector<TNewPdData> &records)
    {
        // The split and rate rules apply only when the record already has a basis. Otherwise the
        // element's values simply fill the record below.
        if (record.hasBasis()) {
            if (!element.conditionsCode.isEmpty()) {
                // Two different known position codes cannot share a record, so the element becomes
                // its own record.
                if (!record.ProfessionCode.isEmpty() && !further.ProfessionCode.isEmpty()
                    && record.ProfessionCode != further.ProfessionCode)
                    return splitOff(further, element, records);
                // A conditions code equal to the record's first base adds nothing new.
                if (element.conditionsCode == record.FirstBase)
                    element.conditionsCode.clear();
            }
            if (!element.serviceBasis.isEmpty()) {
                // Two different bases that both belong to the separate-row list, such as 27-ГД and
                // 27-СМ, are kept as separate records.
                if (element.serviceBasis != record.SecondBase && isSeparateRow(element.serviceBasis)
                    && isSeparateRow(record.SecondBase))
                    return splitOff(further, element, records);
                // For the same service basis, the rates add up: "0.5" and "0.25" give 0.75. For a
                // different basis, the element's rate replaces the record's.
                record.Rate = element.serviceBasis == record.SecondBase
                                ? DateFormat::floatToStr(rateValue(record.Rate) + rateValue(further.Rate))
                                : further.Rate;
            }
        }
        if (record.SecondBase.isEmpty())
            record.SecondBase = element.serviceBasis;
        if (record.FirstBase.isEmpty())
            record.FirstBase = element.conditionsCode;
        if (record.ProfessionCode.isEmpty())
            record.ProfessionCode = further.ProfessionCode;
        // A rate of "0" counts as missing and is replaced by the element's.
        if (record.Rate.isEmpty() || record.Rate == QStringLiteral("0"))
            record.Rate = further.Rate;
        // Hours and counts always add up, whether or not the bases above changed.
        record.Hours += further.Hours;
        record.MonthsAndHours += further.MonthsAndHours;
        record.DaysAndMinutes += further.DaysAndMinutes;
    }

    Form m_form;
    const Namespaces &m_ns;
};

QString unsupportedKind()
{
    return QStringLiteral("Тип формы документа не поддерживается");
}

bool kindSupported(Form form, const std::optional<int> &kind)
{
    // The outgoing form is taken whatever its kind, even with none. Correction needs kind 0, and
    // the service-record form needs kind 0, 1 or 2.
    if (form == Form::Ish)
        return true;
    if (!kind)
        return false;
    return form == Form::Korr ? *kind == 0 : *kind >= 0 && *kind <= 2;
}
}

NewPdReader::Result NewPdReader::LoadFromNewPD(const QString &fileName)
{
    Result result;
    const std::optional<Form> form = formOfFileName(fileName);
    // Without a form name in the file name, the file is not opened at all.
    if (!form) {
        result.failure = QStringLiteral("Не удалось определить тип документа");
        return result;
    }
    RecordsStream stream;
    if (!stream.open(fileName)) {
        result.failure = stream.problemText();
        return result;
    }
    if (stream.rootName() != QStringLiteral("ЭДКЦВ")) {
        result.failure = NamedMessages::noRecords();
        return result;
    }
    const std::optional<Namespaces> ns = subformat(stream.root());
    if (!ns) {
        result.failure = QStringLiteral("Не удалось распознать подвид формата ИС, действующего с 2017 года");
        return result;
    }
    // The form kind may stand after the persons: the records are kept until the file is read.
    const RecordsReading reading(*form, *ns);
    const XmlName person = reading.personName();
    const XmlName summary = ns->ns1("ОДВ-1");
    const xmlNode *root = stream.root();
    std::optional<int> kind;
    try {
        // The filter takes person elements at any depth and the summary element only as a direct
        // child of the root.
        const bool read = stream.walk(
            [&](const xmlNode *node) { return person.matches(node) || (node->parent == root && summary.matches(node)); },
            [&](const NsElement &element) {
                if (!person.matches(element.node())) {
                    const NsElement type = element.path({ns->ns1("Тип")});
                    // Only the first summary element that has a type sets the kind. A type that is
                    // not a whole number throws AppError and fails the reading.
                    if (!type.isNull() && !kind)
                        kind = ReadValues::whole(type.text(), type);
                    return;
                }
                reading.readPerson(element, result.records);
            });
        if (!read) {
            result.failure = stream.problemText();
            return result;
        }
    } catch (const AppError &error) {
        // The reading failed part way, and the records read so far are left in the result
        // alongside the failure.
        result.failure = error.message();
        return result;
    }
    // When the kind is missing or unsupported, the records are dropped, even though the walk
    // succeeded.
    if (!kindSupported(*form, kind)) {
        result.records.clear();
        result.failure = unsupportedKind();
    }
    return result;
}

void NewPdReader::rows(const std::vector<TNewPdData> &records, const TEmplDataSink &sink)
{
    // Records that do not pass hasBasis(), such as a period with no privileged element, give no
    // row.
    for (const TNewPdData &record : records)
        if (record.hasBasis())
            sink(record.row());
}
