/*
 * Implements the write-then-rename writer on POSIX calls. open() removes unlocked leftovers,
 * creates a new hidden temporary with O_EXCL and locks it through a second descriptor. writeData()
 * pushes each buffer fully into that file. commit() syncs, closes and renames it over the target,
 * while discard() unlinks it on failure or destruction. The first error is kept in m_failure; once
 * it is set, further writes and commit() fail.
 */
#include "SafeFileWriter.h"

#include "FileErrorText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// With 62 characters there are 62^6 ≈ 5.7·10^10 possible names; kNameAttempts bounds the retries
// when a name already exists.
constexpr int kSuffixLength = 6;
constexpr int kNameAttempts = 100;

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QString randomSuffix()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < kSuffixLength; ++i)
        suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return suffix;
}

// A wildcard that matches the name itself and nothing else.
QString literalWildcard(const QString &name)
{
    QString pattern;
    for (QChar ch : name)
        pattern += (ch == u'*' || ch == u'?' || ch == u'[' || ch == u']') ? QStringLiteral("[%1]").arg(ch) : QString(ch);
    return pattern;
}

void closeQuietly(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}
}

SafeFileWriter::SafeFileWriter(const QString &target, const QString &leftoverPattern)
    : m_target(QFileInfo(target).absoluteFilePath()),
      m_leftoverPattern(leftoverPattern.isEmpty() ? leftoversOf(literalWildcard(QFileInfo(target).fileName())) : leftoverPattern)
{
}

SafeFileWriter::~SafeFileWriter()
{
    discard();
}

QString SafeFileWriter::leftoversOf(const QString &namePattern)
{
    return QLatin1Char('.') + namePattern + QLatin1Char('.') + QString(kSuffixLength, QLatin1Char('?'));
}

bool SafeFileWriter::open()
{
    const QFileInfo target(m_target);
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir()) {
        m_failure = (folder.exists() ? QStringLiteral("%1 — это файл, а не папка") : QStringLiteral("папка %1 не найдена"))
                        .arg(QDir::toNativeSeparators(folder.filePath()));
        return false;
    }
    // Leftovers are cleared before this writer's temporary exists, so it never meets its own file.
    removeLeftovers();
    for (int attempt = 0; attempt < kNameAttempts && m_fd < 0; ++attempt) {
        m_temporary = target.dir().filePath(QLatin1Char('.') + target.fileName() + QLatin1Char('.') + randomSuffix());
        m_fd = ::open(encoded(m_temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // EEXIST means the random name is taken and the loop tries another; any other errno ends
        // open().
        if (m_fd < 0 && errno != EEXIST) {
            fail(errno, QStringLiteral("не удалось создать файл"));
            m_temporary.clear();
            return false;
        }
    }
    if (m_fd < 0) {
        fail(EEXIST, QStringLiteral("не удалось создать файл"));
        return false;
    }
    // Held until the writer is done, so that no other writer takes the file for a leftover. The
    // lock has a descriptor of its own: the written one is closed (and checked) before the rename.
    m_lockFd = ::open(encoded(m_temporary).constData(), O_RDONLY | O_CLOEXEC);
    if (m_lockFd >= 0)
        ::flock(m_lockFd, LOCK_EX | LOCK_NB);
    // Unbuffered, so every write() reaches writeData at once and its errors show in write()'s
    // return value.
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 SafeFileWriter::readData(char *, qint64)
{
    return -1;
}

qint64 SafeFileWriter::writeData(const char *data, qint64 size)
{
    if (m_fd < 0 || !m_failure.isEmpty())
        return -1;
    qint64 written = 0;
    while (written < size) {
        // The loop handles short writes. EINTR retries the same step, and a write of zero bytes is
        // reported as ENOSPC.
        const ssize_t step = ::write(m_fd, data + written, static_cast<size_t>(size - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0) {
            fail(step < 0 ? errno : ENOSPC, QStringLiteral("ошибка записи"));
            return -1;
        }
        written += step;
    }
    return written;
}

bool SafeFileWriter::commit()
{
    // commit() without a successful open() reports that instead of renaming a file that does not
    // exist.
    if (m_fd < 0 && m_failure.isEmpty())
        m_failure = QStringLiteral("файл не был открыт для записи");
    if (m_failure.isEmpty())
        finishWriting();
    // rename() replaces the target name in one step because the temporary sits in the same folder
    // as the target.
    if (m_failure.isEmpty() && std::rename(encoded(m_temporary).constData(), encoded(m_target).constData()) != 0)
        fail(errno, QStringLiteral("не удалось заменить прежний файл"));
    if (!m_failure.isEmpty()) {
        discard();
        return false;
    }
    // Cleared so the destructor's discard() has no temporary file left to unlink.
    m_temporary.clear();
    closeQuietly(m_lockFd);
    return true;
}

// A file system may report a write error only when the data reaches the disk or at the close.
void SafeFileWriter::finishWriting()
{
    QIODevice::close();
    // fsync comes before close so that errors of data not yet on disk are reported here, before
    // the rename makes it the target.
    if (::fsync(m_fd) != 0)
        fail(errno, QStringLiteral("ошибка записи на диск"));
    const int fd = m_fd;
    // m_fd is reset before close so that discard() never closes the same descriptor again.
    m_fd = -1;
    if (::close(fd) != 0)
        fail(errno, QStringLiteral("ошибка записи на диск"));
}

void SafeFileWriter::fail(int errnum, const QString &doing)
{
    // Only the first failure is kept: later ones follow from it and would hide the cause.
    if (!m_failure.isEmpty())
        return;
    m_failure = doing + QStringLiteral(": ") + FileErrorText::ofErrno(errnum);
    // Writers that see only a device tell the reason by its error text.
    setErrorString(m_failure);
}

void SafeFileWriter::discard()
{
    // Closes the QIODevice side too, so a discarded writer reports itself not open.
    if (isOpen())
        QIODevice::close();
    closeQuietly(m_fd);
    if (!m_temporary.isEmpty())
        ::unlink(encoded(m_temporary).constData());
    m_temporary.clear();
    closeQuietly(m_lockFd);
}

// A leftover is removed only when it can be locked: a writer that is still at work holds it.
void SafeFileWriter::removeLeftovers() const
{
    const QDir folder = QFileInfo(m_target).dir();
    const QStringList names = folder.entryList({m_leftoverPattern}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QByteArray path = encoded(folder.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        // flock fails at once (LOCK_NB) while a live writer holds the file, so that file stays;
        // O_NOFOLLOW makes open skip symbolic links matching the pattern.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
}
