/*
 * Builds the Russian message shown when the desktop could not open the manual, a folder or a file,
 * with the path in the platform's native separators.
 */
#include "OpenFailure.h"

#include <QDir>

QString OpenFailure::message(Kind kind, const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (kind) {
    case Kind::Manual:
        return QStringLiteral("Не удалось открыть руководство пользователя: в системе не найдена программа для просмотра "
                              "файлов PDF.\nФайл руководства: %1")
            .arg(shown);
    case Kind::Folder:
        return QStringLiteral("Не удалось открыть папку: в системе не найдена программа для просмотра папок.\nПапка: %1")
            .arg(shown);
    case Kind::File:
        // Kind::File breaks out to the general file message after the switch.
        break;
    }
    return QStringLiteral("Не удалось открыть файл: в системе не найдена программа для его просмотра.\nФайл: %1").arg(shown);
}
