// The individual-records readers as the import runs them: each input is read as an ЕФС-1 file, as a
// file of the forms from 2017 and as a file up to 2016 (the reader is chosen by the name). Every
// row handed over must have passed the row checks: an insurance number, no control character, no
// field longer than its limit; anything else stops the run as a crash.
#include "FuzzInputFile.h"
#include "NamedRowCheck.h"

#include "named/IndividualRecordsFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const char *name : {"ПФР_000-000-000001_000001_ЕФС-1_fuzz.xml", "КЦВ_СЗВ-СТАЖ_fuzz.xml", "pack.XML"}) {
        const QString file = writeFuzzInput(data, size, QString::fromUtf8(name));
        const NamedReadResult result = IndividualRecordsFile::read(file, [](TEmplData &&row) { requireCheckedRow(row); });
        if (result.rowsRefused > result.rowsRead)
            std::abort();
    }
    return 0;
}
