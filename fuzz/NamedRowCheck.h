#pragma once

#include "app/PlainText.h"
#include "named/TEmplData.h"
#include "named/NamedReadResult.h"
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

// The same for a reader that tells each row's line (text and spreadsheet files).
inline void requireCheckedLinedRow(const TEmplData &row)
{
    requireCheckedRow(row);
    if (row.line <= 0)
        std::abort();
}

// Every row read was either handed on or refused, and a failed read says why.
inline void requireEveryRowAccountedFor(int handed, const NamedReadResult &result)
{
    if (handed != result.rowsRead - result.rowsRefused || (!result.ok() && result.message.isEmpty()))
        std::abort();
}
