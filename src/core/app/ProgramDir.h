#pragma once

#include <QString>

// Where the program folder - the folder that holds the program's settings, database and data files -
// is, and what it is given at start. The folder is chosen once at start and then handed to whatever
// works in it; nothing reads it from here. Chosen: --home DIR, else $TALVEN_HOME, else the executable's folder when it is a
// writable portable copy, else the user's data folder. An installed program (one whose shipped data
// lie beside its bin folder, as in /usr/bin and /usr/share/talven) always takes the user's data
// folder: even where the executable's folder is writable, as for root, it is no place for a database.
class ProgramDir
{
public:
    // The program folder (folderPath form). homeOption: the --home value or empty. Also remembers
    // executableDir, where an installed program finds its shipped data. Creates the folder when
    // needed; throws AppError.
    static QString resolve(const QString &homeOption, const QString &executableDir);
    // A folder's path as the program uses it: absolute, clean, with the trailing '/'.
    static QString folderPath(const QString &path);

    // Copies the shipped data files the folder lacks; files already there are left alone, since a
    // user may have put a newer edition there. The user manual is the exception: it belongs to the
    // program, so a copy that differs from the shipped one is replaced and an updated program
    // brings its updated manual.
    static void installMissingDataFiles(const QString &folder);
    // Deletes the files of the folder's Temp folder (the folder itself stays; created if missing).
    static void emptyTempFolder(const QString &folder);
    // Where the shipped data files are found: beside the executable's bin folder for an installed
    // program (found from the executable, so that an installation anywhere, a package unpacked into
    // any folder included, reads its own files), else the source tree of the build.
    static QString shippedDataDir();
    // The shipped data folder of a program installed with its executable in executableDir, or an
    // empty text when that executable is not part of an installation.
    static QString installedDataDir(const QString &executableDir);

    // The user manual (PDF) in the program folder, which "Помощь" opens.
    static QString manualFile(const QString &folder);
    // The manual the program ships: the installed one, else the one the build made.
    static QString shippedManualFile();

private:
    static void installManual(const QString &folder);

    static QString s_executableDir;
};
