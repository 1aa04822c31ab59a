/*
 * Keeps one descriptor of the lock file open for the object's life and takes flock locks on it;
 * closing the descriptor releases whatever lock is held.
 */
#include "DbFileLock.h"

#include "app/AppError.h"

#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

DbFileLock::DbFileLock(const QString &fileName)
{
    m_fd = ::open(fileName.toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0)
        throw AppError(QStringLiteral("Не удалось открыть файл блокировки базы данных %1").arg(fileName));
}

DbFileLock::~DbFileLock()
{
    ::close(m_fd);
}

bool DbFileLock::tryExclusive(int attempts, int pauseMs)
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // LOCK_NB makes each attempt return at once while another process holds the lock in any
        // mode; on success a shared lock held through this descriptor is converted.
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        QThread::msleep(static_cast<unsigned long>(pauseMs));
    }
    return false;
}

void DbFileLock::shared()
{
    while (::flock(m_fd, LOCK_SH) != 0) {
        // Only a wait interrupted by a signal is retried.
        if (errno != EINTR)
            throw AppError(QStringLiteral("Не удалось заблокировать базу данных для совместной работы"));
    }
}
