/*
 * Maps each risky command to the short tag used in the safety copy's file name and to the
 * command's name as shown to the user, each by one switch over the enumerators.
 */
#include "RiskyChange.h"

QString RiskyChanges::tag(RiskyChange change)
{
    switch (change) {
    case RiskyChange::ListDeletion: return QStringLiteral("delete-list");
    case RiskyChange::SubdivisionDeletion: return QStringLiteral("delete-subdivision");
    case RiskyChange::NamedListLoad: return QStringLiteral("load-named-list");
    case RiskyChange::CarryOver: return QStringLiteral("new-period");
    case RiskyChange::SubdivisionImport: return QStringLiteral("import-xml");
    }
    // Reached only for a value outside the enumerators; such a copy gets the generic tag.
    return QStringLiteral("change");
}

QString RiskyChanges::command(RiskyChange change)
{
    switch (change) {
    case RiskyChange::ListDeletion: return QStringLiteral("Удалить Перечень");
    case RiskyChange::SubdivisionDeletion: return QStringLiteral("Удалить подразделение");
    case RiskyChange::NamedListLoad: return QStringLiteral("Загрузить поименный список");
    case RiskyChange::CarryOver: return QStringLiteral("Новый Перечень для нового отчетного периода");
    case RiskyChange::SubdivisionImport: return QStringLiteral("Загрузить Перечень из файла xml");
    }
    // An empty name for a value outside the enumerators.
    return {};
}
