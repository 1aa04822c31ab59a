/*
 * Chooses the program folder at start and fills it with the shipped data files and the manual.
 * resolve() must run first: it records the executable's folder in s_executableDir, which
 * shippedDataDir() and shippedManualFile() read to find an installation's data.
 * installMissingDataFiles() copies the data files the folder lacks and then refreshes the manual
 * through installManual(). Folders passed in must be in folderPath form, since file names are
 * appended to them without a separator.
 */
#include "ProgramDir.h"

#include "AppError.h"
#include "BuildInfo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

QString ProgramDir::s_executableDir;

namespace {

AppError copyFailure(const QString &source, const QString &target)
{
    return AppError(QStringLiteral("Не удалось скопировать файл данных %1 в %2").arg(source, target));
}

bool isWritableDir(const QString &dir)
{
    // The probe is created inside dir and deleted again by QTemporaryFile; a failed open() means
    // no file can be created there.
    QTemporaryFile probe(dir + QStringLiteral("/.talven-write-test-XXXXXX"));
    return probe.open();
}
}

QString ProgramDir::resolve(const QString &homeOption, const QString &executableDir)
{
    s_executableDir = executableDir;
    QString chosen = homeOption;
    if (chosen.isEmpty())
        chosen = qEnvironmentVariable("TALVEN_HOME");
    if (chosen.isEmpty())
        chosen = installedDataDir(executableDir).isEmpty() && isWritableDir(executableDir)
            ? executableDir
            : QDir::homePath() + QStringLiteral("/.local/share/talven");
    if (!QDir().mkpath(chosen))
        throw AppError(QStringLiteral("Не удалось создать папку программы %1").arg(chosen));
    return folderPath(chosen);
}

QString ProgramDir::folderPath(const QString &path)
{
    QString p = QDir::cleanPath(QDir(path).absolutePath());
    // cleanPath drops a trailing '/' except for the root "/", which keeps its own, so the slash is
    // never doubled.
    return p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/');
}

QString ProgramDir::installedDataDir(const QString &executableDir)
{
    if (executableDir.isEmpty())
        return QString();
    const QString installed = QDir::cleanPath(executableDir + QStringLiteral("/" TALVEN_DATA_DIR_FROM_BINARIES));
    return QFileInfo(installed).isDir() ? installed : QString();
}

QString ProgramDir::shippedDataDir()
{
    const QString installed = installedDataDir(s_executableDir);
    return installed.isEmpty() ? QStringLiteral(TALVEN_SOURCE_DATA_DIR) : installed;
}

void ProgramDir::installMissingDataFiles(const QString &folder)
{
    const QDir from(shippedDataDir());
    // Nothing is copied when the program folder is the shipped data folder itself: every file
    // would be its own source.
    if (!from.exists() || QFileInfo(from.absolutePath()) == QFileInfo(folder))
        return;
    QDirIterator it(from.absolutePath(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = from.relativeFilePath(source);
        // README.md and the manual folder are skipped; the manual is placed by installManual()
        // alone.
        if (relative == QStringLiteral("README.md") || relative.startsWith(QStringLiteral("manual/")))
            continue;
        const QString target = folder + relative;
        if (QFileInfo::exists(target))
            continue;
        QDir().mkpath(QFileInfo(target).absolutePath());
        // Another copy of the program started at the same moment may have put the file there
        // first; QFile::copy never writes over it, so the file standing there is whole.
        if (!QFile::copy(source, target) && !QFileInfo::exists(target))
            throw copyFailure(source, target);
    }
    installManual(folder);
}

QString ProgramDir::manualFile(const QString &folder)
{
    return folder + QStringLiteral(TALVEN_MANUAL_FILE_NAME);
}

QString ProgramDir::shippedManualFile()
{
    const QString installed = installedDataDir(s_executableDir);
    return (installed.isEmpty() ? QStringLiteral(TALVEN_BUILD_DATA_DIR) : installed)
        + QStringLiteral("/" TALVEN_MANUAL_FILE_NAME);
}

// A program without its manual still works, so a missing shipped manual is no error. The copy is
// written beside the target and renamed, so that an open or half-copied manual never stands there.
void ProgramDir::installManual(const QString &folder)
{
    QFile shipped(shippedManualFile());
    const QString target = manualFile(folder);
    // A shipped manual that is the target file itself, or that cannot be read, leaves the folder
    // as it is.
    if (QFileInfo(shipped.fileName()) == QFileInfo(target) || !shipped.open(QIODevice::ReadOnly))
        return;
    const QByteArray content = shipped.readAll();
    QFile present(target);
    // Identical content stays in place, so an unchanged manual is not rewritten at each start.
    if (present.open(QIODevice::ReadOnly) && present.readAll() == content)
        return;
    QSaveFile copy(target);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(content) != content.size() || !copy.commit())
        throw copyFailure(shipped.fileName(), target);
}

void ProgramDir::emptyTempFolder(const QString &folder)
{
    QDir temp(folder + QStringLiteral("Temp"));
    if (!temp.exists()) {
        QDir().mkpath(temp.absolutePath());
        return;
    }
    // Only files are removed: subfolders of Temp and their contents stay, and a failed removal is
    // ignored.
    for (const QString &name : temp.entryList(QDir::Files | QDir::Hidden | QDir::System))
        temp.remove(name);
}
