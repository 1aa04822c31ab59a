#pragma once

#include <QString>

// Copies a database file with SQLite's online backup, so the copy is consistent even while another
// connection writes and includes what still sits in the write-ahead log. The copy is made under a
// temporary name and then renamed over the target: the target is never left half-written.
// Throws AppError.
void copyDatabaseFile(const QString &from, const QString &to);

// True when the file starts with SQLite's header (a database of this program's engine).
bool isSqliteFile(const QString &fileName);
