#pragma once

#include "NamedReadResult.h"
#include "TEmplData.h"

// An individual-records file of any generation, its reader chosen by the file's name: characters 27
// to 31 "ЕФС-1" for the unified form, a name beginning with "КЦВ" for the forms from 2017, a name
// ending in "XML" for the files up to 2016. Any other file is of the older line form, whose layout
// the program does not know: it gives no rows.
namespace IndividualRecordsFile {
enum class Reader { Efs1, From2017, Before2017, LineForm };

Reader readerFor(const QString &fileName);
NamedReadResult read(const QString &fileName, const TEmplDataSink &sink);
}
