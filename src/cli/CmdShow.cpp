#include "CliContext.h"

#include "app/AppError.h"
#include "app/IProgress.h"
#include "db/ListLoader.h"
#include "db/ListQueries.h"
#include "exchange/ListJsonWriter.h"

// show --list ID [--subdiv ID]: the list as the program loads it, as JSON with every field of every
// object in loading order.
int runShow(CliContext &context)
{
    const int listId = context.storedList();
    const int subdivId = context.number(QStringLiteral("subdiv"), ListLoader::allSubdivisions);
    SqliteConnection &db = context.database();
    if (subdivId != ListLoader::allSubdivisions && !ListQueries(db).subdivisionOfList(listId, subdivId))
        throw AppError(QStringLiteral("В Перечне %1 нет подразделения с кодом %2").arg(listId).arg(subdivId));
    TTheList list;
    NullProgress progress;
    ListLoader(db, employeeOrderOf(context.settings())).loadOrgFromDB(listId, subdivId, list, progress);
    ListJsonWriter(context.out).write(list);
    return CliOk;
}
