#pragma once

#include "model/TTheList.h"

// Small stored lists for the whole-list check: general data that pass their check, a subdivision
// without problems and one with known problems (no name, a position without profession, an actual
// head count that does not match the named list).
TTheList generalDataOfTestList();
TListPosition testPosition(const QString &profession, const QString &fact);
TEmployee testEmployee(const QString &snils, const QString &surname, const QString &post);
TSubdivision cleanSubdivision();
TSubdivision faultySubdivision();
