/*
 * Turns a position into a RowValues for one of three column sets and writes it to the position
 * table, adding subdiv_id on insert. The Entered set leaves checkStatus out and writes endDate
 * only when the model has one. update reports whether a row with the key was changed.
 */
#include "PositionWriter.h"

#include "ModelColumns.h"
#include "RowValues.h"

namespace {
RowValues rowOf(const TListPosition &position, PositionWriter::Fields fields)
{
    const ModelColumns<TListPosition> &columns = DbColumns::position();
    RowValues values;
    switch (fields) {
    case PositionWriter::Fields::All:
        columns.addAll(values, position);
        break;
    case PositionWriter::Fields::AllButCheckStatus:
        columns.addAllBut(values, position, {"checkStatus"});
        break;
    case PositionWriter::Fields::Entered:
        columns.add(values, position, {"profession", "discription", "okpdtr", "staff", "fact", "list1_2", "dopTariff",
                                       "utClass", "docs", "begDate"});
        // An empty end date leaves endDate out of the row, so an update keeps the stored end date
        // instead of clearing it.
        if (!position.period.fEnd.isEmpty())
            columns.add(values, position, {"endDate"});
        columns.add(values, position, {"changeType", "attDate", "specDate"});
        break;
    }
    return values;
}
}

int PositionWriter::insert(int subdivId, const TListPosition &position, Fields fields)
{
    RowValues values = rowOf(position, fields);
    values.integer("subdiv_id", subdivId);
    return values.insert(m_connection, DbColumns::position().table());
}

bool PositionWriter::update(int positionId, const TListPosition &position, Fields fields)
{
    // "> 0" turns the changed-row count into found or not found.
    return rowOf(position, fields).update(m_connection, DbColumns::position().table(), DbColumns::position().keyColumn(),
                                          positionId) > 0;
}
