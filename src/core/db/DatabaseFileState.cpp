#include "DatabaseFileState.h"

#include "SqliteConnection.h"
#include "app/AppError.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

namespace {
// The coarsest clock tick of a file system the program folder may sit on (FAT: two seconds).
constexpr qint64 kTickNs = 2'000'000'000;

qint64 nanoseconds(const timespec &time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// After a complete checkpoint the log is empty (or gone); with changes left in it the file alone
// does not tell the database's content.
bool logIsEmpty(const QString &databaseFile)
{
    const QFileInfo log(databaseFile + QStringLiteral("-wal"));
    return !log.exists() || log.size() == 0;
}
}

std::optional<DatabaseFileState> DatabaseFileState::settled(const QString &databaseFile)
{
    if (!QFileInfo::exists(databaseFile))
        return std::nullopt;
    try {
        SqliteConnection database(databaseFile, SqliteConnection::Mode::ReadWrite);
        database.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    } catch (const AppError &) {
        return std::nullopt; // not known: the caller copies
    }
    struct stat info {};
    if (!logIsEmpty(databaseFile) || ::stat(QFile::encodeName(databaseFile).constData(), &info) != 0)
        return std::nullopt;
    DatabaseFileState state;
    state.m_device = qint64(info.st_dev);
    state.m_inode = qint64(info.st_ino);
    state.m_size = qint64(info.st_size);
    state.m_modifiedNs = nanoseconds(info.st_mtim);
    state.m_changedNs = nanoseconds(info.st_ctim);
    return state;
}

QString DatabaseFileState::toText() const
{
    return QStringLiteral("%1 %2 %3 %4 %5").arg(m_device).arg(m_inode).arg(m_size).arg(m_modifiedNs).arg(m_changedNs);
}

std::optional<DatabaseFileState> DatabaseFileState::fromText(const QString &text)
{
    const QStringList fields = text.trimmed().split(QLatin1Char(' '));
    if (fields.size() != 5)
        return std::nullopt;
    qint64 values[5] = {};
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        values[i] = fields.at(i).toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    DatabaseFileState state;
    state.m_device = values[0];
    state.m_inode = values[1];
    state.m_size = values[2];
    state.m_modifiedNs = values[3];
    state.m_changedNs = values[4];
    return state;
}

bool DatabaseFileState::trustedAt(const QDateTime &now) const
{
    const qint64 nowNs = now.toMSecsSinceEpoch() * 1'000'000;
    return std::max(m_modifiedNs, m_changedNs) + kTickNs < nowNs;
}
