#pragma once

#include <QLockFile>
#include <QString>

// Tells a second copy of the program that the program folder is already in use: every copy holds
// this lock for its whole run, so that two copies never change the same database and settings.
// The lock is a file in the folder naming the holding process; a lock left by a copy that crashed
// is taken over, since its process no longer runs.
class ProgramFolderLock
{
public:
    // folder: the program folder (with or without the trailing separator).
    explicit ProgramFolderLock(const QString &folder);

    // Takes the lock; false when another running copy holds it.
    bool tryLock();
    // The folder the lock guards, as the messages name it.
    const QString &folder() const { return m_folder; }

    // What the second copy asks: open view-only (FolderAccess::ViewOnly) or end.
    static QString inUseQuestion(const QString &folder);

private:
    QString m_folder;
    QLockFile m_file;
};
