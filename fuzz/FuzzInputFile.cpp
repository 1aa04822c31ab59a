#include "FuzzInputFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

QString writeFuzzInput(const uint8_t *data, size_t size, const QString &fileName)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(fileName);
    QFile file(path);
    // Without the scratch file nothing is being tested: stop loudly instead of passing every input.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
        std::abort();
    return path;
}
