/*
 * Turns one TWorkPeriod into column values for the WorkPeriod table according to the chosen
 * Fields, then writes them. insert adds the employee key and creates a row. update rewrites the
 * row with the given key, and updateOf also rewrites its employee key. rowOf picks the columns,
 * and updated runs the keyed update and reports whether any row changed.
 */
#include "WorkPeriodWriter.h"

#include "ModelColumns.h"
#include "RowValues.h"

namespace {
RowValues rowOf(const TWorkPeriod &period, WorkPeriodWriter::Fields fields)
{
    const ModelColumns<TWorkPeriod> &columns = DbColumns::workPeriod();
    RowValues values;
    if (fields == WorkPeriodWriter::Fields::All) {
        columns.addAll(values, period);
        return values;
    }
    if (fields == WorkPeriodWriter::Fields::Imported) {
        // Imported writes every described column except these four, then writes each of the four
        // as NULL when empty or as its text otherwise.
        columns.addAllBut(values, period, {"post", "post_staff", "utClass", "dopTariff"});
        const std::pair<const char *, const QString *> named[] = {
            {"post", &period.post}, {"post_staff", &period.post_staff}, {"utClass", &period.utClass},
            {"dopTariff", &period.dopTariff}};
        for (const auto &[column, text] : named)
            text->isEmpty() ? values.null(column) : values.text(column, *text);
        return values;
    }
    columns.add(values, period, {"begDate", "endDate", "post", "post_staff", "list1_2", "dopTariff", "utClass"});
    // Blank or whitespace-only rate and hours are left out of the row entirely rather than
    // written.
    if (!period.rate.trimmed().isEmpty())
        columns.add(values, period, {"rate"});
    if (!period.hours.trimmed().isEmpty())
        columns.add(values, period, {"hours"});
    return values;
}

bool updated(const RowValues &values, SqliteConnection &connection, int periodId)
{
    return values.update(connection, DbColumns::workPeriod().table(), DbColumns::workPeriod().keyColumn(), periodId) > 0;
}
}

int WorkPeriodWriter::insert(int emplId, const TWorkPeriod &period, Fields fields)
{
    RowValues values = rowOf(period, fields);
    values.integer("empl_id", emplId);
    return values.insert(m_connection, DbColumns::workPeriod().table());
}

bool WorkPeriodWriter::update(int periodId, const TWorkPeriod &period, Fields fields)
{
    return updated(rowOf(period, fields), m_connection, periodId);
}

bool WorkPeriodWriter::updateOf(int emplId, int periodId, const TWorkPeriod &period)
{
    RowValues values = rowOf(period, Fields::All);
    values.integer("empl_id", emplId);
    return updated(values, m_connection, periodId);
}
