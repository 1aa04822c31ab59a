#pragma once

#include "PerechXmlReader.h"

#include <vector>

// The Перечень elements of a file read into memory, as the lists they are (every object unstored,
// id -1). The file is checked against the document schema as it is read, so that a file we would
// refuse to import gives no list either.
namespace PerechFileLists {
// Throws AppError naming the file and why it cannot be read (missing, not a Перечень file, not of
// the format, holding no Перечень). schemaFile: the document schema the file is checked against.
std::vector<TTheList> read(const QString &fileName, PerechXmlReader::Content content, const QString &schemaFile);
}
