/*
 * Saves one subdivision into the store: its row and activity types, the deletion of removed
 * positions, employees and work periods, and the changed rows of the positions table and the named
 * list, each with up to three basis codes. New rows (id -1) are inserted and their keys are
 * written back into the table's row data through the transaction's setId; stored rows are updated
 * by id. A new subdivision's key comes from writeSubdivision, so that call must run before the
 * table writes that take subdivId. In the named list, period rows take the id of the nearest
 * employee row above them, so rows are walked in table order.
 */
#include "TSubdivisionWriter.h"

#include "TTableSnapshot.h"
#include "TableRowMapping.h"
#include "app/DateFormat.h"
#include "app/IProgress.h"
#include "db/EmployeeWriter.h"
#include "db/ListDeletion.h"
#include "db/ModelColumns.h"
#include "db/ObjectStore.h"
#include "db/PositionWriter.h"
#include "db/PrivilegeBasisWriter.h"
#include "db/RowValues.h"
#include "db/SqliteConnection.h"
#include "db/StoreTransaction.h"
#include "db/WorkPeriodWriter.h"
#include "editor/TEditFields.h"
#include "editor/TEditorTable.h"
#include "editor/TableColumns.h"

#include <QStringBuilder>

namespace {

// A filled date cell is stored as the date it reads as; an empty one as the empty text.
QString storedDate(const QString &text)
{
    // A blank cell or the bare mask becomes empty; any other text is parsed and reformatted, so
    // the stored text always has dateToStr's form.
    if (text.trimmed().isEmpty() || text == DateFormat::emptyDateMask())
        return QString();
    return DateFormat::dateToStr(DateFormat::strToDate(text));
}

QString fieldDate(const TEditFields &fields, const QString &field)
{
    const QString &text = fields.value(field);
    // Unlike storedDate, the text is kept as typed; only the exact mask becomes empty, while blank
    // text passes through unchanged.
    return text == DateFormat::emptyDateMask() ? QString() : text;
}

// "<what> (<done>/<total>)...": shown for every row, so built without a format pattern.
QString rowProgressText(const QString &what, int done, int total)
{
    // For example, what "X", done 3 and total 10 give "X (3/10)...".
    return what % QStringLiteral(" (") % QString::number(done) % QLatin1Char('/') % QString::number(total)
           % QStringLiteral(")...");
}

int dataRowsWithText(const TEditorTable &table)
{
    int count = 0;
    // This counts the same rows that the write loops report, so the shown done count never exceeds
    // total.
    for (int row = 1; row <= table.lastDataRow(); ++row)
        count += table.hasDataInRow(row) ? 1 : 0;
    return count;
}

} // namespace

TSubdivisionWriter::TSubdivisionWriter(SqliteConnection &connection, StoreTransaction &transaction,
                                       QString dopTariffCode)
    : m_connection(connection), m_transaction(transaction), m_dopTariffCode(std::move(dopTariffCode))
{
}

QString TSubdivisionWriter::storedTariff(const QString &cell, const QString &code)
{
    // With code "12", the cells "12" and "12*" give "12", while "13", "*" and an empty cell give
    // empty; an empty code always gives empty.
    if (!code.isEmpty() && (cell == code || cell == code + QLatin1Char('*')))
        return code;
    return QString();
}

QString TSubdivisionWriter::storedUtClass(const QString &cell)
{
    QString text = cell;
    // Every "*" is removed wherever it stands, and then the text is trimmed, so " 3.1* " becomes
    // "3.1".
    return text.remove(QLatin1Char('*')).trimmed();
}

void TSubdivisionWriter::writeSubdivision(int listId, int &subdivId, const TEditFields &fields,
                                          const QStringList &activities)
{
    TSubdivision subdivision;
    subdivision.num = fields.value(TEditFields::fNum);
    subdivision.name = fields.value(TEditFields::fName);
    subdivision.discript = fields.value(TEditFields::fDiscription);
    subdivision.attDate = fieldDate(fields, TEditFields::fAttest);
    subdivision.specDate = fieldDate(fields, TEditFields::fSpec);
    subdivision.address = fields.value(TEditFields::fAddress);
    subdivision.nav1beg = fields.value(TEditFields::fNav1Beg);
    subdivision.nav1end = fields.value(TEditFields::fNav1End);
    subdivision.nav2beg = fields.value(TEditFields::fNav2Beg);
    subdivision.nav2end = fields.value(TEditFields::fNav2End);
    subdivision.ot1beg = fields.value(TEditFields::fOt1Beg);
    subdivision.ot1end = fields.value(TEditFields::fOt1End);
    subdivision.ot2beg = fields.value(TEditFields::fOt2Beg);
    subdivision.ot2end = fields.value(TEditFields::fOt2End);
    subdivision.manufName = fields.value(TEditFields::fMName);
    subdivision.manufDiscr = fields.value(TEditFields::fMDiscription);
    subdivision.sectName = fields.value(TEditFields::fSectionName);
    subdivision.sectDiscr = fields.value(TEditFields::fSectionDiscription);
    RowValues values;
    // The named-list type is the named-list import's to write.
    DbColumns::subdivision().addAllBut(values, subdivision, {"byNameList_type"});
    // list_id is set only on insert, so an update never moves the subdivision to another list;
    // setId puts the new key into the caller's subdivId.
    if (subdivId == -1) {
        values.integer("list_id", listId);
        m_transaction.setId(subdivId, values.insert(m_connection, "Subdivision"));
    } else {
        values.update(m_connection, "Subdivision", "subdiv_id", subdivId);
    }
    // This is set after the insert so that saveSubdivActivity gets the new key.
    subdivision.subdiv_id = subdivId;
    subdivision.actTypes = activities;
    ObjectStore(m_connection).saveSubdivActivity(subdivision);
}

void TSubdivisionWriter::deletePositions(const std::vector<TDBData> &deleted)
{
    ListDeletion deletion(m_connection);
    for (const TDBData &data : deleted)
        deletion.deletePosition(data.id);
}

void TSubdivisionWriter::deletePeriods(const std::vector<TDBData> &deleted)
{
    // A named-list row's id holds its employee's id, so a period is deleted by period_id.
    ListDeletion deletion(m_connection);
    for (const TDBData &data : deleted)
        deletion.deleteWorkPeriod(data.period_id);
}

void TSubdivisionWriter::deleteEmployees(const std::vector<TDBData> &deleted)
{
    ListDeletion deletion(m_connection);
    for (const TDBData &data : deleted)
        deletion.deleteEmployee(data.id);
}

void TSubdivisionWriter::writePositions(TEditorTable &positions, const TTableSnapshot &snapshot, int subdivId,
                                        IProgress &progress)
{
    // The total is counted before any write, and only rows with text count, so the numbering stays
    // 1..total.
    const int total = dataRowsWithText(positions);
    int counter = 0;
    for (int row = 1; row <= positions.lastDataRow(); ++row) {
        if (!positions.hasDataInRow(row))
            continue;
        // Progress advances for every row with text, even rows that are skipped as unchanged.
        progress.setText(rowProgressText(QStringLiteral("Обработка записей штатного расписания"), ++counter, total));
        // A row with id -1 is never unchanged in the snapshot, so new rows are always written.
        if (!snapshot.unchanged(positions, row))
            writePosition(positions, row, subdivId);
    }
}

void TSubdivisionWriter::writePosition(TEditorTable &t, int row, int subdivId)
{
    TListPosition position = TableRowMapping::rowToPosition(t, row);
    // Only the configured tariff code is kept; any other cell text is stored as empty.
    position.dopTariff = storedTariff(position.dopTariff, m_dopTariffCode);
    position.attDate = storedDate(position.attDate);
    position.specDate = storedDate(position.specDate);
    PositionWriter positions(m_connection);
    TDBData &data = t.data(row);
    if (data.id == -1)
        m_transaction.setId(data.id, positions.insert(subdivId, position, PositionWriter::Fields::AllButCheckStatus));
    else
        positions.update(data.id, position, PositionWriter::Fields::AllButCheckStatus);
    // The bases are written after the position so that a new position already has its key as owner
    // id.
    writeBases(t, row, PosCol::Basis1, BasisOwner::Position, data.id);
}

void TSubdivisionWriter::writeBases(TEditorTable &table, int row, int firstColumn, BasisOwner owner, int ownerId)
{
    PrivilegeBasisWriter bases(m_connection);
    TDBData &data = table.data(row);
    // Each slot is checked against its stored basis id. Stored and emptied: the basis is removed
    // and the id reset to -1. Stored and filled: it is renamed to the cell, even when the text is
    // the same. Not stored and filled: it is inserted. Not stored and empty: nothing is done.
    for (int slot = 0; slot < 3; ++slot) {
        const QString code = table.cell(row, firstColumn + slot);
        int &stored = data.privbasis_id[slot];
        if (stored != -1 && code.isEmpty()) {
            bases.remove(stored);
            m_transaction.setId(stored, -1);
        } else if (stored != -1) {
            bases.rename(stored, code);
        } else if (!code.isEmpty()) {
            m_transaction.setId(stored, bases.insert(owner, ownerId, code));
        }
    }
}

void TSubdivisionWriter::writeNameList(TEditorTable &nameList, const TTableSnapshot &snapshot, int subdivId,
                                       IProgress &progress)
{
    const int total = dataRowsWithText(nameList);
    int counter = 0;
    // This carries the id of the last employee row to the period rows below it; it stays -1 until
    // an employee row is seen.
    int emplId = -1;
    for (int row = 1; row <= nameList.lastDataRow(); ++row) {
        if (!nameList.hasDataInRow(row))
            continue;
        progress.setText(rowProgressText(QStringLiteral("Обработка записей поименного списка"), ++counter, total));
        TDBData &data = nameList.data(row);
        if (data.rowType != 2) {
            if (!snapshot.unchanged(nameList, row))
                writeEmployee(nameList, row, subdivId);
            // This is read after writeEmployee, so a new employee's fresh key reaches its period
            // rows.
            emplId = data.id;
        } else if (data.id != emplId) {
            // When the employee was just inserted, this changes the row's id, so the row no longer
            // matches its image and its period below is written under the new employee.
            m_transaction.setId(data.id, emplId);
        }
        // Employee rows carry a period too, so every changed row writes one, whatever its rowType.
        if (!snapshot.unchanged(nameList, row))
            writePeriod(nameList, row, emplId);
    }
}

void TSubdivisionWriter::writeEmployee(TEditorTable &t, int row, int subdivId)
{
    TEmployee employee = TableRowMapping::rowToEmployee(t, row);
    employee.fam = employee.fam.trimmed();
    employee.nam = employee.nam.trimmed();
    employee.ot = employee.ot.trimmed();
    employee.birthDate = employee.birthDate.trimmed();
    // Double quotes in the address become single quotes: "A" becomes 'A'.
    employee.address = employee.address.trimmed().replace(QLatin1Char('"'), QLatin1Char('\''));
    EmployeeWriter writer(m_connection);
    TDBData &data = t.data(row);
    if (data.id == -1)
        m_transaction.setId(data.id, writer.insert(subdivId, employee, EmployeeWriter::Fields::AllButDocCheck));
    else
        writer.update(data.id, employee, EmployeeWriter::Fields::AllButDocCheck);
}

void TSubdivisionWriter::writePeriod(TEditorTable &t, int row, int emplId)
{
    TWorkPeriod period = TableRowMapping::rowToPeriod(t, row);
    period.dopTariff = storedTariff(period.dopTariff, m_dopTariffCode);
    period.utClass = storedUtClass(period.utClass);
    WorkPeriodWriter writer(m_connection);
    TDBData &data = t.data(row);
    // The update also passes emplId, so the period is written under the employee of the rows above
    // it.
    if (data.period_id == -1)
        m_transaction.setId(data.period_id, writer.insert(emplId, period, WorkPeriodWriter::Fields::All));
    else
        writer.updateOf(emplId, data.period_id, period);
    // The work period's bases are owned by period_id, not by the employee id in data.id.
    writeBases(t, row, NameCol::Basis1, BasisOwner::WorkPeriod, data.period_id);
}
