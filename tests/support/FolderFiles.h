#pragma once

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>

// Every file below the folder with its size and last change, sorted: two calls compare equal when
// nothing in the folder was written in between.
inline QStringList folderFiles(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        files << file.filePath() + QLatin1Char(' ') + QString::number(file.size()) + QLatin1Char(' ')
                + file.lastModified().toString(Qt::ISODateWithMs);
    }
    files.sort();
    return files;
}
