/*
 * Compares a stored list with the same organisation's list read from a submitted file. compare()
 * stops after the comparison. makeCorrecting() also builds the correcting list and stores it as a
 * new list. Both calls replace m_protocol with the text of their own result.
 */
#include "ListCorrection.h"

#include "ComparisonProtocol.h"
#include "CorrectingList.h"
#include "SubmittedList.h"

#include "app/ProgramSettings.h"
#include "db/ListLoader.h"
#include "db/ListQueries.h"
#include "db/ListStore.h"
#include "reference/ReferenceDataLoader.h"

#include <QDir>
#include <QFileInfo>

ListCorrection::ListCorrection(SqliteConnection &connection, IProgress &progress, QString programFolder)
    : m_connection(connection), m_progress(progress), m_programFolder(std::move(programFolder))
{
}

TTheList ListCorrection::loadStored(int listId)
{
    // requireList runs before anything is loaded.
    ListQueries(m_connection).requireList(listId);
    TTheList list;
    // The employee order comes from the settings in the program folder.
    ListLoader(m_connection, employeeOrderOf(ProgramSettings::inFolder(m_programFolder))).loadOrgFromDB(listId, ListLoader::allSubdivisions, list, m_progress);
    return list;
}

ListComparison::Result ListCorrection::compare(int listId, const QString &fileName)
{
    const TTheList current = loadStored(listId);
    // Out of the file's lists, readFor picks the one for the stored list's organisation.
    const TTheList submitted = SubmittedList::readFor(fileName, current, ReferenceDataLoader::schemaPath(m_programFolder));
    ListComparison::Result result = ListComparison::compare(submitted, current);
    m_protocol = ComparisonProtocol::lines(
        QStringLiteral("Сравнение Перечня с файлом %1").arg(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath())),
        result);
    return result;
}

int ListCorrection::makeCorrecting(int listId, const QString &fileName)
{
    const TTheList current = loadStored(listId);
    const TTheList submitted = SubmittedList::readFor(fileName, current, ReferenceDataLoader::schemaPath(m_programFolder));
    const ListComparison::Result result = ListComparison::compare(submitted, current);
    TTheList correcting = CorrectingList::make(current, submitted, result);
    // correcting.list_id is read only after saveAsNewList, for the title and the return value.
    // forgetKeys left it at -1 before the save.
    ListStore(m_connection).saveAsNewList(correcting, QStringLiteral("Сохранение корректирующего Перечня..."), m_progress);
    // The protocol is replaced only after a save returns, so a save that throws leaves the
    // previous protocol in place.
    m_protocol = ComparisonProtocol::lines(
        QStringLiteral("Корректирующий Перечень (код %1) по файлу %2")
            .arg(correcting.list_id)
            .arg(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath())),
        result);
    return correcting.list_id;
}
