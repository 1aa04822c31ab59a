#include "ListComparison.h"

#include "editor/TEditorTable.h"
#include "editor/TableColumns.h"
#include "session/TableRowMapping.h"

#include <algorithm>

namespace ListComparison {

namespace {
bool sameSubdivision(const TSubdivision &a, const TSubdivision &b)
{
    return a.num == b.num && a.name == b.name && a.sectName == b.sectName;
}

bool samePosition(const TListPosition &a, const TListPosition &b)
{
    return a.proff == b.proff && a.list12 == b.list12 && a.period.fBeg == b.period.fBeg;
}

// The differing cells of two rows of one table, under the captions of the header row.
void compareCells(const TEditorTable &table, int before, int after, const std::vector<int> &columns,
                  const QString &prefix, std::vector<FieldChange> &fields)
{
    for (const int column : columns) {
        if (table.cell(before, column) != table.cell(after, column))
            fields.push_back({prefix + table.cell(0, column), table.cell(before, column), table.cell(after, column)});
    }
}

std::vector<int> columnRange(int first, int last)
{
    std::vector<int> columns;
    for (int column = first; column <= last; ++column)
        columns.push_back(column);
    return columns;
}

std::vector<FieldChange> positionFields(const TListPosition &before, const TListPosition &after)
{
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
    return fired != 0 ? QStringLiteral("да") : QStringLiteral("нет");
}

QString periodBounds(const TWorkPeriod &period)
{
    return period.period.fBeg + QStringLiteral(" - ") + period.period.fEnd;
}

void compareWorkPeriods(const TEmployee &before, const TEmployee &after, std::vector<FieldChange> &fields)
{
    const size_t count = std::max(before.workPeriod.size(), after.workPeriod.size());
    for (size_t i = 0; i < count; ++i) {
        const QString prefix = QStringLiteral("Период работы %1: ").arg(i + 1);
        if (i >= before.workPeriod.size() || i >= after.workPeriod.size()) {
            const bool added = i >= before.workPeriod.size();
            const QString bounds = periodBounds(added ? after.workPeriod[i] : before.workPeriod[i]);
            fields.push_back({prefix.chopped(2), added ? QString() : bounds, added ? bounds : QString()});
            continue;
        }
        TEditorTable table = TEditorTable::nameList();
        TableRowMapping::periodToRow(before.workPeriod[i], table, 1);
        TableRowMapping::periodToRow(after.workPeriod[i], table, table.appendRow());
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
    std::vector<int> columns = columnRange(NameCol::Surname, NameCol::BirthDate);
    columns.push_back(NameCol::Address);
    compareCells(table, 1, 2, columns, QString(), fields);
    if (before.fired != after.fired)
        fields.push_back({table.cell(0, NameCol::Fired), firedText(before.fired), firedText(after.fired)});
    compareWorkPeriods(before, after, fields);
    return fields;
}

Change changeOf(const std::vector<FieldChange> &fields)
{
    return fields.empty() ? Change::Unchanged : Change::Corrected;
}

// Marks, per subdivision of the submitted list, which of its rows were matched.
using Matched = std::vector<std::vector<bool>>;

void comparePositions(const TTheList &submitted, const TTheList &current, Result &result)
{
    Matched matched;
    for (const TSubdivision &subdivision : submitted.subdiv)
        matched.emplace_back(subdivision.pos.size(), false);
    for (size_t ci = 0; ci < current.subdiv.size(); ++ci) {
        const TSubdivision &subdivision = current.subdiv[ci];
        for (size_t pi = 0; pi < subdivision.pos.size(); ++pi) {
            PositionChange change{Change::Added, subdivision.getName(), subdivision.pos[pi], {}, int(ci), int(pi)};
            for (size_t si = 0; si < submitted.subdiv.size() && change.submittedSubdivision == -1; ++si) {
                if (!sameSubdivision(submitted.subdiv[si], subdivision))
                    continue;
                const std::vector<TListPosition> &before = submitted.subdiv[si].pos;
                for (size_t sp = 0; sp < before.size(); ++sp) {
                    if (matched[si][sp] || !samePosition(before[sp], subdivision.pos[pi]))
                        continue;
                    matched[si][sp] = true;
                    change.fields = positionFields(before[sp], subdivision.pos[pi]);
                    change.change = changeOf(change.fields);
                    change.submittedSubdivision = int(si);
                    change.submittedPosition = int(sp);
                    break;
                }
            }
            result.positions.push_back(std::move(change));
        }
    }
    for (size_t si = 0; si < submitted.subdiv.size(); ++si) {
        for (size_t sp = 0; sp < matched[si].size(); ++sp) {
            if (!matched[si][sp])
                result.positions.push_back({Change::Deleted, submitted.subdiv[si].getName(), submitted.subdiv[si].pos[sp],
                                            {}, -1, -1, int(si), int(sp)});
        }
    }
}

void compareEmployees(const TTheList &submitted, const TTheList &current, Result &result)
{
    Matched matched;
    for (const TSubdivision &subdivision : submitted.subdiv)
        matched.emplace_back(subdivision.empl.size(), false);
    for (const TSubdivision &subdivision : current.subdiv) {
        for (const TEmployee &employee : subdivision.empl) {
            EmployeeChange change{Change::Added, subdivision.getName(), employee, {}};
            bool found = false;
            for (size_t si = 0; si < submitted.subdiv.size() && !found; ++si) {
                if (!sameSubdivision(submitted.subdiv[si], subdivision))
                    continue;
                const std::vector<TEmployee> &before = submitted.subdiv[si].empl;
                for (size_t se = 0; se < before.size() && !found; ++se) {
                    if (matched[si][se] || before[se].num != employee.num)
                        continue;
                    found = matched[si][se] = true;
                    change.fields = employeeFields(before[se], employee);
                    change.change = changeOf(change.fields);
                }
            }
            result.employees.push_back(std::move(change));
        }
    }
    for (size_t si = 0; si < submitted.subdiv.size(); ++si) {
        for (size_t se = 0; se < matched[si].size(); ++se) {
            if (!matched[si][se])
                result.employees.push_back({Change::Deleted, submitted.subdiv[si].getName(), submitted.subdiv[si].empl[se], {}});
        }
    }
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
    comparePositions(submitted, current, result);
    compareEmployees(submitted, current, result);
    return result;
}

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
