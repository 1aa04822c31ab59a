#pragma once

#include <QString>

// A command that removes stored data or changes it in bulk. The program's database keeps a copy
// of itself before each one (TListDBModule), so that what the command took away can be had back.
enum class RiskyChange { ListDeletion, SubdivisionDeletion, NamedListLoad, CarryOver, SubdivisionImport };

namespace RiskyChanges {
// The part of the copy's file name that tells which command it was kept before ("delete-list").
QString tag(RiskyChange change);
// The command as the user knows it ("Удалить Перечень").
QString command(RiskyChange change);
}
