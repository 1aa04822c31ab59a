#pragma once

#include "app/PlainText.h"
#include "named/TEmplData.h"
#include "named/RowIntake.h"

#include <cstdlib>

// What every named-list reader promises of a row it hands on: an insurance number, no control
// characters and no cell longer than the row check allows. A broken promise stops the run as a crash.
inline void requireCheckedRow(const TEmplData &row)
{
    if (row.InsNum.isEmpty())
        std::abort();
    for (int column = 0; column < TEmplData::columnCount; ++column)
        if (PlainText::hasControl(row.cell(column)) || row.cell(column).size() > RowIntake::limit(column))
            std::abort();
}
