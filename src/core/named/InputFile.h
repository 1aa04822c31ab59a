#pragma once

#include <QString>

// Whether a named-list file can be read at all: only a regular file is opened, so that a folder,
// a device or a pipe (which would never end) is refused before a reader waits on it.
namespace InputFile {
// Why the file cannot be read; empty when it is a regular file.
QString problem(const QString &fileName);
}
