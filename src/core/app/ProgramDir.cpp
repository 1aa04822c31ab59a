#include "ProgramDir.h"

#include "AppError.h"
#include "BuildInfo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

QString ProgramDir::s_path;

namespace {
QString withSeparator(const QString &path)
{
    QString p = QDir::cleanPath(QDir(path).absolutePath());
    return p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/');
}

bool isWritableDir(const QString &dir)
{
    QTemporaryFile probe(dir + QStringLiteral("/.talven-write-test-XXXXXX"));
    return probe.open();
}
}

void ProgramDir::resolve(const QString &homeOption, const QString &executableDir)
{
    QString chosen = homeOption;
    if (chosen.isEmpty())
        chosen = qEnvironmentVariable("TALVEN_HOME");
    if (chosen.isEmpty())
        chosen = isWritableDir(executableDir)
            ? executableDir
            : QDir::homePath() + QStringLiteral("/.local/share/talven");
    if (!QDir().mkpath(chosen))
        throw AppError(QStringLiteral("Не удалось создать папку программы %1").arg(chosen));
    set(chosen);
}

void ProgramDir::set(const QString &path)
{
    s_path = withSeparator(path);
}

const QString &ProgramDir::path()
{
    return s_path;
}

QString ProgramDir::shippedDataDir()
{
    const QString source = QStringLiteral(TALVEN_SOURCE_DATA_DIR);
    if (QFileInfo(source).isDir())
        return source;
    return QStringLiteral(TALVEN_INSTALL_DATA_DIR);
}

void ProgramDir::installMissingDataFiles()
{
    const QDir from(shippedDataDir());
    if (!from.exists() || QFileInfo(from.absolutePath()) == QFileInfo(s_path))
        return;
    QDirIterator it(from.absolutePath(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = from.relativeFilePath(source);
        if (relative == QStringLiteral("README.md"))
            continue;
        const QString target = s_path + relative;
        if (QFileInfo::exists(target))
            continue;
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(source, target))
            throw AppError(QStringLiteral("Не удалось скопировать файл данных %1 в %2").arg(source, target));
    }
}

void ProgramDir::emptyTempFolder()
{
    QDir temp(s_path + QStringLiteral("Temp"));
    if (!temp.exists()) {
        QDir().mkpath(temp.absolutePath());
        return;
    }
    for (const QString &name : temp.entryList(QDir::Files | QDir::Hidden | QDir::System))
        temp.remove(name);
}
