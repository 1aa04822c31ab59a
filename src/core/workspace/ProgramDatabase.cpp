/*
 * Opens the module for the folder and puts the two restore offers to the user through ask. The
 * first comes when opening throws a damaged-database error, the second when the opened database
 * reports restore advice. A restore destroys the open module before the backup is restored and
 * opens a new one afterwards.
 */
#include "ProgramDatabase.h"

#include "app/TLogger.h"
#include "db/DatabaseDamagedError.h"
#include "db/ProfessionsTable.h"
#include "db/TListDBModule.h"

namespace {
QString restoreQuestion(const QString &problem)
{
    return problem + QStringLiteral("\n\nВосстановить базу данных из резервной копии?");
}
}

ProgramDatabase::ProgramDatabase(const QString &folder, const Question &ask, FolderAccess access) : m_folder(folder)
{
    try {
        m_module = std::make_unique<TListDBModule>(folder, TLogger::instance(), access);
    } catch (const DatabaseDamagedError &e) {
        // Rethrowing passes the original error on when there is no backup or the user declines.
        if (!e.backupAvailable() || !ask(restoreQuestion(e.message())))
            throw;
        restoreFromBackup(QStringLiteral("База данных восстановлена из резервной копии, повреждённый файл сохранён как "));
    }
    offerRestoreOfLostLists(ask);
}

ProgramDatabase::~ProgramDatabase() = default;

void ProgramDatabase::offerRestoreOfLostLists(const Question &ask)
{
    if (m_module->restoreAdvice().isEmpty())
        return;
    if (!ask(restoreQuestion(m_module->restoreAdvice()))) {
        m_module->keepDatabaseWithoutLists();
        return;
    }
    restoreFromBackup(QStringLiteral("База данных восстановлена из резервной копии, прежний файл сохранён как "));
}

void ProgramDatabase::restoreFromBackup(const QString &logText)
{
    // The old module is gone before the backup replaces the file. The new one is opened without an
    // access argument.
    m_module.reset();
    const QString kept = TListDBModule::restoreFromBackup(m_folder);
    m_module = std::make_unique<TListDBModule>(m_folder, TLogger::instance());
    // The log line ends with the name the replaced file is kept under, as the restore returned it.
    TLogger::instance().AddEntry(logText + kept);
}

SqliteConnection &ProgramDatabase::connection()
{
    return m_module->connection();
}

SqliteConnection &ProgramDatabase::classifiers()
{
    return m_module->classifConnection();
}

QString ProgramDatabase::databaseFile() const
{
    return m_module->databaseFile();
}

bool ProgramDatabase::viewOnly() const
{
    return m_module->viewOnly();
}

QHash<QString, QString> ProgramDatabase::list12Names()
{
    return ProfessionsTable::allNames(m_module->classifConnection());
}
