/*
 * Tests a folder by creating a temporary file in it, writing three bytes and reading them back.
 */
#include "WritableFolder.h"

#include <QDir>
#include <QTemporaryFile>

bool WritableFolder::check(const QString &folder)
{
    if (folder.isEmpty() || !QDir(folder).exists())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("chk-XXXXXX.tmp")));
    if (!probe.open())
        return false;
    const QByteArray bytes("chk");
    // The bytes are flushed and read back, so a folder that allows creation but fails on write or
    // read counts as not writable.
    if (probe.write(bytes) != bytes.size() || !probe.flush() || !probe.seek(0))
        return false;
    return probe.read(bytes.size()) == bytes;
}
