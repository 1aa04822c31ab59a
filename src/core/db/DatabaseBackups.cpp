#include "DatabaseBackups.h"

#include "SqliteConnection.h"
#include "SqliteFileCopy.h"
#include "app/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cstdio>
#include <unistd.h>

namespace {
const QString timeFormat = QStringLiteral("yyyyMMdd-hhmmss-zzz");
const QString datedPrefix = QStringLiteral("source-");
constexpr int keptStarts = 5;
constexpr int keptDays = 7;
// A temporary file of an interrupted copy; one this old belongs to no running copy of the program.
constexpr int staleTemporarySeconds = 3600;
}

DatabaseBackups::DatabaseBackups(const QString &folder) : m_folder(folder)
{
}

int DatabaseBackups::listsIn(const QString &databaseFile)
{
    const QFileInfo info(databaseFile);
    if (!info.isFile() || info.size() == 0)
        return 0;
    try {
        SqliteConnection db(databaseFile, SqliteConnection::Mode::ReadWrite);
        return db.tableExists(QStringLiteral("List")) ? db.scalarInt(QStringLiteral("select count(*) from List")) : 0;
    } catch (const AppError &) {
        return 0;
    }
}

void DatabaseBackups::take(const QString &databaseFile, const QDateTime &now)
{
    if (!QDir().mkpath(folder()))
        throw AppError(QStringLiteral("Не удалось создать папку резервных копий %1").arg(folder()));
    QDateTime time = now;
    while (QFileInfo::exists(folder() + datedPrefix + time.toString(timeFormat) + QStringLiteral(".db")))
        time = time.addMSecs(1);
    const QString copy = folder() + datedPrefix + time.toString(timeFormat) + QStringLiteral(".db");
    copyDatabaseFile(databaseFile, copy);
    if (listsIn(copy) > 0 || listsIn(latestFile()) == 0)
        makeLatest(copy);
    prune(now);
}

void DatabaseBackups::setAsideLatest(const QDateTime &now)
{
    if (!QFileInfo::exists(latestFile()))
        return;
    const QString kept = folder() + QStringLiteral("kept-") + now.toString(timeFormat) + QStringLiteral(".db");
    if (!QDir().mkpath(folder()) || !QFile::rename(latestFile(), kept))
        throw AppError(QStringLiteral("Не удалось перенести резервную копию %1 в %2").arg(latestFile(), kept));
}

QStringList DatabaseBackups::datedCopies() const
{
    QStringList copies;
    const QStringList names = QDir(folder()).entryList({datedPrefix + QStringLiteral("*.db")}, QDir::Files, QDir::Name | QDir::Reversed);
    for (const QString &name : names) {
        if (timeOf(name).isValid())
            copies << name;
    }
    return copies;
}

// backup.db becomes a second name of the dated copy, which saves copying a large database twice;
// where the file system has no hard links it is copied. Neither file is ever written in place.
void DatabaseBackups::makeLatest(const QString &copy)
{
    const QString temporary = latestFile() + QStringLiteral(".part");
    QFile::remove(temporary);
    if (::link(QFile::encodeName(copy).constData(), QFile::encodeName(temporary).constData()) != 0) {
        copyDatabaseFile(copy, latestFile());
        return;
    }
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(latestFile()).constData()) != 0) {
        QFile::remove(temporary);
        throw AppError(QStringLiteral("Не удалось записать файл %1").arg(latestFile()));
    }
}

void DatabaseBackups::prune(const QDateTime &now)
{
    const QStringList copies = datedCopies();
    const QDate oldestKeptDay = now.date().addDays(1 - keptDays);
    QSet<QDate> daysKept;
    for (qsizetype i = 0; i < copies.size(); ++i) {
        const QDate day = timeOf(copies.at(i)).date();
        const bool newestOfRecentDay = day >= oldestKeptDay && !daysKept.contains(day);
        if (i < keptStarts || newestOfRecentDay)
            daysKept.insert(day);
        else
            QFile::remove(folder() + copies.at(i));
    }
    const QFileInfoList temporaries = QDir(folder()).entryInfoList({QStringLiteral("*.part")}, QDir::Files);
    for (const QFileInfo &temporary : temporaries) {
        if (temporary.lastModified().secsTo(now) > staleTemporarySeconds)
            QFile::remove(temporary.filePath());
    }
}

QDateTime DatabaseBackups::timeOf(const QString &copyName)
{
    return QDateTime::fromString(copyName.mid(datedPrefix.size(), timeFormat.size()), timeFormat);
}
