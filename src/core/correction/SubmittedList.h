#pragma once

#include "model/TTheList.h"

// A submitted Перечень file read into memory (not into the database) to be compared with a stored
// list of the same organisation.
namespace SubmittedList {
// The file's list of current's organisation: of the same year and period when the file holds
// several, checked against the schemaFile. Throws AppError when the file cannot be read or holds no
// list of that organisation.
TTheList readFor(const QString &fileName, const TTheList &current, const QString &schemaFile);
}
