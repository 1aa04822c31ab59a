// The text-file reader of named lists: any bytes (any encoding, line ends, NUL bytes, quoting) either
// give rows that passed the row checks or are refused with a message; anything else stops the run as
// a crash.
#include "FuzzInputFile.h"
#include "NamedRowCheck.h"

#include "named/TextListReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString file = writeFuzzInput(data, size, QStringLiteral("list.txt"));
    int handed = 0;
    const NamedReadResult result = TextListReader([&](TextListReader::Row &&row) {
                                       ++handed;
                                       requireCheckedLinedRow(row.data);
                                   }).read(file);
    requireEveryRowAccountedFor(handed, result);
    return 0;
}
