/*
 * Copies the named lists of one stored list's subdivisions into another's. Static helpers supply
 * the tree texts, the drop rule and the confirmation question, while load and copy work through
 * the shared SQLite connection.
 */
#include "OtherListCopy.h"

#include "db/EmployeeWriter.h"
#include "db/ListLoader.h"
#include "db/PrivilegeBasisWriter.h"
#include "db/SqlTransaction.h"
#include "db/WorkPeriodWriter.h"

QString OtherListCopy::rootText(const TTheList &list)
{
    return list.num + QLatin1Char(' ') + list.name;
}

QString OtherListCopy::subdivisionText(const TSubdivision &subdivision)
{
    QString text = subdivision.num + QLatin1Char(' ') + subdivision.name;
    if (!subdivision.sectName.isEmpty())
        text += QStringLiteral(", ") + subdivision.sectName;
    return text;
}

QString OtherListCopy::namedListText(int employees)
{
    return QString::number(employees) + QStringLiteral(" человек(а)");
}

bool OtherListCopy::canDrop(NodeKind dragged, bool draggedCarriesList, const DropPlace &target)
{
    return dragged == NodeKind::NamedList && draggedCarriesList && target.inTargetTree && target.kind == NodeKind::Subdivision
        && target.children <= 1;
}

int OtherListCopy::employeeCount(const std::vector<PlanEntry> &plan)
{
    int total = 0;
    // A source subdivision planned twice is counted twice.
    for (const PlanEntry &entry : plan)
        total += static_cast<int>(entry.source->empl.size());
    return total;
}

QString OtherListCopy::nothingToCopyMessage()
{
    return QStringLiteral("Нечего загружать!");
}

QString OtherListCopy::question(const std::vector<PlanEntry> &plan)
{
    // The first slot takes the employee total and the second the number of entries. For example,
    // entries of 3 and 4 employees ask about 7 employees in 2 subdivisions.
    return QStringLiteral("Загрузить записи о %1 работниках в %2 подразделение(-й)?").arg(employeeCount(plan)).arg(plan.size());
}

void OtherListCopy::load(int listId, TTheList &list, EmployeeOrder order, IProgress &progress)
{
    ListLoader(m_connection, order).loadOrgFromDB(listId, ListLoader::allSubdivisions, list, progress);
}

void OtherListCopy::copy(const std::vector<PlanEntry> &plan)
{
    // Commit comes only after every insert; if any insert throws, it is never reached.
    SqlTransaction transaction(m_connection);
    for (const PlanEntry &entry : plan)
        for (const TEmployee &employee : entry.source->empl)
            insertEmployee(entry.targetSubdivId, employee);
    transaction.commit();
}

void OtherListCopy::insertEmployee(int subdivId, const TEmployee &employee)
{
    WorkPeriodWriter periods(m_connection);
    PrivilegeBasisWriter bases(m_connection);
    // Each employee gets the new id returned by the insert. Its work periods are inserted under
    // that id, and each period's bases are stored against the id returned for that period.
    const int emplId = EmployeeWriter(m_connection).insert(subdivId, employee, EmployeeWriter::Fields::All);
    for (const TWorkPeriod &period : employee.workPeriod)
        bases.insertAll(BasisOwner::WorkPeriod, periods.insert(emplId, period, WorkPeriodWriter::Fields::All), period);
}
