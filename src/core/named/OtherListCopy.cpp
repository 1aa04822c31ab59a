#include "OtherListCopy.h"

#include "db/ModelColumns.h"
#include "db/RowValues.h"
#include "db/SqlTransaction.h"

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
    return QStringLiteral("Загрузить записи о %1 работниках в %2 подразделение(-й)?").arg(employeeCount(plan)).arg(plan.size());
}

void OtherListCopy::copy(const std::vector<PlanEntry> &plan)
{
    SqlTransaction transaction(m_connection);
    for (const PlanEntry &entry : plan)
        for (const TEmployee &employee : entry.source->empl)
            insertEmployee(entry.targetSubdivId, employee);
    transaction.commit();
}

void OtherListCopy::insertEmployee(int subdivId, const TEmployee &employee)
{
    RowValues values;
    values.integer("subdiv_id", subdivId).integer("fired", employee.fired);
    DbColumns::employee().addAll(values, employee);
    const int emplId = values.insert(m_connection, DbColumns::employee().table());
    for (const TWorkPeriod &period : employee.workPeriod) {
        RowValues row;
        row.integer("empl_id", emplId);
        DbColumns::workPeriod().addAll(row, period);
        const int periodId = row.insert(m_connection, DbColumns::workPeriod().table());
        for (const QString &code : period.basis) {
            if (code.isEmpty())
                break;
            RowValues().integer("period_id", periodId).text("name", code).insert(m_connection, "PrivilegeBasis");
        }
    }
}
