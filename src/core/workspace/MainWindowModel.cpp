/*
 * Answers the main window's questions about the stored lists and carries out its changes, mostly
 * by building a short-lived query, loader, deletion or carry-over object on the module's
 * connection. currentListId is the shared state: saving the general data and carrying over set it,
 * while reading, deleting and repairing act on whatever key it holds.
 */
#include "MainWindowModel.h"

#include "app/IProgress.h"
#include "db/ListDeletion.h"
#include "db/ListLoader.h"
#include "db/ListQueries.h"
#include "db/ObjectStore.h"
#include "db/RowValues.h"
#include "db/TListDBModule.h"
#include "model/ReportingPeriods.h"
#include "model/TReferenceData.h"
#include "ops/BasisCodeRepair.h"

#include <cmath>

MainWindowModel::MainWindowModel(TListDBModule &database, const TReferenceData &reference)
    : m_database(database), m_reference(reference)
{
}

SqliteConnection &MainWindowModel::connection() const
{
    return m_database.connection();
}

SqliteConnection &MainWindowModel::classifierConnection() const
{
    return m_database.classifConnection();
}

const QString &MainWindowModel::programFolder() const
{
    return m_database.folder();
}

ProgramSettings MainWindowModel::settings() const
{
    return ProgramSettings::inFolder(programFolder());
}

bool MainWindowModel::viewOnly() const
{
    return m_database.viewOnly();
}

int MainWindowModel::storedListCount() const
{
    // Reads every stored list just to count them; the order plays no part in the count.
    return static_cast<int>(ListQueries(connection()).lists(ListQueries::ListOrder::ByName).size());
}

int MainWindowModel::firstStoredList() const
{
    const auto lists = ListQueries(connection()).lists(ListQueries::ListOrder::ByName);
    // No stored list gives -1, the same key currentListId uses for a new list.
    return lists.empty() ? -1 : lists.front().listId;
}

TTheList MainWindowModel::currentList() const
{
    TTheList list;
    ListLoader(connection(), EmployeeOrder::ByName).loadListHeader(currentListId, list);
    return list;
}

int MainWindowModel::subdivisionCount() const
{
    return ListQueries(connection()).getSubdivCount(currentListId);
}

int MainWindowModel::periodCode(int choice)
{
    return ReportingPeriods::periodCodeOfIndex(choice);
}

int MainWindowModel::periodChoice(int periodCode)
{
    // Codes 3, 6, 9 and 12 divided by 3 give 1..4, so the choices are 0..3. lround sends any other
    // code to the nearest choice: 4 gives round(1.33) = 1, so choice 0. Codes 0 and -1 mean no
    // period.
    return periodCode != 0 && periodCode != -1 ? static_cast<int>(std::lround(periodCode / 3.0)) - 1 : -1;
}

QString MainWindowModel::saveGeneralData(TTheList &list, const QDate &today)
{
    const QString refusal = ObjectStore(connection()).saveGeneralData(list, today);
    // Only a list that was stored becomes current; after a refusal the current key stays as it
    // was.
    if (refusal.isEmpty())
        currentListId = list.list_id;
    return refusal;
}

void MainWindowModel::deleteCurrentList()
{
    ListDeletion(connection()).deleteList(currentListId);
}

void MainWindowModel::deleteSubdivisions(const QList<int> &subdivIds, IProgress &progress)
{
    ListDeletion deletion(connection());
    int done = 0;
    for (const int subdivId : subdivIds) {
        deletion.deleteSubdivision(subdivId);
        // The position counts the deletions done and ends at the number of ids.
        progress.setPosition(++done);
    }
}

QString MainWindowModel::carryOverRefusal(const ListCarryOver::Target &target)
{
    return ListCarryOver(connection(), m_reference.dopTariffRules, employeeOrderOf(settings())).duplicateRefusal(currentListId, target);
}

int MainWindowModel::carryOver(const ListCarryOver::Target &target, const QString &shownYear, int shownPeriodCode,
                               bool useLastPosition, IProgress &progress)
{
    // The shown year and period are weighed against the target's to decide whether dismissed
    // employees are dropped. A shown year that is not a number becomes 0 through toInt.
    const bool dropDismissed =
        ListCarryOver::dropsDismissed(shownYear.trimmed().toInt(), shownPeriodCode, target.year.toInt(), target.period);
    currentListId = ListCarryOver(connection(), m_reference.dopTariffRules, employeeOrderOf(settings()))
                        .copyListToNewPeriod(currentListId, target, dropDismissed, useLastPosition, progress);
    return currentListId;
}

int MainWindowModel::wholeYear(const QString &shownYear)
{
    return RowValues::toInteger(shownYear.trimmed());
}

int MainWindowModel::repairBasisCodes(int year, const std::function<void(const QString &)> &addLine)
{
    return BasisCodeRepair(connection(), m_reference.sameLgotRules).run(currentListId, year, addLine);
}
