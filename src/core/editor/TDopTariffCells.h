#pragma once

#include "TEditorTable.h"

struct TReferenceData;
class TPeriod;

// The additional-tariff column of either table, set by the system from the rule model: the
// classifier's tariff code (in practice "ДТ") where the rules require it, with "*" appended when
// the system had to put it there; "*" alone where a tariff was given that is not required.
namespace TDopTariffCells {
// After a basis or the list code of one row changed.
void updateRow(TEditorTable &table, int row, const TReferenceData &reference, const TPeriod &reporting);
// Every data row, before checking and saving.
void updateAll(TEditorTable &table, const TReferenceData &reference, const TPeriod &reporting);
}
