#pragma once

#include <QString>

// The folder that holds the program's settings, database and data files (with a trailing '/').
// Chosen once at start: --home DIR, else $TALVEN_HOME, else the executable's folder when it is
// writable (a portable copy), else the user's data folder.
class ProgramDir
{
public:
    // homeOption: the --home value or empty. Creates the folder when needed; throws AppError.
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
    // Where the shipped data files are found: the source tree for a build, else the install prefix.
    static QString shippedDataDir();

    // The user manual (PDF) in the program folder, which "Помощь" opens.
    static QString manualFile();
    // The manual the program ships: the one the build made, else the installed one.
    static QString shippedManualFile();

private:
    static void installManual();

    static QString s_path;
};

// Shortcut for ProgramDir::path().
inline const QString &programDir()
{
    return ProgramDir::path();
}
