/*
 * Tells why a path cannot be read as an input file: it is missing, it is a folder, or it is not a
 * regular file. The text is empty otherwise.
 */
#include "InputFile.h"

#include <QFileInfo>

namespace InputFile {
QString problem(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return QStringLiteral("Файл %1 не найден.").arg(fileName);
    if (info.isDir())
        return QStringLiteral("%1 - это папка, а не файл.").arg(fileName);
    if (!info.isFile())
        return QStringLiteral("%1 не является обычным файлом (это устройство или канал); читаются только обычные файлы.")
            .arg(fileName);
    return {};
}
}
