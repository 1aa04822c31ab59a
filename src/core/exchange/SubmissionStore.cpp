/*
 * Keeps unchanged copies of saved Перечень files in a folder and lists them back. keep copies a
 * file under a name built from the save moment, the list key, the checked mark and the saved name,
 * then records organisation and type in index.json. submissions parses each file name back with
 * fromKeptName and takes organisation and type from the index or, failing that, from the kept file
 * itself. It then sorts the results newest first, and newestOf relies on that order. The kept name
 * is the only record of moment, key and mark, so keptName and keptNamePattern must stay in step.
 */
#include "SubmissionStore.h"

#include "PerechFileLists.h"
#include "PerechFileName.h"

#include "app/AppError.h"
#include "app/SafeFileWriter.h"
#include "model/TTheList.h"
#include "reference/ReferenceDataLoader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>

namespace {
// Fixed-width digits make the stamp's text order its time order, and it must match the first group
// of keptNamePattern.
const QString kStampFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
const QString kIndexName = QStringLiteral("index.json");
const QString kChecked = QStringLiteral("checked");
const QString kUnchecked = QStringLiteral("unchecked");

// "<moment>_L<list key>_<checked|unchecked>_<name saved under>"
const QRegularExpression &keptNamePattern()
{
    // Group 2 allows a minus so an unstored list's key -1 still parses, and group 4 runs to the
    // end, so a saved name containing underscores stays whole.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("([0-9]{8}-[0-9]{6}-[0-9]{3})_L(-?[0-9]+)_(checked|unchecked)_(.+)")));
    return pattern;
}

// PERECH-Y-<year>-P-<period>-ORG-<registration number>.XML
const QRegularExpression &savedNamePattern()
{
    // A kept file whose saved part does not match this is left out of every listing.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("PERECH-Y-([0-9]+)-P-([0-9]+)-ORG-(.+)\\.XML")), QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// For list 7, checked, saved as X, this gives "<stamp>_L7_checked_X".
QString keptName(const QDateTime &savedAt, int listId, bool checked, const QString &savedName)
{
    return QStringLiteral("%1_L%2_%3_%4")
        .arg(savedAt.toString(kStampFormat))
        .arg(listId)
        .arg(checked ? kChecked : kUnchecked, savedName);
}

// Copies the file's bytes through a writer that puts the copy in place only when it is whole.
QString copyFile(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("файл %1 не открывается").arg(QDir::toNativeSeparators(source));
    SafeFileWriter out(target);
    if (!out.open())
        return out.failure();
    while (!in.atEnd()) {
        // Reading 1 MiB at a time keeps a large file from being held whole in memory.
        const QByteArray chunk = in.read(1 << 20);
        // An empty chunk without an error status is only the end of data; just a read error
        // aborts.
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return QStringLiteral("файл %1 не читается").arg(QDir::toNativeSeparators(source));
        if (out.write(chunk) != chunk.size())
            return out.failure();
    }
    if (!out.commit())
        return out.failure();
    return {};
}
}

// The schema path is used only to read a kept file that the index has no entry for.
SubmissionStore::SubmissionStore(const QString &programFolder)
    : m_folder(QDir(programFolder).filePath(QStringLiteral("submitted"))),
      m_schemaFile(ReferenceDataLoader::schemaPath(programFolder))
{
}

QString SubmissionStore::keep(const QString &savedFile, const TTheList &list, bool checked, const QDateTime &savedAt)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(m_folder))
        return QStringLiteral("Не удалось создать папку %1 для копий сданных Перечней.").arg(QDir::toNativeSeparators(m_folder));
    // Two saves within one millisecond still get a name each.
    QDateTime moment = savedAt;
    QString name = keptName(moment, list.list_id, checked, QFileInfo(savedFile).fileName());
    // Each clash moves the stamp one millisecond later, so the stored moment can exceed the real
    // save by the number of clashes.
    while (QFileInfo::exists(QDir(m_folder).filePath(name))) {
        moment = moment.addMSecs(1);
        name = keptName(moment, list.list_id, checked, QFileInfo(savedFile).fileName());
    }
    if (const QString failure = copyFile(savedFile, QDir(m_folder).filePath(name)); !failure.isEmpty())
        return QStringLiteral("Копия файла не сохранена в папке %1: %2.").arg(QDir::toNativeSeparators(m_folder), failure);
    // The whole index is read, changed and rewritten, keyed by the kept file's name.
    QJsonObject index = readIndex();
    index.insert(name, QJsonObject{{QStringLiteral("org"), list.name}, {QStringLiteral("type"), list.listType}});
    // The copy is kept even when the index cannot be written: its entry is then read from the file.
    writeIndex(index);
    return {};
}

QJsonObject SubmissionStore::readIndex() const
{
    // A missing index yields an empty object, the same as a damaged one.
    QFile file(QDir(m_folder).filePath(kIndexName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A damaged index reads as an empty one; every entry is then read from its file.
    return QJsonDocument::fromJson(file.readAll()).object();
}

void SubmissionStore::writeIndex(const QJsonObject &index) const
{
    SafeFileWriter file(QDir(m_folder).filePath(kIndexName));
    const QByteArray bytes = QJsonDocument(index).toJson();
    // A failed write is silent and nothing is committed.
    if (file.open() && file.write(bytes) == bytes.size())
        file.commit();
}

std::optional<Submission> SubmissionStore::fromKeptName(const QString &keptName) const
{
    // Any file not named as keptName builds, index.json included, gives no submission.
    const QRegularExpressionMatch kept = keptNamePattern().match(keptName);
    if (!kept.hasMatch())
        return std::nullopt;
    const QRegularExpressionMatch saved = savedNamePattern().match(kept.captured(4));
    if (!saved.hasMatch())
        return std::nullopt;
    Submission submission;
    submission.keptFile = QDir(m_folder).filePath(keptName);
    submission.originalName = kept.captured(4);
    submission.savedAt = QDateTime::fromString(kept.captured(1), kStampFormat);
    submission.listId = kept.captured(2).toInt();
    submission.checked = kept.captured(3) == kChecked;
    submission.year = saved.captured(1);
    // A period of 0 in the name reads as 12: P-0 gives 12, P-3 gives 3.
    submission.period = saved.captured(2).toInt() == 0 ? 12 : saved.captured(2).toInt();
    submission.regNum = saved.captured(3);
    return submission;
}

std::vector<Submission> SubmissionStore::submissions(int listId) const
{
    const QJsonObject index = readIndex();
    std::vector<Submission> found;
    // The folder, not the index, decides what is listed, so index entries without a file are
    // ignored.
    for (const QString &name : QDir(m_folder).entryList(QDir::Files)) {
        std::optional<Submission> submission = fromKeptName(name);
        if (!submission || (listId != -1 && submission->listId != listId))
            continue;
        const QJsonObject entry = index.value(name).toObject();
        // Only the "org" key decides whether the entry is used; a missing "type" then gives an
        // empty type.
        if (entry.contains(QStringLiteral("org"))) {
            submission->orgName = entry.value(QStringLiteral("org")).toString();
            submission->listType = entry.value(QStringLiteral("type")).toString();
        } else {
            try {
                // What is read here is not written back to the index, so each listing reads such a
                // file again.
                const TTheList header = PerechFileLists::read(submission->keptFile, PerechXmlReader::Content::Whole, m_schemaFile).front();
                submission->orgName = header.name;
                submission->listType = header.listType;
            } catch (const AppError &) {
                // A kept file that no longer reads is still listed, by what its name tells.
            }
        }
        found.push_back(std::move(*submission));
    }
    std::sort(found.begin(), found.end(), [](const Submission &a, const Submission &b) {
        return a.savedAt > b.savedAt;
    });
    return found;
}

Submission SubmissionStore::newestOf(const QString &regNum, const QString &year, int period) const
{
    // Periods are compared by their code in the file name, and in this newest-first list the first
    // match is the newest.
    for (const Submission &submission : submissions())
        if (submission.regNum == regNum && submission.year == year && PerechFileName::periodCode(submission.period) == PerechFileName::periodCode(period))
            return submission;
    return {};
}

void SubmissionStore::copyTo(const Submission &submission, const QString &target)
{
    if (const QString failure = copyFile(submission.keptFile, target); !failure.isEmpty())
        throw AppError(QStringLiteral("Файл %1 не сохранен: %2.").arg(QDir::toNativeSeparators(target), failure));
}
