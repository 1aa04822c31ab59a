#include "CliCommand.h"

#include "app/AppError.h"
#include "app/ProgramDir.h"
#include "db/ListDeletion.h"
#include "db/ListQueries.h"
#include "db/TListDBModule.h"

// delete-list --list ID: deletes the list with everything that belongs to it, all or nothing.
int runDeleteList(CliContext &context)
{
    const int listId = context.intOption(QStringLiteral("--list"));
    TListDBModule::openCurrent(programDir());
    SqliteConnection &db = TListDBModule::current().connection();
    if (!ListQueries(db).listExists(listId))
        throw AppError(QStringLiteral("Перечня с кодом %1 нет в базе данных").arg(listId));
    ListDeletion(db).deleteList(listId);
    context.out << "Перечень " << listId << " удалён\n";
    return CliOk;
}
