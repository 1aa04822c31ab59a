/*
 * Turns failures into Russian reasons: errno codes go through a fixed table, and a failed read is
 * explained by looking at the path afterwards.
 */
#include "FileErrorText.h"

#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>

QString FileErrorText::ofErrno(int errnum)
{
    switch (errnum) {
    case ENOSPC: return QStringLiteral("на диске нет места");
    case EDQUOT: return QStringLiteral("исчерпана дисковая квота пользователя");
    case EFBIG: return QStringLiteral("файл превысил наибольший размер, допустимый для этого диска или пользователя");
    case EROFS: return QStringLiteral("диск доступен только для чтения");
    // Related codes share one text: EACCES with EPERM, EMFILE with ENFILE, and EBUSY with ETXTBSY.
    case EACCES:
    case EPERM: return QStringLiteral("нет прав доступа к файлу или его папке");
    case ENOENT: return QStringLiteral("файл или папка не найдены");
    case ENOTDIR: return QStringLiteral("часть пути не является папкой");
    case EISDIR: return QStringLiteral("под этим именем находится папка, а не файл");
    case ENAMETOOLONG: return QStringLiteral("слишком длинное имя файла");
    case EIO: return QStringLiteral("ошибка ввода-вывода: диск не читается или не пишется");
    case EMFILE:
    case ENFILE: return QStringLiteral("открыто слишком много файлов");
    case EXDEV: return QStringLiteral("файлы находятся на разных дисках");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("файл занят другой программой");
    case ELOOP: return QStringLiteral("слишком много символьных ссылок в пути");
    // Any unlisted code keeps its number: 9999 gives "системная ошибка с кодом 9999".
    default: return QStringLiteral("системная ошибка с кодом %1").arg(errnum);
    }
}

QString FileErrorText::ofFailedRead(const QFileDevice &file)
{
    const QFileInfo info(file.fileName());
    // The checks go from missing to folder to unreadable, so a missing path never reports missing
    // rights. The path is examined now, not at the moment the open failed.
    if (!info.exists())
        return QStringLiteral("файл не найден");
    if (info.isDir())
        return QStringLiteral("указана папка, а не файл");
    if (!info.isReadable())
        return QStringLiteral("нет права на чтение файла");
    // Only a path that passes all three checks shows Qt's own error text, in parentheses.
    return QStringLiteral("файл не открывается (%1)").arg(file.errorString());
}
