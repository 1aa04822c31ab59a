#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// What a database file looks like from outside once all its changes stand in the file itself:
// its identity (device, inode), size and the times of its last write and of its last change. A
// write into the file changes them, so a file whose state equals the one noted when a copy of it
// was taken holds what the copy holds, and need not be copied again.
//
// File times are as fine as the file system's clock tick (on some disks two seconds): a state
// noted within that much of the file's last change could also belong to a write that follows in
// the same tick. Such a state is never trusted (trustedAt).
class DatabaseFileState
{
public:
    // Writes what the write-ahead log holds into the file and reads the file's state; none when the
    // file is missing, cannot be opened, or the log still holds changes (another program keeps
    // them there).
    static std::optional<DatabaseFileState> settled(const QString &databaseFile);

    // The state as one line of text, and back; fromText gives none for anything else.
    QString toText() const;
    static std::optional<DatabaseFileState> fromText(const QString &text);

    // True when the file's last change lies far enough before `now` for this state to tell it.
    bool trustedAt(const QDateTime &now) const;

    bool operator==(const DatabaseFileState &other) const = default;

private:
    qint64 m_device = 0;
    qint64 m_inode = 0;
    qint64 m_size = 0;
    qint64 m_modifiedNs = 0;
    qint64 m_changedNs = 0;
};
