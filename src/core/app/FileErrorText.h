#pragma once

#include <QString>

class QFileDevice;

// Why a file could not be read or written, in the user's language. The operating system's own
// words (English) are left out: what it says is told here in Russian, and an unusual failure keeps
// its code so that it can be looked up.
namespace FileErrorText {
// The reason for an errno value, e.g. "на диске нет места".
QString ofErrno(int errnum);
// The reason a file could not be opened for reading, found by looking at the path itself: it is
// missing, is a folder, cannot be read. Falls back to Qt's error of the file.
QString ofFailedRead(const QFileDevice &file);
}
