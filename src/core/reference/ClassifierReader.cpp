/*
 * Fills reference data from a schema by walking two fixed tables of rows, one per window. Each row
 * names a schema simple type, the tail of its failure text, optional splash texts and a fill
 * function that stores the entries. readRows shows the before text, asks the schema, fills the
 * data and shows the after text, and it stops at the first missing type. The table order therefore
 * sets both the order of the splash texts and which missing classifier gets reported.
 */
#include "ClassifierReader.h"

#include <span>

namespace {
using Fill = void (*)(TReferenceData &, const QStringList &);

struct ClassifierRow
{
    const char *typeName;
    const char *missing;      // completes the failure text
    const char *statusBefore; // splash text shown before reading, or nullptr
    const char *statusAfter;  // splash text shown after reading, or nullptr
    Fill fill;
};

// Codes are split by their first character into list1only and list2only, and codes starting with
// anything else go to neither. list12Spelling maps each lower-cased code to its spelling, so a
// code typed in another case can be found.
void fillProfessions(TReferenceData &data, const QStringList &entries)
{
    data.list12 = entries;
    for (const QString &code : entries) {
        if (code.startsWith(QLatin1Char('1')))
            data.list1only << code;
        else if (code.startsWith(QLatin1Char('2')))
            data.list2only << code;
        data.list12Spelling.insert(code.toLower(), code);
    }
}

// fValues gets the list too because RuleFileReader::read copies fValues from the data into the
// group it builds, so a rule file read after this keeps the values.
void fillDopTariffs(TReferenceData &data, const QStringList &entries)
{
    data.dopTariffs = entries;
    data.dopTariffRules.fValues = entries;
}

const ClassifierRow mainRows[] = {
    {"КлассификаторТиповПеречня", "типов перечня", "Идет загрузка: загрузка классификатора типов перечня", nullptr,
     [](TReferenceData &d, const QStringList &e) { d.listTypes = e; }},
    {"КлассификаторТиповПредприятий", "типов предприятия", "Идет загрузка: загрузка классификатора типов предприятия",
     nullptr, [](TReferenceData &d, const QStringList &e) { d.orgTypes = e; }},
    {"КлассификаторВидовДеятельности", "видов деятельности",
     "Идет загрузка: загрузка классификатора видов деятельности", nullptr,
     [](TReferenceData &d, const QStringList &e) { d.activityTypes = e; }},
};

// The UT classes serve both the positions and the work periods, so they are read once.
const ClassifierRow editorRows[] = {
    {"КлассификаторТиповИзмененияПеречня", "типов изменения перечня",
     "Идет загрузка: загрузка классификатора типов изменения", nullptr,
     [](TReferenceData &d, const QStringList &e) { d.changeTypes = e; }},
    {"КлассификаторКлассУТ", "классов УТ", nullptr, "Идет загрузка: загрузка классификатора классов УТ",
     [](TReferenceData &d, const QStringList &e) { d.allUtClasses = e; }},
    {"КлассификаторОснованийЛьготы", "оснований льготы", nullptr, nullptr,
     [](TReferenceData &d, const QStringList &e) { d.basisCodes = e; }},
    {"КлассификаторОснованийИсчисленияСтажа", "оснований исчисления стажа", nullptr, nullptr,
     [](TReferenceData &d, const QStringList &e) { d.stagBases = e; }},
    {"КлассификаторТерриториальныхУсловий", "территориальных условий", nullptr, nullptr,
     [](TReferenceData &d, const QStringList &e) { d.terrConds = e; }},
    {"КлассификаторДополнительныйТариф", "дополнительных тарифов", nullptr, nullptr, fillDopTariffs},
    {"КлассификаторПрофессий", "профессий", "Идет загрузка: загрузка классификатора профессий",
     "Идет загрузка: загрузка классификатора профессий завершена", fillProfessions},
};

// Silent when either the callback or the text is missing, as for rows with nullptr texts and for
// loadComplete's empty callback.
void show(const StatusCallback &status, const char *text)
{
    if (status && text)
        status(QString::fromUtf8(text));
}

// Returns the failure text of the first missing classifier, or an empty text.
QString readRows(std::span<const ClassifierRow> rows, const SchemaClassifiers &schema, TReferenceData &data,
                 const StatusCallback &status)
{
    for (const ClassifierRow &row : rows) {
        show(status, row.statusBefore);
        const std::optional<QStringList> entries = schema.entries(QString::fromUtf8(row.typeName));
        // Rows after this one are left untouched. For example, with the activity kind type absent,
        // the first two main rows are filled and the returned text ends in «видов деятельности».
        if (!entries)
            return ClassifierReader::failurePrefix() + QString::fromUtf8(row.missing);
        row.fill(data, *entries);
        show(status, row.statusAfter);
    }
    return {};
}
}

void ClassifierReader::readMain(const SchemaClassifiers &schema, TReferenceData &data, const StatusCallback &status)
{
    // The failure text is stored even when empty, so a later good read clears an old failure.
    // activityNames is read regardless, and a type the schema lacks gives an empty hash.
    data.mainFailure = readRows(mainRows, schema, data, status);
    data.activityNames = schema.names(SchemaClassifiers::activityType());
}

void ClassifierReader::readEditor(const SchemaClassifiers &schema, TReferenceData &data,
                                  const StatusCallback &status)
{
    data.editorFailure = readRows(editorRows, schema, data, status);
    data.list12Incomplete = schema.isMarkedIncomplete(SchemaClassifiers::professionsType());
}
