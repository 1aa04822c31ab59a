#pragma once

#include "TCodeList.h"

// The fixed groups of privilege basis codes that decide which cells of a work period are required
// or forbidden (worked time, rate, hours, the стаж basis ПОЛЕ). The validator, the XML writer, the
// named-list import and the reports read them from here.
struct BasisCodeLists
{
    TCodeList forcedFactTime;  // worked time counted in hours and minutes
    TCodeList forcedFactHours; // worked time counted in hours (jumps)
    TCodeList forcedFact;      // forcedFactTime followed by forcedFactHours
    TCodeList forcedNoRate;    // bases under which no rate is given; includes the empty text
    TCodeList forcedDoRate;    // bases that require a rate
    TCodeList forcedNotFact;   // bases that need no worked time
    TCodeList forcedNoField;   // bases that exclude the стаж basis ПОЛЕ
    TCodeList TeacherBases;
    TCodeList OrdinaryTeacherBases;

    static const BasisCodeLists &get();

private:
    BasisCodeLists();
};
