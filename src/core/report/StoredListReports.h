#pragma once

#include "RenderedReport.h"

#include <QStringList>

class IProgress;
class SqliteConnection;

// The four prints of a stored list: "list" (the Перечень), "nameList" (the named list),
// "include" (summary of the Перечень) and "nameListReport" (summary of the named list), each
// prepared with the orders of the program folder's settings and rendered with its template from
// that folder.
namespace StoredListReports {
const QStringList &names();
// Throws AppError for a list that is not stored, a missing or broken template, or a database error.
RenderedReport make(const QString &name, SqliteConnection &connection, int listId, IProgress &progress,
                    const QString &programFolder);
}
