#include "TListSaver.h"

#include "PerechFileName.h"
#include "PerechXmlComposer.h"

#include "app/AppError.h"
#include "app/IProgress.h"
#include "model/BasisCodeLists.h"
#include "db/ListLoader.h"
#include "db/SqliteConnection.h"
#include "model/TReferenceData.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <functional>

namespace {
void writeFile(const QString &folder, const QString &fileName, const std::function<bool(QIODevice &)> &write)
{
    if (!QFileInfo(folder).isDir())
        throw AppError(QStringLiteral("Папка %1 не найдена. Файл не сохранен.").arg(QDir::toNativeSeparators(folder)));
    const QString path = QDir(folder).filePath(fileName);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw AppError(QStringLiteral("Не удалось создать файл %1: нет права записи в папку (%2).")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));
    if (!write(file) || !file.commit())
        throw AppError(QStringLiteral("Ошибка записи в файл %1 (%2). Файл не сохранен.")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));
}
}

TListSaver::TListSaver(IProgress &progress) : m_progress(progress)
{
}

QString TListSaver::save(SqliteConnection &db, const QString &folder, int listId, bool checkMark)
{
    const auto stored = db.prepare(QStringLiteral("select count(*) from List where list_id=?"));
    stored->bind(1, listId);
    if (!stored->next() || stored->integer(0) == 0)
        throw AppError(QStringLiteral("Перечень с кодом %1 не найден в базе данных.").arg(listId));
    TTheList list;
    ListLoader(db).loadOrgFromDB(listId, ListLoader::allSubdivisions, list, m_progress);
    return saveList(folder, list, checkMark);
}

QString TListSaver::saveList(const QString &folder, const TTheList &list, bool checkMark)
{
    const QString fileName = PerechFileName::forList(list);
    m_progress.setText(QStringLiteral("Сохранение в файл ") + fileName + QStringLiteral("..."));
    m_progress.setMaximum(list.getPosCount() + list.getEmplCount());
    m_progress.setPosition(0);
    PerechXmlComposer composer(TReferenceData::current().list12Spelling, BasisCodeLists::get().forcedFact, m_progress);
    writeFile(folder, fileName, [&](QIODevice &file) { return composer.compose(list, checkMark, file); });
    return fileName;
}
