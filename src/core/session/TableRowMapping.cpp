/*
 * Fills a row of the editor's tables from a position, an employee or a work period, and builds the
 * same model object back from that row's cells, column by column. Each model type has a pair of
 * functions that read and write the same set of columns, except where noted below. A position and
 * a work period each carry three bases, copied through the consecutive columns that start at
 * Basis1. A period's begin and end occupy two cells and are joined back into a TPeriod. An
 * employee's fired state is a row flag, not a cell.
 */
#include "TableRowMapping.h"

#include "editor/TEditorTable.h"
#include "editor/TableColumns.h"

namespace TableRowMapping {

// Besides the cells, the row's data gets the UT class text as its selected class, so the row data
// and the UtClasses cell start out equal.
void positionToRow(const TListPosition &position, TEditorTable &table, int row)
{
    table.setCell(row, PosCol::Profession, position.proff);
    table.setCell(row, PosCol::Okpdtr, position.okpdtr);
    table.setCell(row, PosCol::Staff, position.total);
    table.setCell(row, PosCol::Fact, position.fact);
    // Columns Basis1, Basis1 + 1 and Basis1 + 2 hold slots 0, 1 and 2, so the three basis columns
    // must stay adjacent in PosCol.
    for (int slot = 0; slot < 3; ++slot)
        table.setCell(row, PosCol::Basis1 + slot, position.basis[slot]);
    table.setCell(row, PosCol::List12, position.list12);
    table.setCell(row, PosCol::DopTariff, position.dopTariff);
    table.setCell(row, PosCol::UtClasses, position.utClass);
    table.setCell(row, PosCol::TerrCond, position.TerrCond);
    table.setCell(row, PosCol::Docs, position.docs);
    // The period is split into its begin and end cells; rowToPosition joins them again.
    table.setCell(row, PosCol::DateIn, position.period.fBeg);
    table.setCell(row, PosCol::DateOut, position.period.fEnd);
    table.setCell(row, PosCol::Discr, position.discr);
    table.setCell(row, PosCol::AttDate, position.attDate);
    table.setCell(row, PosCol::SpecDate, position.specDate);
    table.setCell(row, PosCol::ChangeType, position.posType);
    table.data(row).setSelectedUT(position.utClass);
}

// Reads exactly the cells positionToRow writes; the row data's selected UT class is not read, and
// the fields with no cell keep their default values.
TListPosition rowToPosition(const TEditorTable &table, int row)
{
    TListPosition position;
    position.proff = table.cell(row, PosCol::Profession);
    position.okpdtr = table.cell(row, PosCol::Okpdtr);
    position.total = table.cell(row, PosCol::Staff);
    position.fact = table.cell(row, PosCol::Fact);
    for (int slot = 0; slot < 3; ++slot)
        position.basis[slot] = table.cell(row, PosCol::Basis1 + slot);
    position.list12 = table.cell(row, PosCol::List12);
    position.dopTariff = table.cell(row, PosCol::DopTariff);
    position.utClass = table.cell(row, PosCol::UtClasses);
    position.TerrCond = table.cell(row, PosCol::TerrCond);
    position.docs = table.cell(row, PosCol::Docs);
    position.period = TPeriod(table.cell(row, PosCol::DateIn), table.cell(row, PosCol::DateOut));
    position.discr = table.cell(row, PosCol::Discr);
    position.attDate = table.cell(row, PosCol::AttDate);
    position.specDate = table.cell(row, PosCol::SpecDate);
    position.posType = table.cell(row, PosCol::ChangeType);
    return position;
}

// Writes only the employee's own cells; the work-period cells of the same row are filled by
// periodToRow.
void employeeToRow(const TEmployee &employee, TEditorTable &table, int row)
{
    table.setCell(row, NameCol::Snils, employee.num);
    table.setCell(row, NameCol::Surname, employee.fam);
    table.setCell(row, NameCol::FirstName, employee.nam);
    table.setCell(row, NameCol::Patronymic, employee.ot);
    table.setCell(row, NameCol::PensionDate, employee.pensionDate);
    table.setCell(row, NameCol::BirthDate, employee.birthDate);
    // A copy is needed because QString::replace changes its string in place and employee is const;
    // an address such as a "b" c comes out as a 'b' c.
    QString address = employee.address;
    table.setCell(row, NameCol::Address, address.replace(QLatin1Char('"'), QLatin1Char('\'')));
    // Any nonzero fired value sets the flag; rowToEmployee turns the flag back into 1 or 0, so a
    // stored 2 returns as 1.
    table.setFired(row, employee.fired != 0);
}

void periodToRow(const TWorkPeriod &period, TEditorTable &table, int row)
{
    table.setCell(row, NameCol::PeriodBeg, period.period.fBeg);
    table.setCell(row, NameCol::PeriodEnd, period.period.fEnd);
    table.setCell(row, NameCol::Post, period.post);
    table.setCell(row, NameCol::PostStaff, period.post_staff);
    for (int slot = 0; slot < 3; ++slot)
        table.setCell(row, NameCol::Basis1 + slot, period.basis[slot]);
    table.setCell(row, NameCol::List12, period.list12);
    table.setCell(row, NameCol::DopTariff, period.dopTariff);
    table.setCell(row, NameCol::UtClass, period.utClass);
    table.setCell(row, NameCol::TerrCond, period.TerrCond);
    table.setCell(row, NameCol::Stag, period.stag);
    table.setCell(row, NameCol::FactMH, period.factMH);
    table.setCell(row, NameCol::FactDM, period.factDM);
    table.setCell(row, NameCol::Rate, period.rate);
    table.setCell(row, NameCol::Hours, period.hours);
    table.setCell(row, NameCol::Comment, period.comment);
}

// The address is read as it stands, so double quotes replaced by employeeToRow come back as
// apostrophes.
TEmployee rowToEmployee(const TEditorTable &table, int row)
{
    TEmployee employee;
    employee.num = table.cell(row, NameCol::Snils);
    employee.fam = table.cell(row, NameCol::Surname);
    employee.nam = table.cell(row, NameCol::FirstName);
    employee.ot = table.cell(row, NameCol::Patronymic);
    employee.pensionDate = table.cell(row, NameCol::PensionDate);
    employee.birthDate = table.cell(row, NameCol::BirthDate);
    employee.address = table.cell(row, NameCol::Address);
    employee.fired = table.isFired(row) ? 1 : 0;
    return employee;
}

// The counterpart of periodToRow: the same columns, read back into a fresh TWorkPeriod.
TWorkPeriod rowToPeriod(const TEditorTable &table, int row)
{
    TWorkPeriod period;
    period.period = TPeriod(table.cell(row, NameCol::PeriodBeg), table.cell(row, NameCol::PeriodEnd));
    period.post = table.cell(row, NameCol::Post);
    period.post_staff = table.cell(row, NameCol::PostStaff);
    for (int slot = 0; slot < 3; ++slot)
        period.basis[slot] = table.cell(row, NameCol::Basis1 + slot);
    period.list12 = table.cell(row, NameCol::List12);
    period.dopTariff = table.cell(row, NameCol::DopTariff);
    period.utClass = table.cell(row, NameCol::UtClass);
    period.TerrCond = table.cell(row, NameCol::TerrCond);
    period.stag = table.cell(row, NameCol::Stag);
    period.factMH = table.cell(row, NameCol::FactMH);
    period.factDM = table.cell(row, NameCol::FactDM);
    period.rate = table.cell(row, NameCol::Rate);
    period.hours = table.cell(row, NameCol::Hours);
    period.comment = table.cell(row, NameCol::Comment);
    return period;
}
}
