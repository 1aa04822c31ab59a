#include "ReferenceFileUpdate.h"

#include "db/ProfessionsTable.h"
#include "db/SqlTransaction.h"
#include "db/SqliteConnection.h"
#include "reference/ReferenceDataLoader.h"
#include "xml/XmlSchema.h"

#include "app/AppError.h"
#include "app/TLogger.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace {
// No reference file comes near this; a bigger one is no reference file and is not read into memory.
constexpr qint64 kMaxReferenceFileSize = 64LL * 1024 * 1024;

AppError writeFailure(const QString &file, const QString &reason)
{
    return AppError(QStringLiteral("Не удалось записать файл %1: %2").arg(file, reason));
}

void writeWhole(QSaveFile &file, const QByteArray &content)
{
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw writeFailure(file.fileName(), file.errorString());
}
}

ReferenceFileUpdate::ReferenceFileUpdate(TReferenceData &reference, SqliteConnection &classif, QString programFolder)
    : m_reference(reference), m_classif(classif), m_programFolder(std::move(programFolder))
{
}

ReferenceFileUpdate::Outcome ReferenceFileUpdate::apply(const QString &chosenFile)
{
    try {
        const QByteArray content = readChosen(chosenFile);
        const ReferenceFileKind::Kind kind = ReferenceFileKind::detect(content, chosenFile);
        check(kind, chosenFile);
        const Replacement done = replace(kind, content);
        const QString message = successMessage(kind, chosenFile, done);
        TLogger::instance().AddEntry(message);
        return {true, message};
    } catch (const AppError &e) {
        return {false, e.message() + QStringLiteral("\n\nСправочники программы не изменены.")};
    }
}

QByteArray ReferenceFileUpdate::readChosen(const QString &chosenFile)
{
    QFile file(chosenFile);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Не удалось открыть файл %1: %2").arg(chosenFile, file.errorString()));
    if (file.size() > kMaxReferenceFileSize)
        throw AppError(QStringLiteral("Файл %1 слишком велик для справочника").arg(chosenFile));
    return file.readAll();
}

QString ReferenceFileUpdate::targetFile(ReferenceFileKind::Kind kind) const
{
    switch (kind) {
    case ReferenceFileKind::Schema: return ReferenceDataLoader::schemaPath(m_programFolder);
    case ReferenceFileKind::RuleFile: return ReferenceDataLoader::ruleFilePath(m_programFolder);
    case ReferenceFileKind::ProfessionsTable: return ProfessionsTable::textTablePath(m_programFolder);
    }
    Q_UNREACHABLE();
}

// The start-up's readers, on the chosen file in the place of the folder's. A schema is also
// compiled: imports and saved files are validated against it, which a schema with all its
// classifiers but no valid document definition would break later.
void ReferenceFileUpdate::check(ReferenceFileKind::Kind kind, const QString &chosenFile)
{
    switch (kind) {
    case ReferenceFileKind::Schema: {
        m_checkedReference = ReferenceDataLoader::loadComplete(ReferenceDataLoader::ruleFilePath(m_programFolder), chosenFile);
        [[maybe_unused]] const XmlSchema compiled(chosenFile);
        return;
    }
    case ReferenceFileKind::RuleFile:
        m_checkedReference = ReferenceDataLoader::loadComplete(chosenFile, ReferenceDataLoader::schemaPath(m_programFolder));
        return;
    case ReferenceFileKind::ProfessionsTable:
        m_checkedProfessions = ProfessionsTable::read(chosenFile);
        return;
    }
}

// The new edition is written beside the target and renamed over it, so that the folder holds the
// old file or the new one whole, never a part. The professions' rows are replaced in a transaction
// that ends only once the file is in place. Any failure on the way leaves the folder and the
// classifier database as they were.
ReferenceFileUpdate::Replacement ReferenceFileUpdate::replace(ReferenceFileKind::Kind kind, const QByteArray &content)
{
    Replacement done{targetFile(kind), {}};
    QSaveFile file(done.target);
    writeWhole(file, content);
    done.kept = keepOld(done.target, QDateTime::currentDateTime());
    bool fileReplaced = false;
    try {
        std::optional<SqlTransaction> transaction;
        if (kind == ReferenceFileKind::ProfessionsTable) {
            transaction.emplace(m_classif);
            ProfessionsTable::replaceAll(m_classif, m_checkedProfessions);
        }
        fileReplaced = file.commit();
        if (!fileReplaced)
            throw writeFailure(done.target, file.errorString());
        if (transaction)
            transaction->commit();
    } catch (const AppError &) {
        if (fileReplaced)
            putBack(done);
        if (!done.kept.isEmpty())
            QFile::remove(done.kept);
        throw;
    }
    takeEdition(kind);
    return done;
}

void ReferenceFileUpdate::takeEdition(ReferenceFileKind::Kind kind)
{
    if (kind != ReferenceFileKind::ProfessionsTable)
        m_reference = std::move(m_checkedReference);
    // The names the choosers show beside the list-position codes are those of the table in use.
    m_reference.list12Names = ProfessionsTable::allNames(m_classif);
}

// A copy, not a move: until the new file is renamed into place the old one stays where it is.
QString ReferenceFileUpdate::keepOld(const QString &target, const QDateTime &now)
{
    if (!QFileInfo::exists(target))
        return {};
    const QString kept = keptName(target, now);
    QFile old(target);
    if (!old.copy(kept))
        throw writeFailure(kept, old.errorString());
    return kept;
}

// Dated to the second, and numbered when that name is taken, so that two updates on one day, or
// in one second, keep both old editions.
QString ReferenceFileUpdate::keptName(const QString &target, const QDateTime &now)
{
    const QString dated = target + QLatin1Char('.') + now.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    QString name = dated;
    for (int number = 2; QFileInfo::exists(name); ++number)
        name = dated + QLatin1Char('-') + QString::number(number);
    return name;
}

// The folder's file as it was before: the old edition, or none.
void ReferenceFileUpdate::putBack(const Replacement &done)
{
    if (done.kept.isEmpty()) {
        QFile::remove(done.target);
        return;
    }
    QFile old(done.kept);
    QSaveFile file(done.target);
    if (old.open(QIODevice::ReadOnly)) {
        writeWhole(file, old.readAll());
        file.commit();
    }
}

QString ReferenceFileUpdate::successMessage(ReferenceFileKind::Kind kind, const QString &chosenFile,
                                            const Replacement &done) const
{
    QString message = QStringLiteral("Справочник %1 заменен новым изданием из файла %2.")
                          .arg(QFileInfo(done.target).fileName(), chosenFile);
    if (!done.kept.isEmpty())
        message += QStringLiteral("\nПрежнее издание сохранено в файле %1.").arg(done.kept);
    if (kind == ReferenceFileKind::ProfessionsTable)
        message += QStringLiteral("\nКлассификатор профессий заполнен заново, записей: %1.").arg(m_checkedProfessions.size());
    return message;
}
