#include "SqliteError.h"

#include <sqlite3.h>

AppError sqliteError(sqlite3 *db, const QString &context)
{
    const QString detail = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("нет соединения");
    return AppError(context + QStringLiteral(": ") + detail);
}
