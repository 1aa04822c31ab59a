#pragma once

#include <QStringList>

// A cell of UT (working conditions) classes holds them separated by ";", as "В3.1; В3.2".
namespace UtClassList {
// Every part between the ";", trimmed; empty parts kept (a check names them).
QStringList parts(const QString &cell);
// The classes named: the parts that are not empty, in their order.
QStringList classes(const QString &cell);
}
