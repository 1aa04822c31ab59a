#pragma once

class ProgramSettings;

// How a loaded list orders each subdivision's employees: by surname, name and patronymic, or by
// insurance number.
enum class EmployeeOrder { ByName,
                           ByNumber };

// The order the settings choose: sortSubNameListBy "num" for the insurance number, anything else
// for the name.
EmployeeOrder employeeOrderOf(const ProgramSettings &settings);
