// The import of a Перечень file as the program runs it: the file kind check, then check() (parse,
// schema validation, list headers, comparison with the stored lists), and for an accepted file
// loadList(), which reads every list whole and stores it.
#include "FuzzInputFile.h"

#include "app/AppError.h"
#include "app/IProgress.h"
#include "app/ProgramDir.h"
#include "app/TLogger.h"
#include "db/SqlTransaction.h"
#include "db/TListDBModule.h"
#include "exchange/PerechXmlImport.h"
#include "exchange/XmlFileKind.h"
#include "reference/ReferenceDataLoader.h"

#include <QTemporaryDir>

#include <memory>

namespace {
// A program folder with the shipped data files, the classifiers and an empty database, made once.
class ImportHome
{
public:
    ImportHome()
    {
        ProgramDir::installMissingDataFiles(folder());
        m_module = std::make_unique<TListDBModule>(folder(), TLogger::instance());
        // Every store is undone again, so waiting for the disk at each one would only slow the run.
        m_module->connection().exec(QStringLiteral("PRAGMA synchronous=OFF"));
    }

    SqliteConnection &connection() { return m_module->connection(); }
    QString folder() const { return m_folder.path() + QLatin1Char('/'); }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<TListDBModule> m_module;
};

void importFile(SqliteConnection &connection, const QString &folder, const QString &file)
{
    if (XmlFileKind::detect(file) != XmlFileKind::Perech)
        return;
    NullProgress progress;
    PerechXmlImport import(connection, progress, ReferenceDataLoader::schemaPath(folder));
    if (!import.check(file).isEmpty())
        return;
    // The confirmation question is built from the headers read, whatever their texts.
    import.getPerechInfo();
    // Left without commit, the outer transaction undoes the store: each input meets an empty database.
    SqlTransaction undone(connection);
    import.loadList();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static ImportHome home;
    // The log keeps its lines in memory for the whole run; a long fuzz run must not pile them up.
    TLogger::instance().clearForTesting();
    try {
        importFile(home.connection(), home.folder(), writeFuzzInput(data, size, QStringLiteral("input.xml")));
    } catch (const AppError &) {
        // A refused file is the reader doing its job.
    }
    return 0;
}
