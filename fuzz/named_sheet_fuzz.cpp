// The spreadsheet readers of named lists: any bytes given as an Excel book, an OpenDocument table or
// delimited text either give rows that passed the row checks or are refused with a message; anything
// else stops the run as a crash. The file is named as what it looks like: a zip archive with an
// OpenDocument content entry as .ods, any other zip archive as .xlsx, the rest as .csv.
#include "FuzzInputFile.h"
#include "NamedRowCheck.h"

#include "named/SheetListReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString name = !bytes.startsWith("PK")            ? QStringLiteral("list.csv")
                       : bytes.contains("content.xml") ? QStringLiteral("list.ods")
                                                       : QStringLiteral("list.xlsx");
    const QString file = writeFuzzInput(data, size, name);
    int handed = 0;
    const NamedReadResult result = SheetListReader([&](TextListReader::Row &&row) {
                                       ++handed;
                                       requireCheckedLinedRow(row.data);
                                   }).read(file);
    requireEveryRowAccountedFor(handed, result);
    return 0;
}
