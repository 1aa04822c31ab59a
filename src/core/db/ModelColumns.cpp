/*
 * Maps the fields of the model types to table columns. Each table's columns are declared once as a
 * static ModelColumns holding the column name, a type and a lambda that returns a reference to the
 * model's QString field. The same entry therefore serves both for writing a field into RowValues
 * and for reading a value back into it. addValue decides by type how a field's text becomes a
 * column value, and readValue turns the empty-date mask back into an empty text. The template
 * members build select lists and look up columns by name. They are defined here and explicitly
 * instantiated, so only the six listed model types can use them.
 */
#include "ModelColumns.h"

#include "app/AppError.h"
#include "app/DateFormat.h"

#include <cstring>

void addValue(RowValues &row, const char *column, ColumnType type, const QString &value)
{
    // Text and Date values are written as given, so an empty string is stored as an empty text,
    // not NULL.
    switch (type) {
    case ColumnType::Text:
    case ColumnType::Date:
        row.text(column, value);
        return;
    case ColumnType::OptionalText:
        // Only an empty string becomes NULL here; a value of " " is still written as a text.
        value.isEmpty() ? row.null(column) : row.text(column, value);
        return;
    case ColumnType::Number:
        // Trimming is used only for the blank test: "  " becomes NULL, while " 1.5" is passed to
        // number untrimmed.
        value.trimmed().isEmpty() ? row.null(column) : row.number(column, value);
        return;
    case ColumnType::WholeNumber:
        // There is no blank check for a whole number: integerText gets the value even when it is
        // empty.
        row.integerText(column, value);
        return;
    }
}

QString readValue(ColumnType type, const QString &stored)
{
    // Only a Date column holding the empty-date mask reads back as empty. A Text column holding
    // the same text stays as stored.
    if (type == ColumnType::Date && stored == DateFormat::emptyDateMask())
        return QString();
    return stored;
}

template <class Model>
QString ModelColumns<Model>::selectList(const char *alias) const
{
    QString list;
    // Columns follow their order of declaration: alias "s" with columns num and name gives "s.num,
    // s.name".
    for (const ModelColumn<Model> &column : m_columns) {
        if (!list.isEmpty())
            list += QLatin1String(", ");
        list += QLatin1String(alias) + QLatin1Char('.') + QLatin1String(column.name);
    }
    return list;
}

template <class Model>
const ModelColumn<Model> &ModelColumns<Model>::find(const char *name) const
{
    for (const ModelColumn<Model> &column : m_columns) {
        // Names are matched exactly and with case by strcmp, and the first match is returned.
        if (std::strcmp(column.name, name) == 0)
            return column;
    }
    // An unknown name throws an AppError that names the column and the table, instead of returning
    // a reference to nothing.
    throw AppError(QStringLiteral("Нет столбца %1 в таблице %2").arg(QLatin1String(name), QLatin1String(m_table)));
}

template <class Model>
bool ModelColumns<Model>::contains(std::initializer_list<const char *> names, const char *name)
{
    // The static contains tests whether a name is in a given set, such as {"byNameList_type"}, by
    // the same exact match.
    for (const char *candidate : names) {
        if (std::strcmp(candidate, name) == 0)
            return true;
    }
    return false;
}

// The members are defined only in this file, so these explicit instantiations are the only ones
// other files can link to. A member used for any other model type would fail to link.
template class ModelColumns<TTheList>;
template class ModelColumns<TSubdivision>;
template class ModelColumns<TListPosition>;
template class ModelColumns<TEmployee>;
template class ModelColumns<TWorkPeriod>;
template class ModelColumns<TOfficial>;

// A column's field, written as one expression per column below.
#define FIELD(Model, expression) [](Model &m) -> QString & { return m.expression; }
// These eight period columns are shared by the list and the subdivision. Their Date type makes a
// stored empty-date mask read back as empty.
#define PERIOD_COLUMNS(Model)                                                                                  \
    {"nav1Beg", ColumnType::Date, FIELD(Model, nav1beg)}, {"nav1End", ColumnType::Date, FIELD(Model, nav1end)}, \
        {"nav2Beg", ColumnType::Date, FIELD(Model, nav2beg)}, {"nav2End", ColumnType::Date, FIELD(Model, nav2end)}, \
        {"ot1Beg", ColumnType::Date, FIELD(Model, ot1beg)}, {"ot1End", ColumnType::Date, FIELD(Model, ot1end)},     \
        {"ot2Beg", ColumnType::Date, FIELD(Model, ot2beg)}, {"ot2End", ColumnType::Date, FIELD(Model, ot2end)}

namespace DbColumns {

// The list's whole numbers and flag (accPK, lstYear, lstPeriod, isProgrTotal) and its officials'
// keys are not texts of the model: the list's writers and loader handle them.
const ModelColumns<TTheList> &list()
{
    // A function-local static is built once, on the first call, and shared after that. The order
    // of the entries is the column order that selectList produces.
    static const ModelColumns<TTheList> columns("List", "list_id",
        {{"crDate", ColumnType::Text, FIELD(TTheList, date)},
         {"type", ColumnType::Text, FIELD(TTheList, listType)},
         {"checkStatus", ColumnType::Text, FIELD(TTheList, checkStatus)},
         {"regNum", ColumnType::Text, FIELD(TTheList, num)},
         {"name", ColumnType::Text, FIELD(TTheList, name)},
         {"orgType", ColumnType::Text, FIELD(TTheList, orgType)},
         {"discription", ColumnType::Text, FIELD(TTheList, discript)},
         {"address", ColumnType::Text, FIELD(TTheList, address)},
         PERIOD_COLUMNS(TTheList)});
    return columns;
}

const ModelColumns<TSubdivision> &subdivision()
{
    // attDate and specDate are Text here, so of the subdivision's dates only the period columns
    // get the empty-date treatment on reading.
    static const ModelColumns<TSubdivision> columns("Subdivision", "subdiv_id",
        {{"num", ColumnType::Text, FIELD(TSubdivision, num)},
         {"name", ColumnType::Text, FIELD(TSubdivision, name)},
         {"sectionName", ColumnType::Text, FIELD(TSubdivision, sectName)},
         {"sectionDiscr", ColumnType::Text, FIELD(TSubdivision, sectDiscr)},
         {"discription", ColumnType::Text, FIELD(TSubdivision, discript)},
         {"attDate", ColumnType::Text, FIELD(TSubdivision, attDate)},
         {"specDate", ColumnType::Text, FIELD(TSubdivision, specDate)},
         {"address", ColumnType::Text, FIELD(TSubdivision, address)},
         PERIOD_COLUMNS(TSubdivision),
         {"manufactureName", ColumnType::Text, FIELD(TSubdivision, manufName)},
         {"manufactureDiscr", ColumnType::Text, FIELD(TSubdivision, manufDiscr)},
         {"byNameList_type", ColumnType::Text, FIELD(TSubdivision, byNameListType)}});
    return columns;
}

const ModelColumns<TListPosition> &position()
{
    // staff and fact are Number, so a blank head count would be stored as NULL; ListStore sets
    // such counts to "0" before it inserts a position.
    static const ModelColumns<TListPosition> columns("ListPos", "position_id",
        {{"begDate", ColumnType::Text, FIELD(TListPosition, period.fBeg)},
         {"endDate", ColumnType::Text, FIELD(TListPosition, period.fEnd)},
         {"changeType", ColumnType::Text, FIELD(TListPosition, posType)},
         {"checkStatus", ColumnType::Text, FIELD(TListPosition, chStatus)},
         {"profession", ColumnType::Text, FIELD(TListPosition, proff)},
         {"discription", ColumnType::Text, FIELD(TListPosition, discr)},
         {"attDate", ColumnType::Text, FIELD(TListPosition, attDate)},
         {"specDate", ColumnType::Text, FIELD(TListPosition, specDate)},
         {"okpdtr", ColumnType::Text, FIELD(TListPosition, okpdtr)},
         {"list1_2", ColumnType::Text, FIELD(TListPosition, list12)},
         {"dopTariff", ColumnType::Text, FIELD(TListPosition, dopTariff)},
         {"utClass", ColumnType::Text, FIELD(TListPosition, utClass)},
         {"docs", ColumnType::Text, FIELD(TListPosition, docs)},
         {"staff", ColumnType::Number, FIELD(TListPosition, total)},
         {"fact", ColumnType::Number, FIELD(TListPosition, fact)},
         {"terr_cond", ColumnType::Text, FIELD(TListPosition, TerrCond)}});
    return columns;
}

// The dismissal flag (fired) is a number of the model: the loader and the editor's writer handle it.
const ModelColumns<TEmployee> &employee()
{
    static const ModelColumns<TEmployee> columns("Employee", "empl_id",
        {{"num", ColumnType::Text, FIELD(TEmployee, num)},
         {"fam", ColumnType::Text, FIELD(TEmployee, fam)},
         {"nam", ColumnType::Text, FIELD(TEmployee, nam)},
         {"ot", ColumnType::Text, FIELD(TEmployee, ot)},
         {"pensionDate", ColumnType::Text, FIELD(TEmployee, pensionDate)},
         {"address", ColumnType::Text, FIELD(TEmployee, address)},
         {"docCheckResult", ColumnType::Text, FIELD(TEmployee, docCheckResult)},
         {"birthDate", ColumnType::Text, FIELD(TEmployee, birthDate)}});
    return columns;
}

// add_stag is written only by the work-periods editor and is no field of the model.
const ModelColumns<TWorkPeriod> &workPeriod()
{
    // factMH and factDM are WholeNumber, and rate and hours are Number. comment is the only
    // OptionalText column, so an empty comment is stored as NULL.
    static const ModelColumns<TWorkPeriod> columns("WorkPeriod", "period_id",
        {{"begDate", ColumnType::Text, FIELD(TWorkPeriod, period.fBeg)},
         {"endDate", ColumnType::Text, FIELD(TWorkPeriod, period.fEnd)},
         {"post", ColumnType::Text, FIELD(TWorkPeriod, post)},
         {"post_staff", ColumnType::Text, FIELD(TWorkPeriod, post_staff)},
         {"list1_2", ColumnType::Text, FIELD(TWorkPeriod, list12)},
         {"dopTariff", ColumnType::Text, FIELD(TWorkPeriod, dopTariff)},
         {"utClass", ColumnType::Text, FIELD(TWorkPeriod, utClass)},
         {"stagCalcBasis", ColumnType::Text, FIELD(TWorkPeriod, stag)},
         {"factMH", ColumnType::WholeNumber, FIELD(TWorkPeriod, factMH)},
         {"factDM", ColumnType::WholeNumber, FIELD(TWorkPeriod, factDM)},
         {"rate", ColumnType::Number, FIELD(TWorkPeriod, rate)},
         {"hours", ColumnType::Number, FIELD(TWorkPeriod, hours)},
         {"comment", ColumnType::OptionalText, FIELD(TWorkPeriod, comment)},
         {"terr_cond", ColumnType::Text, FIELD(TWorkPeriod, TerrCond)}});
    return columns;
}

const ModelColumns<TOfficial> &official()
{
    static const ModelColumns<TOfficial> columns("Official", "off_id",
        {{"fio", ColumnType::Text, FIELD(TOfficial, fio)},
         {"post", ColumnType::Text, FIELD(TOfficial, post)},
         {"phone", ColumnType::Text, FIELD(TOfficial, phone)}});
    return columns;
}
}
