#pragma once

#include <QString>

// The advisory lock by which running copies of the program tell each other that they use the
// database: each copy holds it shared for its whole run; compaction needs it exclusively. It lives
// in a file of its own beside the database, so SQLite's own locks on the database are not touched.
class DbFileLock
{
public:
    explicit DbFileLock(const QString &fileName);
    ~DbFileLock();
    DbFileLock(const DbFileLock &) = delete;
    DbFileLock &operator=(const DbFileLock &) = delete;

    // Tries to take the lock exclusively up to `attempts` times, `pauseMs` apart.
    bool tryExclusive(int attempts, int pauseMs);
    // Takes (or turns an exclusive lock back into) the shared lock; waits while a copy compacts.
    void shared();

private:
    int m_fd = -1;
};
