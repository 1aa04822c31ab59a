#pragma once

#include <QString>

// What the program says when the desktop could not open a document or folder for it (no PDF
// viewer or file manager installed): what failed, and the path, so that the user can open it
// another way.
namespace OpenFailure {
enum class Kind {
    Manual, // the user manual (PDF)
    Folder, // a folder the program wrote into
    File    // a file the program wrote
};
QString message(Kind kind, const QString &path);
}
