/*
 * Gives each test a program folder inside a QTemporaryDir, with files read and written relative to
 * path().
 */
#include "TestHome.h"

#include "app/ProgramDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// m_dir is declared before m_path, so it already exists when its path is taken here.
TestHome::TestHome() : m_path(ProgramDir::folderPath(m_dir.path())) {}

const QString &TestHome::path() const
{
    return m_path;
}

QString TestHome::writeFile(const QString &relative, const QByteArray &content) const
{
    const QString fileName = path() + relative;
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return fileName;
}

QByteArray TestHome::readFile(const QString &relative) const
{
    QFile file(path() + relative);
    // A file that cannot be opened reads as an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
