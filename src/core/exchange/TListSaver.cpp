#include "TListSaver.h"

#include "PerechFileName.h"
#include "PerechXmlComposer.h"
#include "SubmissionStore.h"

#include "app/AppError.h"
#include "app/IProgress.h"
#include "model/BasisCodeLists.h"
#include "db/ListLoader.h"
#include "db/ListQueries.h"
#include "db/SqliteConnection.h"
#include "app/ProgramSettings.h"
#include "model/TReferenceData.h"

#include "app/ProgramDir.h"
#include "app/SafeFileWriter.h"
#include "reference/ReferenceDataLoader.h"
#include "xml/XmlSchema.h"
#include "xml/XmlStreamReader.h"
#include "xml/XmlValidatingWriter.h"

#include <QDir>
#include <QFileInfo>
#include <functional>

namespace {
// The program folder's schema, the one imports are checked against; a folder that has not been set
// up (a bare --home) falls back to the shipped copy.
QString schemaFile(const QString &programFolder)
{
    const QString installed = ReferenceDataLoader::schemaPath(programFolder);
    return QFileInfo::exists(installed) ? installed
                                        : QDir(ProgramDir::shippedDataDir()).filePath(QFileInfo(installed).fileName());
}

[[noreturn]] void refuse(const QString &path, const XmlProblem &problem)
{
    throw AppError(QStringLiteral("Файл %1 не сохранен: Перечень не соответствует формату xml.\n%2\nСтрока %3, позиция %4")
                       .arg(QDir::toNativeSeparators(path), problem.reason)
                       .arg(problem.line)
                       .arg(problem.column));
}

// A file we would refuse to import is not written: the bytes are checked against the schema as
// they are written, before the file takes the target's place. Only a refused file is read back, by
// the reader that tells the line and column of the offending tag; should it find nothing, the
// problem found while writing is told.
void refuseInvalid(const XmlSchema &schema, const QString &fileName, const QString &path, const XmlProblem &found)
{
    XmlStreamReader reader(&schema);
    if (reader.open(fileName) && reader.readToEnd())
        refuse(path, found);
    refuse(path, reader.problem());
}

// The file is written beside the target and renamed over it at the end (SafeFileWriter). A
// temporary file left by an export that was killed is removed by the next export into the folder.
void writeFile(const QString &folder, const QString &fileName, const QString &schemaFile,
               const std::function<bool(QIODevice &)> &write)
{
    if (!QFileInfo(folder).isDir())
        throw AppError(QStringLiteral("Папка %1 не найдена. Файл не сохранен.").arg(QDir::toNativeSeparators(folder)));
    const QString path = QDir(folder).filePath(fileName);
    const XmlSchema schema(schemaFile);
    SafeFileWriter file(path, SafeFileWriter::leftoversOf(PerechFileName::anyList()));
    const auto notSaved = [&] {
        return AppError(QStringLiteral("Файл %1 не сохранен: %2.").arg(QDir::toNativeSeparators(path), file.failure()));
    };
    if (!file.open())
        throw notSaved();
    XmlValidatingWriter checked(file, schema);
    if (!write(checked) && file.failure().isEmpty())
        throw AppError(QStringLiteral("Файл %1 не сохранен.").arg(QDir::toNativeSeparators(path)));
    if (!file.failure().isEmpty())
        throw notSaved();
    if (!checked.finish())
        refuseInvalid(schema, file.temporaryFile(), path, *checked.problem());
    if (!file.commit())
        throw notSaved();
}
}

TListSaver::TListSaver(const TReferenceData &reference, IProgress &progress, QString programFolder)
    : m_reference(reference), m_progress(progress), m_programFolder(std::move(programFolder))
{
}

QString TListSaver::save(SqliteConnection &db, const QString &folder, int listId, bool checkMark)
{
    if (!ListQueries(db).listExists(listId))
        throw AppError(QStringLiteral("Перечень с кодом %1 не найден в базе данных.").arg(listId));
    TTheList list;
    const EmployeeOrder order = employeeOrderOf(ProgramSettings::inFolder(m_programFolder));
    ListLoader(db, order).loadOrgFromDB(listId, ListLoader::allSubdivisions, list, m_progress);
    return saveList(folder, list, checkMark);
}

QString TListSaver::saveList(const QString &folder, const TTheList &list, bool checkMark)
{
    const QString fileName = PerechFileName::forList(list);
    m_progress.setText(QStringLiteral("Сохранение в файл ") + fileName + QStringLiteral("..."));
    m_progress.setMaximum(list.getPosCount() + list.getEmplCount());
    m_progress.setPosition(0);
    PerechXmlComposer composer(m_reference.list12Spelling, BasisCodeLists::get().forcedFact, m_progress);
    writeFile(folder, fileName, schemaFile(m_programFolder), [&](QIODevice &file) { return composer.compose(list, checkMark, file); });
    m_keepFailure = SubmissionStore(m_programFolder).keep(QDir(folder).filePath(fileName), list, checkMark);
    return fileName;
}
