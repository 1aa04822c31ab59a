/*
 * Keeps the backup folder's copies of the database. take() and keepBefore() first settle the
 * database file into a DatabaseFileState and compare it, through copyMatching, with the state
 * recorded in newest.txt; they copy only when the two differ, and keepBefore reuses the recorded
 * copy through a hard link when they match. Each file actually copied gets an unused name from
 * freeName and is recorded by noteNewest. Every call ends in prune, which reads each copy's time
 * back out of its name through timeOfCopy. makeLatest puts a dated copy in place as backup.db
 * through a temporary .part name.
 */
#include "DatabaseBackups.h"

#include "SqliteConnection.h"
#include "SqliteFileCopy.h"
#include "app/AppError.h"
#include "app/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {
const QString timeFormat = QStringLiteral("yyyyMMdd-hhmmss-zzz");
const QString datedPrefix = QStringLiteral("source-");
const QString beforePrefix = QStringLiteral("before-");
const QString extension = QStringLiteral(".db");
const QString newestNote = QStringLiteral("newest.txt");
constexpr int keptStarts = 5;
constexpr int keptDays = 7;
// A temporary file of an interrupted copy; one this old belongs to no running copy of the program.
constexpr int staleTemporarySeconds = 3600;
}

DatabaseBackups::DatabaseBackups(const QString &folder) : m_folder(folder)
{
}

// A missing or zero-byte file counts 0 without being opened; any AppError from opening or querying
// also gives 0, so a damaged file never stops a backup.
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

bool DatabaseBackups::take(const QString &databaseFile, const QDateTime &now)
{
    makeFolder();
    const std::optional<DatabaseFileState> state = DatabaseFileState::settled(databaseFile);
    // An empty result means there is no usable note, or the noted state differs or is unknown, so
    // a copy is taken. An equal state means nothing is copied and backup.db stays as it is.
    const bool changed = copyMatching(state).isEmpty();
    if (changed) {
        const QString copy = freeName(datedPrefix, now);
        copyDatabaseFile(databaseFile, folder() + copy);
        noteNewest(copy, state, now);
        // The new copy becomes backup.db when it holds lists, or when the current backup.db holds
        // none (or is missing). So an empty copy never replaces one with lists.
        if (listsIn(folder() + copy) > 0 || listsIn(latestFile()) == 0)
            makeLatest(folder() + copy);
    }
    prune(now);
    return changed;
}

QString DatabaseBackups::keepBefore(const QString &databaseFile, const QString &tag, const QDateTime &now)
{
    makeFolder();
    const std::optional<DatabaseFileState> state = DatabaseFileState::settled(databaseFile);
    const QString copy = freeName(beforePrefix + tag + QLatin1Char('-'), now);
    // When the database is unchanged since the newest copy, that copy is linked under the before-
    // name. newest.txt then keeps pointing at the dated copy, which is still the newest.
    const QString same = copyMatching(state);
    if (same.isEmpty() || !linkFile(folder() + same, folder() + copy)) {
        copyDatabaseFile(databaseFile, folder() + copy);
        noteNewest(copy, state, now);
    }
    prune(now);
    return folder() + copy;
}

void DatabaseBackups::makeFolder() const
{
    if (!QDir().mkpath(folder()))
        throw AppError(QStringLiteral("Не удалось создать папку резервных копий %1").arg(folder()));
}

QString DatabaseBackups::freeName(const QString &prefix, const QDateTime &now) const
{
    QDateTime time = now;
    // The format has millisecond precision, so stepping 1 ms yields a different name. Two calls
    // with the same `now` get names 1 ms apart.
    while (QFileInfo::exists(folder() + prefix + time.toString(timeFormat) + extension))
        time = time.addMSecs(1);
    return prefix + time.toString(timeFormat) + extension;
}

QString DatabaseBackups::copyMatching(const std::optional<DatabaseFileState> &state) const
{
    QFile note(folder() + newestNote);
    // newest.txt holds the copy's name on its first line and the state text on its second. A
    // missing note, fewer than two lines, or an unreadable or unequal state all give an empty
    // result.
    if (!state || !note.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(note.readAll()).split(QLatin1Char('\n'));
    if (lines.size() < 2 || DatabaseFileState::fromText(lines.at(1)) != state)
        return {};
    const QString copy = lines.at(0).trimmed();
    // A name containing '/' is refused, so the note can only point at a file directly inside the
    // folder, and that file must still exist.
    return !copy.contains(QLatin1Char('/')) && QFileInfo(folder() + copy).isFile() ? copy : QString();
}

// A state that the file system's clock cannot tell from a later one is not noted: the next copy
// is then taken whatever the state.
void DatabaseBackups::noteNewest(const QString &copy, const std::optional<DatabaseFileState> &state, const QDateTime &now)
{
    // The old note is removed before anything is written. If the state is untrusted or the write
    // fails, there is no note at all rather than one naming an older copy, and the next take
    // copies.
    QFile::remove(folder() + newestNote);
    if (!state || !state->trustedAt(now))
        return;
    SafeFileWriter note(folder() + newestNote);
    if (note.open()) {
        note.write((copy + QLatin1Char('\n') + state->toText() + QLatin1Char('\n')).toUtf8());
        note.commit();
    }
}

void DatabaseBackups::setAsideLatest(const QDateTime &now)
{
    if (!QFileInfo::exists(latestFile()))
        return;
    const QString kept = folder() + QStringLiteral("kept-") + now.toString(timeFormat) + QStringLiteral(".db");
    // The folder is made here too, since setAsideLatest can run before any take has created it.
    if (!QDir().mkpath(folder()) || !QFile::rename(latestFile(), kept))
        throw AppError(QStringLiteral("Не удалось перенести резервную копию %1 в %2").arg(latestFile(), kept));
}

namespace {
// The copies whose names start with the prefix and end with a valid time, newest first.
QStringList copiesNamed(const QString &folder, const QString &prefix)
{
    QStringList copies;
    // The wildcard alone would also match other names with the prefix; timeOfCopy filters out
    // those whose last 19 characters before .db are not a valid time.
    const QStringList names = QDir(folder).entryList({prefix + QLatin1Char('*') + extension}, QDir::Files);
    for (const QString &name : names) {
        if (DatabaseBackups::timeOfCopy(name).isValid())
            copies << name;
    }
    std::sort(copies.begin(), copies.end(), [](const QString &a, const QString &b) {
        return DatabaseBackups::timeOfCopy(a) > DatabaseBackups::timeOfCopy(b);
    });
    return copies;
}
}

QStringList DatabaseBackups::datedCopies() const
{
    return copiesNamed(folder(), datedPrefix);
}

QStringList DatabaseBackups::copiesBeforeCommands() const
{
    return copiesNamed(folder(), beforePrefix);
}

// backup.db becomes a second name of the dated copy, which saves copying a large database twice;
// where the file system has no hard links it is copied. Neither file is ever written in place.
void DatabaseBackups::makeLatest(const QString &copy)
{
    const QString temporary = latestFile() + QStringLiteral(".part");
    QFile::remove(temporary);
    // The stale .part file is removed first because link() fails when the new name already exists.
    if (!linkFile(copy, temporary)) {
        copyDatabaseFile(copy, latestFile());
        return;
    }
    // rename() replaces backup.db in one step, so a reader sees either the old file or the new
    // one, never a partly written one.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(latestFile()).constData()) != 0) {
        QFile::remove(temporary);
        throw AppError(QStringLiteral("Не удалось записать файл %1").arg(latestFile()));
    }
}

void DatabaseBackups::prune(const QDateTime &now)
{
    const QStringList copies = datedCopies();
    // keptDays 7 gives today and the six days before it.
    const QDate oldestKeptDay = now.date().addDays(1 - keptDays);
    QSet<QDate> daysKept;
    for (qsizetype i = 0; i < copies.size(); ++i) {
        const QDate day = timeOfCopy(copies.at(i)).date();
        // The list is newest first, so the first copy seen of a day is that day's newest. Days of
        // the five newest copies are recorded too, so a day already covered by them keeps no extra
        // copy. For example, with eight copies all from today, the three oldest are removed.
        const bool newestOfRecentDay = day >= oldestKeptDay && !daysKept.contains(day);
        if (i < keptStarts || newestOfRecentDay)
            daysKept.insert(day);
        else
            QFile::remove(folder() + copies.at(i));
    }
    // Copies kept before commands are judged only by age, more than exactly seven days before
    // `now`, and never by count.
    const QDateTime oldestKeptBefore = now.addDays(-keptDays);
    for (const QString &copy : copiesBeforeCommands()) {
        if (timeOfCopy(copy) < oldestKeptBefore)
            QFile::remove(folder() + copy);
    }
    // A .part file modified more than an hour ago is taken to be left by an interrupted copy and
    // is removed.
    const QFileInfoList temporaries = QDir(folder()).entryInfoList({QStringLiteral("*.part")}, QDir::Files);
    for (const QFileInfo &temporary : temporaries) {
        if (temporary.lastModified().secsTo(now) > staleTemporarySeconds)
            QFile::remove(temporary.filePath());
    }
}

QDateTime DatabaseBackups::timeOfCopy(const QString &copyName)
{
    if (!copyName.endsWith(extension))
        return {};
    // The time is the 19 characters just before .db, whatever the prefix is, so source-,
    // before-<tag>- and kept- names all parse.
    return QDateTime::fromString(copyName.chopped(extension.size()).right(timeFormat.size()), timeFormat);
}

// A second name of the same file: no second copy of a large database. False where the file system
// has no such names (the caller then copies).
bool DatabaseBackups::linkFile(const QString &existing, const QString &newName)
{
    // Both names must be on the same file system for the link to succeed.
    return ::link(QFile::encodeName(existing).constData(), QFile::encodeName(newName).constData()) == 0;
}
