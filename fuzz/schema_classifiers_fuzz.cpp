// The classifiers read from the schema file, as the start-up reads them: the schema's simple types,
// then the main window's and the subdivision editor's classifier lists filled from them.
#include "app/AppError.h"
#include "model/TReferenceData.h"
#include "reference/ClassifierReader.h"
#include "reference/SchemaClassifiers.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    try {
        const SchemaClassifiers schema = SchemaClassifiers::parse(content, QStringLiteral("fuzz.xsd"));
        TReferenceData classifiers;
        ClassifierReader::readMain(schema, classifiers, {});
        ClassifierReader::readEditor(schema, classifiers, {});
    } catch (const AppError &) {
        // A refused file is the reader doing its job.
    }
    return 0;
}
