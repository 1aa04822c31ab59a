// The professions text table reader: it either returns the entries or throws AppError.
#include "FuzzInputFile.h"

#include "app/AppError.h"
#include "db/ProfessionsTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        ProfessionsTable::read(writeFuzzInput(data, size, QStringLiteral("professions.tsv")));
    } catch (const AppError &) {
        // A refused file is the reader doing its job.
    }
    return 0;
}
