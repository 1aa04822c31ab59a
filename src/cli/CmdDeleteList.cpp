#include "CliContext.h"

#include "db/ListDeletion.h"

// delete-list --list ID: deletes the list with everything that belongs to it, all or nothing.
int runDeleteList(CliContext &context)
{
    const int listId = context.storedList();
    ListDeletion(context.database()).deleteList(listId);
    context.out << "Перечень " << listId << " удалён\n";
    return CliOk;
}
