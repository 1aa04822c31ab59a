#pragma once

#include <QString>

// The folder that holds the program's settings, database and data files (with a trailing '/').
// Chosen once at start: --home DIR, else $TALVEN_HOME, else the executable's folder when it is a
// writable portable copy, else the user's data folder. An installed program (one whose shipped data
// lie beside its bin folder, as in /usr/bin and /usr/share/talven) always takes the user's data
// folder: even where the executable's folder is writable, as for root, it is no place for a database.
class ProgramDir
{
public:
    // homeOption: the --home value or empty. Also remembers executableDir, where an installed program
    // finds its shipped data. Creates the folder when needed; throws AppError.
    static void resolve(const QString &homeOption, const QString &executableDir);
    static void set(const QString &path);
    static const QString &path();

    // Copies the shipped data files the folder lacks; files already there are left alone, since a
    // user may have put a newer edition there. The user manual is the exception: it belongs to the
    // program, so a copy that differs from the shipped one is replaced and an updated program
    // brings its updated manual.
    static void installMissingDataFiles();
    // Deletes the files of the Temp folder (the folder itself stays; created if missing).
    static void emptyTempFolder();
    // Where the shipped data files are found: beside the executable's bin folder for an installed
    // program (found from the executable, so that an installation anywhere, a package unpacked into
    // any folder included, reads its own files), else the source tree of the build.
    static QString shippedDataDir();
    // The shipped data folder of a program installed with its executable in executableDir, or an
    // empty text when that executable is not part of an installation.
    static QString installedDataDir(const QString &executableDir);

    // The user manual (PDF) in the program folder, which "Помощь" opens.
    static QString manualFile();
    // The manual the program ships: the installed one, else the one the build made.
    static QString shippedManualFile();

private:
    static void installManual();

    static QString s_path;
    static QString s_executableDir;
};

// Shortcut for ProgramDir::path().
inline const QString &programDir()
{
    return ProgramDir::path();
}
