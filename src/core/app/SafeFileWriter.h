#pragma once

#include <QIODevice>
#include <QString>

// Writes a file so that it is either written whole or not at all: the bytes go to a hidden
// temporary file beside the target (".<name>.XXXXXX"), every write is checked, and commit() makes
// the file durable and renames it over the target. The rename replaces whatever stands at the
// target's name, a symbolic link included, instead of writing through it: a link never makes the
// program write outside the folder, and a dangling one never creates its target. Until commit()
// succeeds the old file stays as it was; a writer destroyed before that removes its temporary file.
//
// A program killed while writing leaves its temporary file behind; each new writer removes such
// leftovers of the folder (matching leftoverPattern, by default those of the same target name)
// once no live writer holds them: a writer holds a lock on its temporary file until it is done.
class SafeFileWriter : public QIODevice
{
public:
    explicit SafeFileWriter(const QString &target, const QString &leftoverPattern = QString());
    ~SafeFileWriter() override;

    // Creates the temporary file; false with failure() when it cannot be created.
    bool open();
    // Writes the rest to the disk and puts the file in the target's place; false with failure()
    // when any write before, the sync, the close or the rename failed. The old file then stays.
    bool commit();
    // Why the file could not be written, in Russian; empty while nothing failed.
    QString failure() const { return m_failure; }

    QString target() const { return m_target; }
    // The temporary file being written, for a check of what was written before commit().
    QString temporaryFile() const { return m_temporary; }
    bool isSequential() const override { return true; }

    // The names of the temporary files of targets whose names match namePattern (a wildcard).
    static QString leftoversOf(const QString &namePattern);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    using QIODevice::open;

    void removeLeftovers() const;
    void finishWriting();
    void fail(int errnum, const QString &doing);
    void discard();

    QString m_target;
    QString m_leftoverPattern;
    QString m_temporary;
    int m_fd = -1;
    int m_lockFd = -1;
    QString m_failure;
};
