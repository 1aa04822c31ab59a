/*
 * Keeps a row's additional-tariff cell in step with the reference rules. setRequired writes the
 * classifier's first tariff code where the rules demand one; updateRow and updateAll then decide
 * the other rows. columnsOf maps both table kinds to their own column numbers, so one code serves
 * both.
 */
#include "TDopTariffCells.h"

#include "TableColumns.h"
#include "model/TPeriod.h"
#include "model/TReferenceData.h"

namespace TDopTariffCells {
namespace {
struct Columns
{
    int basis1, list12, tariff;
};

Columns columnsOf(const TEditorTable &table)
{
    if (table.isPositions())
        return {PosCol::Basis1, PosCol::List12, PosCol::DopTariff};
    return {NameCol::Basis1, NameCol::List12, NameCol::DopTariff};
}

// Sets the cell where the tariff is required and returns true; false leaves it to the caller.
bool setRequired(TEditorTable &table, int row, const TReferenceData &reference, const TPeriod &reporting)
{
    const Columns c = columnsOf(table);
    // The three basis columns are taken as adjacent, starting at Basis1.
    const TDopTariffLgotGroup::Bases bases{table.cell(row, c.basis1), table.cell(row, c.basis1 + 1),
                                           table.cell(row, c.basis1 + 2)};
    const TDopTariffLgotGroup &rules = reference.dopTariffRules;
    if (!rules.NeedsAT(bases, reporting) || rules.Exclusion(bases, table.cell(row, c.list12)))
        return false;
    const QString code = reference.dopTariffs.value(0);
    // A cell holding exactly the code stays as entered. Any other text becomes the code with "*"
    // appended, and setCell logs nothing when the cell already reads so.
    if (table.cell(row, c.tariff) != code)
        table.setCell(row, c.tariff, code + QLatin1Char('*'));
    return true;
}
}

void updateRow(TEditorTable &table, int row, const TReferenceData &reference, const TPeriod &reporting)
{
    if (setRequired(table, row, reference, reporting))
        return;
    const int tariff = columnsOf(table).tariff;
    // Where no tariff is required, any non-empty cell becomes "*" alone, and an empty one stays
    // empty.
    if (!table.cell(row, tariff).isEmpty())
        table.setCell(row, tariff, QStringLiteral("*"));
}

void updateAll(TEditorTable &table, const TReferenceData &reference, const TPeriod &reporting)
{
    const int tariff = columnsOf(table).tariff;
    const QString code = reference.dopTariffs.value(0);
    for (int row = 1; row <= table.lastDataRow(); ++row) {
        if (setRequired(table, row, reference, reporting))
            continue;
        // Unlike updateRow, only a cell holding exactly the plain code turns into "*". Every other
        // unrequired cell is emptied, an earlier "*" or starred code included.
        const bool plainCode = !code.isEmpty() && table.cell(row, tariff) == code;
        table.setCell(row, tariff, plainCode ? QStringLiteral("*") : QString());
    }
}
}
