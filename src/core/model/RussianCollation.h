#pragma once

#include <QString>
#include <QStringList>

// The order our users expect of names and codes: letters without regard to case, Ё beside Е,
// Latin before Cyrillic. Used by the database's ORDER BY and by every in-memory sort of texts.
namespace RussianCollation {
// <0, 0, >0 as a before, equal to, after b (equal means equal but for case).
int compare(const QString &a, const QString &b);
inline bool less(const QString &a, const QString &b) { return compare(a, b) < 0; }
// Whether one of the names equals the name in this sense.
bool contains(const QStringList &names, const QString &name);
}
