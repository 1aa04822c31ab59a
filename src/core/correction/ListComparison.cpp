/*
 * Compares a submitted list with the current one. First a row of each list is paired by
 * subdivision and key. Both rows of a pair are then written into a scratch editor table through
 * TableRowMapping and their cell texts compared, so each difference gets the caption of its editor
 * column. Positions are compared first and employees after, each pass with its own SubmittedRows,
 * so a submitted row is taken at most once. The submitted rows left over become Deleted.
 */
#include "ListComparison.h"

#include "editor/TEditorTable.h"
#include "editor/TableColumns.h"
#include "session/TableRowMapping.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <optional>

namespace ListComparison {

namespace {
// The differing cells of two rows of one table, under the captions of the header row.
void compareCells(const TEditorTable &table, int before, int after, const std::vector<int> &columns,
                  const QString &prefix, std::vector<FieldChange> &fields)
{
    // Row 0 of an editor table is its header, and the captions come from it. The prefix is put in
    // front of each caption.
    for (const int column : columns) {
        if (table.cell(before, column) != table.cell(after, column))
            fields.push_back({prefix + table.cell(0, column), table.cell(before, column), table.cell(after, column)});
    }
}

std::vector<int> columnRange(int first, int last)
{
    // Both ends are included, and first > last gives no columns.
    std::vector<int> columns;
    for (int column = first; column <= last; ++column)
        columns.push_back(column);
    return columns;
}

std::vector<FieldChange> positionFields(const TListPosition &before, const TListPosition &after)
{
    // "before" goes to row 1 and "after" to an appended row. The fixed rows 1 and 2 passed to
    // compareCells depend on appendRow giving row 2 here.
    TEditorTable table = TEditorTable::positions();
    TableRowMapping::positionToRow(before, table, 1);
    TableRowMapping::positionToRow(after, table, table.appendRow());
    std::vector<FieldChange> fields;
    // Everything the user enters for a position except its change type.
    compareCells(table, 1, 2, columnRange(PosCol::Profession, PosCol::SpecDate), QString(), fields);
    return fields;
}

QString firedText(int fired)
{
    // Any non-zero value counts as "да".
    return fired != 0 ? QStringLiteral("да") : QStringLiteral("нет");
}

QString periodBounds(const TWorkPeriod &period)
{
    return period.period.fBeg + QStringLiteral(" - ") + period.period.fEnd;
}

void compareWorkPeriods(const TEmployee &before, const TEmployee &after, std::vector<FieldChange> &fields)
{
    // Work periods are paired by index, not by date. With 2 periods before and 3 after, periods 1
    // and 2 are compared cell by cell, and period 3 is reported with an empty "before" and its
    // bounds as "after".
    const size_t count = std::max(before.workPeriod.size(), after.workPeriod.size());
    for (size_t i = 0; i < count; ++i) {
        const QString prefix = QStringLiteral("Период работы %1: ").arg(i + 1);
        if (i >= before.workPeriod.size() || i >= after.workPeriod.size()) {
            const bool added = i >= before.workPeriod.size();
            const QString bounds = periodBounds(added ? after.workPeriod[i] : before.workPeriod[i]);
            // chopped(2) drops the trailing ": ", so the caption reads "Период работы 3".
            fields.push_back({prefix.chopped(2), added ? QString() : bounds, added ? bounds : QString()});
            continue;
        }
        TEditorTable table = TEditorTable::nameList();
        TableRowMapping::periodToRow(before.workPeriod[i], table, 1);
        TableRowMapping::periodToRow(after.workPeriod[i], table, table.appendRow());
        // The compared columns are PeriodBeg through Hours, plus Comment.
        std::vector<int> columns = columnRange(NameCol::PeriodBeg, NameCol::Hours);
        columns.push_back(NameCol::Comment);
        compareCells(table, 1, 2, columns, prefix, fields);
    }
}

std::vector<FieldChange> employeeFields(const TEmployee &before, const TEmployee &after)
{
    TEditorTable table = TEditorTable::nameList();
    TableRowMapping::employeeToRow(before, table, 1);
    TableRowMapping::employeeToRow(after, table, table.appendRow());
    std::vector<FieldChange> fields;
    // The compared columns are Surname through BirthDate, plus Address. Fired is compared on its
    // integer value below and shown as да/нет.
    std::vector<int> columns = columnRange(NameCol::Surname, NameCol::BirthDate);
    columns.push_back(NameCol::Address);
    compareCells(table, 1, 2, columns, QString(), fields);
    if (before.fired != after.fired)
        fields.push_back({table.cell(0, NameCol::Fired), firedText(before.fired), firedText(after.fired)});
    // Work-period changes follow the employee's own fields.
    compareWorkPeriods(before, after, fields);
    return fields;
}

Change changeOf(const std::vector<FieldChange> &fields)
{
    return fields.empty() ? Change::Unchanged : Change::Corrected;
}

QString subdivisionKey(const TSubdivision &subdivision)
{
    // The 0x1f separator keeps the parts apart, so number "1" with name "23" and number "12" with
    // name "3" give different keys.
    return subdivision.num + QChar(0x1f) + subdivision.name + QChar(0x1f) + subdivision.sectName;
}

QString positionKey(const TListPosition &position)
{
    return position.proff + QChar(0x1f) + position.list12 + QChar(0x1f) + position.period.fBeg;
}

QString employeeKey(const TEmployee &employee)
{
    // An employee is keyed by its number alone. Repeated numbers within a subdivision are paired
    // in order by SubmittedRows.
    return employee.num;
}

struct Place
{
    // Indices into submitted.subdiv and into that subdivision's rows. -1 means no place.
    int subdivision = -1;
    int row = -1;
};

// The rows of one kind (positions or employees) of the submitted list by their subdivision and
// key: each current row takes the first submitted row of the same key not taken yet, in the
// submitted order, so that even rows with equal keys pair up one to one. A hash keeps a large list
// from comparing every row with every other.
template <typename Row>
class SubmittedRows
{
public:
    using KeyOf = QString (*)(const Row &);

    SubmittedRows(const TTheList &submitted, std::vector<Row> TSubdivision::*rows, KeyOf keyOf)
        : m_submitted(submitted), m_rows(rows), m_keyOf(keyOf)
    {
        // Each key gets its places in submitted order. m_taken has one flag vector per
        // subdivision, sized to its rows.
        for (size_t si = 0; si < submitted.subdiv.size(); ++si) {
            const std::vector<Row> &subdivisionRows = submitted.subdiv[si].*rows;
            m_taken.emplace_back(subdivisionRows.size(), false);
            for (size_t row = 0; row < subdivisionRows.size(); ++row)
                m_places[key(submitted.subdiv[si], subdivisionRows[row])].push_back({int(si), int(row)});
        }
    }

    std::optional<Place> take(const TSubdivision &subdivision, const Row &row)
    {
        // The key includes the current subdivision. A row moved to another subdivision therefore
        // does not match and shows up as one Added and one Deleted.
        const auto found = m_places.find(key(subdivision, row));
        if (found == m_places.end() || found->empty())
            return std::nullopt;
        // takeFirst pops the place, so equal keys pair one to one. With submitted A1, A2 and
        // current B1, B2, B3 of one key, B1 is paired with A1 and B2 with A2, and B3 stays Added.
        const Place place = found->takeFirst();
        m_taken[size_t(place.subdivision)][size_t(place.row)] = true;
        return place;
    }

    const Row &row(const Place &place) const
    {
        return (m_submitted.subdiv[size_t(place.subdivision)].*m_rows)[size_t(place.row)];
    }

    // The places left are returned subdivision by subdivision and row by row, in submitted order.
    std::vector<Place> untaken() const
    {
        std::vector<Place> places;
        for (size_t si = 0; si < m_taken.size(); ++si)
            for (size_t row = 0; row < m_taken[si].size(); ++row)
                if (!m_taken[si][row])
                    places.push_back({int(si), int(row)});
        return places;
    }

private:
    QString key(const TSubdivision &subdivision, const Row &row) const
    {
        // 0x1e separates the subdivision part from the row part of the key.
        return subdivisionKey(subdivision) + QChar(0x1e) + m_keyOf(row);
    }

    // This is held by reference, and row() returns references into it, so the submitted list must
    // outlive this object.
    const TTheList &m_submitted;
    std::vector<Row> TSubdivision::*m_rows;
    KeyOf m_keyOf;
    QHash<QString, QList<Place>> m_places;
    std::vector<std::vector<bool>> m_taken;
};

void comparePositions(const TTheList &submitted, const TTheList &current, Result &result)
{
    SubmittedRows<TListPosition> before(submitted, &TSubdivision::pos, positionKey);
    for (size_t ci = 0; ci < current.subdiv.size(); ++ci) {
        const TSubdivision &subdivision = current.subdiv[ci];
        for (size_t pi = 0; pi < subdivision.pos.size(); ++pi) {
            // A row starts as Added, with its current indices and no submitted place, until a
            // match is found.
            PositionChange change{Change::Added, subdivision.getName(), subdivision.pos[pi], {}, int(ci), int(pi)};
            if (const std::optional<Place> place = before.take(subdivision, subdivision.pos[pi])) {
                change.fields = positionFields(before.row(*place), subdivision.pos[pi]);
                change.change = changeOf(change.fields);
                change.submittedSubdivision = place->subdivision;
                change.submittedPosition = place->row;
            }
            result.positions.push_back(std::move(change));
        }
    }
    // Each submitted position left over becomes Deleted, with current indices of -1 and no fields.
    for (const Place &place : before.untaken())
        result.positions.push_back({Change::Deleted, submitted.subdiv[size_t(place.subdivision)].getName(), before.row(place),
                                    {}, -1, -1, place.subdivision, place.row});
}

void compareEmployees(const TTheList &submitted, const TTheList &current, Result &result)
{
    SubmittedRows<TEmployee> before(submitted, &TSubdivision::empl, employeeKey);
    for (const TSubdivision &subdivision : current.subdiv) {
        for (const TEmployee &employee : subdivision.empl) {
            EmployeeChange change{Change::Added, subdivision.getName(), employee, {}};
            if (const std::optional<Place> place = before.take(subdivision, employee)) {
                change.fields = employeeFields(before.row(*place), employee);
                change.change = changeOf(change.fields);
            }
            result.employees.push_back(std::move(change));
        }
    }
    // Each submitted employee left over becomes Deleted as it was submitted.
    for (const Place &place : before.untaken())
        result.employees.push_back({Change::Deleted, submitted.subdiv[size_t(place.subdivision)].getName(), before.row(place), {}});
}
}

int Result::positionCount(Change change) const
{
    return int(std::count_if(positions.begin(), positions.end(),
                             [change](const PositionChange &position) { return position.change == change; }));
}

Result compare(const TTheList &submitted, const TTheList &current)
{
    Result result;
    // The two passes are independent: a position's result does not affect the employees.
    comparePositions(submitted, current, result);
    compareEmployees(submitted, current, result);
    return result;
}

// These feminine forms are also the posType texts that CorrectingList stores. "УДАЛЕНА" is checked
// for by TPositionChecks::testDelPosition.
QString changeTypeText(Change change)
{
    switch (change) {
    case Change::Unchanged:
        return QStringLiteral("НЕ ИЗМЕНЕНА");
    case Change::Corrected:
        return QStringLiteral("ИСПРАВЛЕНА");
    case Change::Added:
        return QStringLiteral("ДОБАВЛЕНА");
    case Change::Deleted:
        return QStringLiteral("УДАЛЕНА");
    }
    return {};
}
}
