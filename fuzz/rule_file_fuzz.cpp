// The rule file reader over arbitrary bytes: it either fills the rules or throws AppError.
#include "app/AppError.h"
#include "model/TReferenceData.h"
#include "reference/RuleFileReader.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    TReferenceData rules;
    try {
        RuleFileReader::parse(content, QStringLiteral("fuzz.xml"), rules);
    } catch (const AppError &) {
        // A refused file is the reader doing its job.
    }
    return 0;
}
