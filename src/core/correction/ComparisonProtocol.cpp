/*
 * Turns a ListComparison::Result into lines of text. The title comes first, then a count of each
 * kind of position change and every position with its changed fields indented beneath it. After
 * that come the employee counts and only those employees that were added, removed or changed. The
 * helpers in the anonymous namespace format a single item each, and lines() puts them in order.
 */
#include "ComparisonProtocol.h"

#include <algorithm>

namespace ComparisonProtocol {

namespace {
using ListComparison::Change;

// These are the masculine forms for employees. Positions use the feminine forms from
// ListComparison::changeTypeText. A value outside the enum gives an empty string.
QString employeeChangeText(Change change)
{
    switch (change) {
    case Change::Unchanged:
        return QStringLiteral("НЕ ИЗМЕНЕН");
    case Change::Corrected:
        return QStringLiteral("ИЗМЕНЕН");
    case Change::Added:
        return QStringLiteral("ДОБАВЛЕН");
    case Change::Deleted:
        return QStringLiteral("УДАЛЕН");
    }
    return {};
}

QString shown(const QString &value)
{
    // An empty value prints as "(пусто)", and any other value is put in guillemets. This keeps an
    // empty value apart from one made of spaces.
    return value.isEmpty() ? QStringLiteral("(пусто)") : QStringLiteral("«%1»").arg(value);
}

void addFields(const std::vector<ListComparison::FieldChange> &fields, QStringList &lines)
{
    for (const ListComparison::FieldChange &field : fields)
        lines << QStringLiteral("      %1: %2 -> %3").arg(field.field, shown(field.before), shown(field.after));
}

QString positionText(const ListComparison::PositionChange &change)
{
    const TListPosition &position = change.position;
    return QStringLiteral("%1: %2 / %3, %4, с %5")
        .arg(ListComparison::changeTypeText(change.change), change.subdivision, position.proff, shown(position.list12),
             shown(position.period.fBeg));
}

QString employeeText(const ListComparison::EmployeeChange &change)
{
    const TEmployee &employee = change.employee;
    return QStringLiteral("%1: %2 / %3 %4 %5 %6")
        .arg(employeeChangeText(change.change), change.subdivision, employee.num, employee.fam, employee.nam, employee.ot);
}

int employeeCount(const ListComparison::Result &result, Change change)
{
    // Employees are counted here from result.employees, while positions use Result::positionCount.
    return int(std::count_if(result.employees.begin(), result.employees.end(),
                             [change](const ListComparison::EmployeeChange &employee) { return employee.change == change; }));
}
}

QStringList lines(const QString &title, const ListComparison::Result &result)
{
    QStringList lines{title};
    lines << QStringLiteral("Позиции: не изменены %1, исправлены %2, добавлены %3, удалены %4")
                 .arg(result.positionCount(Change::Unchanged))
                 .arg(result.positionCount(Change::Corrected))
                 .arg(result.positionCount(Change::Added))
                 .arg(result.positionCount(Change::Deleted));
    // Every position is listed, unchanged ones too. Their field list is empty, so no lines appear
    // under them.
    for (const ListComparison::PositionChange &change : result.positions) {
        lines << QStringLiteral("  ") + positionText(change);
        addFields(change.fields, lines);
    }
    lines << QStringLiteral("Работники: не изменены %1, изменены %2, добавлены %3, удалены %4")
                 .arg(employeeCount(result, Change::Unchanged))
                 .arg(employeeCount(result, Change::Corrected))
                 .arg(employeeCount(result, Change::Added))
                 .arg(employeeCount(result, Change::Deleted));
    for (const ListComparison::EmployeeChange &change : result.employees) {
        // Unchanged employees are left out of the listing but are still counted in the summary
        // line above.
        if (change.change == Change::Unchanged)
            continue;
        lines << QStringLiteral("  ") + employeeText(change);
        addFields(change.fields, lines);
    }
    return lines;
}
}
