#pragma once

#include "app/FolderAccess.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class SqliteConnection;
class TListDBModule;

// The database of one run of the window program, opened in the program folder at the start and
// handed to the windows that need it. The two offers to restore the backup (the database is
// damaged; it lost its lists while the backup has some) are put to the user as questions.
class ProgramDatabase
{
public:
    // Asks the question; true when the user agrees.
    using Question = std::function<bool(const QString &question)>;

    // Opens source.db of the folder (with its trailing '/'). A damaged database is replaced by its
    // backup when there is one and ask agrees; otherwise its error (an AppError) is thrown. Each
    // restore is logged with the name the replaced file is kept under. A view-only database is only
    // opened: it is never restored, so nothing is asked.
    ProgramDatabase(const QString &folder, const Question &ask, FolderAccess access = FolderAccess::ReadWrite);
    ~ProgramDatabase();
    ProgramDatabase(const ProgramDatabase &) = delete;
    ProgramDatabase &operator=(const ProgramDatabase &) = delete;

    TListDBModule &module() { return *m_module; }
    SqliteConnection &connection();
    SqliteConnection &classifiers();
    QString databaseFile() const;
    // The program folder the database lives in (with its trailing '/').
    const QString &folder() const { return m_folder; }
    bool viewOnly() const;
    // The names of the list codes, from the professions table.
    QHash<QString, QString> list12Names();

private:
    // The database holds no list while its backup has some: restores the backup when ask agrees,
    // otherwise keeps the database as it is.
    void offerRestoreOfLostLists(const Question &ask);
    void restoreFromBackup(const QString &logText);

    QString m_folder;
    std::unique_ptr<TListDBModule> m_module;
};
