#pragma once

#include "app/AppError.h"

// source.db failed its integrity check at start. The start-up reports it and may offer
// TListDBModule::restoreFromBackup when a backup exists; backup.db is never overwritten by the
// damaged file.
class DatabaseDamagedError : public AppError
{
public:
    DatabaseDamagedError(QString message, bool backupAvailable)
        : AppError(std::move(message)), m_backupAvailable(backupAvailable)
    {
    }

    bool backupAvailable() const { return m_backupAvailable; }

private:
    bool m_backupAvailable;
};
