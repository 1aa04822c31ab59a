#include "TSubdivisionWriter.h"

#include "TTableSnapshot.h"
#include "app/DateFormat.h"
#include "app/IProgress.h"
#include "db/ListDeletion.h"
#include "db/ObjectStore.h"
#include "db/RowValues.h"
#include "db/SqliteConnection.h"
#include "db/StoreTransaction.h"
#include "editor/TEditFields.h"
#include "editor/TEditorTable.h"
#include "editor/TableColumns.h"

#include <QStringBuilder>

namespace {

// An empty number is stored as NULL, not as zero.
RowValues &numberOrNull(RowValues &values, const char *column, const QString &text)
{
    if (text.trimmed().isEmpty())
        return values.null(column);
    return values.number(column, text);
}

// A filled date cell is stored as the date it reads as; an empty one is left unset.
RowValues &dateOrNull(RowValues &values, const char *column, const QString &text)
{
    if (text.trimmed().isEmpty() || text == DateFormat::emptyDateMask())
        return values.null(column);
    return values.text(column, DateFormat::dateToStr(DateFormat::strToDate(text)));
}

QString fieldDate(const TEditFields &fields, const QString &field)
{
    const QString &text = fields.value(field);
    return text == DateFormat::emptyDateMask() ? QString() : text;
}

// "<what> (<done>/<total>)...": shown for every row, so built without a format pattern.
QString rowProgressText(const QString &what, int done, int total)
{
    return what % QStringLiteral(" (") % QString::number(done) % QLatin1Char('/') % QString::number(total)
           % QStringLiteral(")...");
}

int dataRowsWithText(const TEditorTable &table)
{
    int count = 0;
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
    if (!code.isEmpty() && (cell == code || cell == code + QLatin1Char('*')))
        return code;
    return QString();
}

QString TSubdivisionWriter::storedUtClass(const QString &cell)
{
    QString text = cell;
    return text.remove(QLatin1Char('*')).trimmed();
}

int TSubdivisionWriter::findDuplicate(SqliteConnection &connection, int listId, int subdivId, const QString &num, const QString &section)
{
    SqliteStatement &query = connection.cached(QStringLiteral(
        "select subdiv_id from subdivision where list_id=?1 and num=?2 and "
        "(sectionName=?3 or (?3='' and sectionName is null)) and subdiv_id<>?4"));
    query.bindAll(listId, num, section, subdivId);
    const int found = query.next() ? query.integer(0) : -1;
    query.reset();
    return found;
}

void TSubdivisionWriter::writeSubdivision(int listId, int &subdivId, const TEditFields &fields,
                                          const QStringList &activities)
{
    RowValues values;
    values.text("num", fields.value(TEditFields::fNum))
        .text("name", fields.value(TEditFields::fName))
        .text("discription", fields.value(TEditFields::fDiscription))
        .text("attDate", fieldDate(fields, TEditFields::fAttest))
        .text("specDate", fieldDate(fields, TEditFields::fSpec))
        .text("address", fields.value(TEditFields::fAddress))
        .text("nav1Beg", fields.value(TEditFields::fNav1Beg))
        .text("nav1End", fields.value(TEditFields::fNav1End))
        .text("nav2Beg", fields.value(TEditFields::fNav2Beg))
        .text("nav2End", fields.value(TEditFields::fNav2End))
        .text("ot1Beg", fields.value(TEditFields::fOt1Beg))
        .text("ot1End", fields.value(TEditFields::fOt1End))
        .text("ot2Beg", fields.value(TEditFields::fOt2Beg))
        .text("ot2End", fields.value(TEditFields::fOt2End))
        .text("manufactureName", fields.value(TEditFields::fMName))
        .text("manufactureDiscr", fields.value(TEditFields::fMDiscription))
        .text("sectionName", fields.value(TEditFields::fSectionName))
        .text("sectionDiscr", fields.value(TEditFields::fSectionDiscription));
    if (subdivId == -1) {
        values.integer("list_id", listId);
        m_transaction.setId(subdivId, values.insert(m_connection, "Subdivision"));
    } else {
        values.update(m_connection, "Subdivision", "subdiv_id", subdivId);
    }
    TSubdivision subdivision;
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
    const int total = dataRowsWithText(positions);
    int counter = 0;
    for (int row = 1; row <= positions.lastDataRow(); ++row) {
        if (!positions.hasDataInRow(row))
            continue;
        progress.setText(rowProgressText(QStringLiteral("Обработка записей штатного расписания"), ++counter, total));
        if (!snapshot.unchanged(positions, row))
            writePosition(positions, row, subdivId);
    }
}

void TSubdivisionWriter::writePosition(TEditorTable &t, int row, int subdivId)
{
    RowValues values;
    values.text("profession", t.cell(row, PosCol::Profession))
        .text("okpdtr", t.cell(row, PosCol::Okpdtr));
    numberOrNull(values, "staff", t.cell(row, PosCol::Staff));
    numberOrNull(values, "fact", t.cell(row, PosCol::Fact));
    values.text("list1_2", t.cell(row, PosCol::List12))
        .text("dopTariff", storedTariff(t.cell(row, PosCol::DopTariff), m_dopTariffCode))
        .text("utClass", t.cell(row, PosCol::UtClasses))
        .text("docs", t.cell(row, PosCol::Docs))
        .text("begDate", t.cell(row, PosCol::DateIn))
        .text("endDate", t.cell(row, PosCol::DateOut))
        .text("changeType", t.cell(row, PosCol::ChangeType))
        .text("discription", t.cell(row, PosCol::Discr))
        .text("terr_cond", t.cell(row, PosCol::TerrCond));
    dateOrNull(values, "attDate", t.cell(row, PosCol::AttDate));
    dateOrNull(values, "specDate", t.cell(row, PosCol::SpecDate));
    TDBData &data = t.data(row);
    if (data.id == -1) {
        values.integer("subdiv_id", subdivId);
        m_transaction.setId(data.id, values.insert(m_connection, "ListPos"));
    } else {
        values.update(m_connection, "ListPos", "position_id", data.id);
    }
    writeBases(t, row, PosCol::Basis1, "position_id", data.id);
}

void TSubdivisionWriter::writeBases(TEditorTable &table, int row, int firstColumn, const char *ownerColumn,
                                    int ownerId)
{
    TDBData &data = table.data(row);
    for (int slot = 0; slot < 3; ++slot) {
        const QString code = table.cell(row, firstColumn + slot);
        int &stored = data.privbasis_id[slot];
        if (stored != -1 && code.isEmpty()) {
            m_connection.cached(QStringLiteral("delete from PrivilegeBasis where privBasis_id=?")).bindAll(stored).exec();
            m_transaction.setId(stored, -1);
        } else if (stored != -1) {
            RowValues().text("name", code).update(m_connection, "PrivilegeBasis", "privBasis_id", stored);
        } else if (!code.isEmpty()) {
            RowValues values;
            values.text("name", code).integer(ownerColumn, ownerId);
            m_transaction.setId(stored, values.insert(m_connection, "PrivilegeBasis"));
        }
    }
}

void TSubdivisionWriter::writeNameList(TEditorTable &nameList, const TTableSnapshot &snapshot, int subdivId,
                                       IProgress &progress)
{
    const int total = dataRowsWithText(nameList);
    int counter = 0;
    int emplId = -1;
    for (int row = 1; row <= nameList.lastDataRow(); ++row) {
        if (!nameList.hasDataInRow(row))
            continue;
        progress.setText(rowProgressText(QStringLiteral("Обработка записей поименного списка"), ++counter, total));
        TDBData &data = nameList.data(row);
        if (data.rowType != 2) {
            if (!snapshot.unchanged(nameList, row))
                writeEmployee(nameList, row, subdivId);
            emplId = data.id;
        } else if (data.id != emplId) {
            m_transaction.setId(data.id, emplId);
        }
        if (!snapshot.unchanged(nameList, row))
            writePeriod(nameList, row, emplId);
    }
}

void TSubdivisionWriter::writeEmployee(TEditorTable &t, int row, int subdivId)
{
    QString address = t.cell(row, NameCol::Address).trimmed();
    RowValues values;
    values.text("num", t.cell(row, NameCol::Snils))
        .text("fam", t.cell(row, NameCol::Surname).trimmed())
        .text("nam", t.cell(row, NameCol::FirstName).trimmed())
        .text("ot", t.cell(row, NameCol::Patronymic).trimmed())
        .text("pensionDate", t.cell(row, NameCol::PensionDate))
        .text("address", address.replace(QLatin1Char('"'), QLatin1Char('\'')))
        .text("birthDate", t.cell(row, NameCol::BirthDate).trimmed())
        .integer("fired", t.isFired(row) ? 1 : 0);
    TDBData &data = t.data(row);
    if (data.id == -1) {
        values.integer("subdiv_id", subdivId);
        m_transaction.setId(data.id, values.insert(m_connection, "Employee"));
    } else {
        values.update(m_connection, "Employee", "empl_id", data.id);
    }
}

void TSubdivisionWriter::writePeriod(TEditorTable &t, int row, int emplId)
{
    RowValues values;
    values.integer("empl_id", emplId)
        .text("begDate", t.cell(row, NameCol::PeriodBeg))
        .text("endDate", t.cell(row, NameCol::PeriodEnd))
        .text("post", t.cell(row, NameCol::Post))
        .text("post_staff", t.cell(row, NameCol::PostStaff))
        .text("list1_2", t.cell(row, NameCol::List12))
        .text("dopTariff", storedTariff(t.cell(row, NameCol::DopTariff), m_dopTariffCode))
        .text("utClass", storedUtClass(t.cell(row, NameCol::UtClass)))
        .text("stagCalcBasis", t.cell(row, NameCol::Stag))
        .integerText("factMH", t.cell(row, NameCol::FactMH))
        .integerText("factDM", t.cell(row, NameCol::FactDM));
    numberOrNull(values, "rate", t.cell(row, NameCol::Rate));
    numberOrNull(values, "hours", t.cell(row, NameCol::Hours));
    values.text("comment", t.cell(row, NameCol::Comment)).text("terr_cond", t.cell(row, NameCol::TerrCond));
    TDBData &data = t.data(row);
    if (data.period_id == -1)
        m_transaction.setId(data.period_id, values.insert(m_connection, "WorkPeriod"));
    else
        values.update(m_connection, "WorkPeriod", "period_id", data.period_id);
    writeBases(t, row, NameCol::Basis1, "period_id", data.period_id);
}
