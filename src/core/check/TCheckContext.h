#pragma once

#include "model/TCodeList.h"
#include "model/TPeriod.h"
#include "model/TReferenceData.h"

struct TTheList;

// What the checks of one subdivision need besides its tables: the reference data with the choice
// lists built from it, the list's reporting period and year, and the editor's switches.
struct TCheckContext
{
    explicit TCheckContext(const TReferenceData &reference);

    const TReferenceData &ref;
    // The editor's bounds of the reporting period (boundPeriod) and the list's year.
    TPeriod boundPeriod;
    int year = 0;
    // The list's type is ИСХОДНЫЙ.
    bool isOriginal = true;
    // Automatic actual head count is switched on (takes effect only with isOriginal).
    bool isAutoFact = false;
    // Data checking is switched on in the editor.
    bool checkBeforeSave = true;
    // The editor's list (organisation address and periods, the stored subdivisions' periods) and
    // the id of the subdivision being edited; without a list the checks that need it are skipped.
    const TTheList *org = nullptr;
    int subdivId = -1;

    // Choice lists of the classifiers, looked up without regard to case.
    TCodeList list12;
    TCodeList basisCodes;
    TCodeList changeTypes;
    TCodeList allUtClasses;

    bool autoCounting() const { return isAutoFact && isOriginal; }
};
