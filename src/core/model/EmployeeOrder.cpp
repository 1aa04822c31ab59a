/*
 * Maps the list-order setting to EmployeeOrder: only "num", after trimming and compared with case,
 * selects ByNumber.
 */
#include "EmployeeOrder.h"

#include "app/ProgramSettings.h"

EmployeeOrder employeeOrderOf(const ProgramSettings &settings)
{
    return settings.getParamOrderListName().trimmed() == QStringLiteral("num") ? EmployeeOrder::ByNumber
                                                                               : EmployeeOrder::ByName;
}
