#pragma once

#include <QString>

struct TTheList;

// The name a Перечень file is saved under: PERECH-Y-<year>-P-<period>-ORG-<registration number>.XML.
namespace PerechFileName {
// The period is 3, 6 or 9, or 0 for a whole year or an unchosen period. The registration number
// becomes part of the name, so one that is not ddd-ddd-dddddd is refused (AppError): it could
// otherwise name a file outside the chosen folder.
QString forList(const TTheList &list);
// The question asked before the list's file would replace a file of the same name in the folder;
// empty when the folder holds none. Throws as forList.
QString replaceQuestion(const QString &folder, const TTheList &list);
// A wildcard that matches the name of any list's file.
QString anyList();
// The period as the file tells it: a whole year (12) and an unchosen period (-1) are 0.
int periodCode(int period);
}
