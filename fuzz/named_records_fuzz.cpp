// The individual-records readers as the import runs them: each input is read as an ЕФС-1 file, as a
// file of the forms from 2017 and as a file up to 2016 (the reader is chosen by the name). Every
// row handed over must have passed the row checks: an insurance number, no control character, no
// field longer than its limit; anything else stops the run as a crash.
#include "FuzzInputFile.h"

#include "app/PlainText.h"
#include "named/IndividualRecordsFile.h"
#include "named/RowIntake.h"

#include <cstdlib>

namespace {
void checkRow(const TEmplData &row)
{
    if (row.InsNum.isEmpty())
        std::abort();
    for (int column = 0; column < TEmplData::columnCount; ++column)
        if (PlainText::hasControl(row.cell(column)) || row.cell(column).size() > RowIntake::limit(column))
            std::abort();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const char *name : {"ПФР_000-000-000001_000001_ЕФС-1_fuzz.xml", "КЦВ_СЗВ-СТАЖ_fuzz.xml", "pack.XML"}) {
        const QString file = writeFuzzInput(data, size, QString::fromUtf8(name));
        const NamedReadResult result = IndividualRecordsFile::read(file, [](TEmplData &&row) { checkRow(row); });
        if (result.rowsRefused > result.rowsRead)
            std::abort();
    }
    return 0;
}
