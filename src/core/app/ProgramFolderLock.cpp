#include "ProgramFolderLock.h"

#include <QDir>

ProgramFolderLock::ProgramFolderLock(const QString &folder)
    : m_folder(QDir::toNativeSeparators(QDir::cleanPath(folder))),
      m_file(QDir(folder).filePath(QStringLiteral("talven.lock")))
{
    // Held for a whole working day: never judged stale by its age, only when its process is gone.
    m_file.setStaleLockTime(0);
}

bool ProgramFolderLock::tryLock()
{
    return m_file.tryLock(0);
}

QString ProgramFolderLock::inUseQuestion(const QString &folder)
{
    return QStringLiteral("Папка программы %1 уже используется другой запущенной копией программы.\n"
                          "Две копии не могут изменять одну папку: изменения, сделанные в одной, "
                          "могли бы пропасть из-за другой.\n"
                          "Эту копию можно открыть только для просмотра: смотреть и печатать Перечни, искать работников, "
                          "ничего не изменяя. Изменять данные можно в уже открытой копии.")
        .arg(folder);
}
