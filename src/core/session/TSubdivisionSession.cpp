/*
 * Holds one subdivision open in the editor: its fields, positions table and named list, the stored
 * rows deleted since the last save, and images of what was loaded and shown. prepareSubdivToOpen
 * takes the list, subdivision and switches, and show loads the tables from the database and checks
 * the dates. save and saveOnly check, write in one transaction and refresh the images. After any
 * change to the list, period or switches rebuildChecks runs, because the checks read a context
 * filled from these members.
 */
#include "TSubdivisionSession.h"

#include "RowClipboard.h"
#include "TSubdivisionWriter.h"
#include "TableRowMapping.h"
#include "app/AppError.h"
#include "app/DateFormat.h"
#include "app/IProgress.h"
#include "app/ProgramSettings.h"
#include "check/TCheckContext.h"
#include "db/ObjectStore.h"
#include "db/ListLoader.h"
#include "db/StoreTransaction.h"
#include "editor/TableColumns.h"
#include "model/ReportingPeriods.h"

#include <algorithm>

namespace {

const QStringList &workedTimeStagBases()
{
    // A named-list row with one of these стаж bases makes the worked-time column visible.
    static const QStringList bases{QStringLiteral("ФАКТИЧЕСКИ-ОТРАБОТАННОЕ-ВРЕМЯ"), QStringLiteral("ВОДОЛАЗ"),
                                   QStringLiteral("УИК104"), QStringLiteral("ПОЛЕ")};
    return bases;
}

const QString &initialListType()
{
    static const QString type = QStringLiteral("ИСХОДНЫЙ");
    return type;
}

// The editor's bounds of the reporting period; a missing begin is the first day of the year.
TPeriod boundPeriodOf(const TTheList &list)
{
    // When no period is found, both bounds start empty. A missing begin becomes "01.01." followed
    // by the list's year text.
    TPeriod period = ReportingPeriods::getReportingPeriod(list.year, list.period, list.isProgrTotal).value_or(TPeriod());
    if (period.fBeg.isEmpty())
        period.fBeg = QStringLiteral("01.01.") + list.year;
    return period;
}

const TSubdivision *subdivisionOf(const TTheList &list, int subdivId)
{
    for (const TSubdivision &subdivision : list.subdiv)
        if (subdivision.subdiv_id == subdivId)
            return &subdivision;
    // An unknown id falls back to the first subdivision. Only a list without subdivisions gives
    // null, which loadSubOnFormFromDB turns into an error.
    return list.subdiv.empty() ? nullptr : &list.subdiv.front();
}

} // namespace

TSubdivisionSession::Switches TSubdivisionSession::Switches::of(const ProgramSettings &settings)
{
    return Switches{settings.getCheckBeforeSaveSub(), settings.getAutoFact(), employeeOrderOf(settings)};
}

TSubdivisionSession::TSubdivisionSession(SqliteConnection &connection, RowClipboard &clipBoard,
                                         const TReferenceData &reference)
    : m_connection(connection), m_clipBoard(clipBoard), m_reference(reference), m_choices(reference)
{
    rebuildChecks();
}

TSubdivisionSession::~TSubdivisionSession() = default;

void TSubdivisionSession::rebuildChecks()
{
    // The checks are released before the context they were built on is replaced.
    m_checks.reset();
    m_context = std::make_unique<TCheckContext>(m_reference);
    m_context->boundPeriod = m_boundPeriod;
    // A year text that is not a number gives 0.
    m_context->year = m_org.year.toInt();
    m_context->isOriginal = m_isOriginal;
    m_context->isAutoFact = m_switches.isAutoFact;
    m_context->checkBeforeSave = m_switches.checkBeforeSave;
    m_context->org = &m_org;
    m_context->subdivId = m_currSubdivId;
    m_checks = std::make_unique<TEditorChecks>(m_checkMessages, *m_context, m_fields, m_positions, m_nameList, m_postList);
}

void TSubdivisionSession::setCollecting(TCollectedLines *collector)
{
    m_checkMessages.setCollecting(collector);
}

void TSubdivisionSession::prepareSubdivToOpen(const TTheList &list, int subdivId, int selectedEmpl,
                                              int selectedPeriod, Switches switches)
{
    m_org = list;
    m_currSubdivId = subdivId;
    m_activityTypes = list.actTypes;
    m_selectedEmpl = selectedEmpl;
    m_selectedPeriod = selectedPeriod;
    // Original only when both the list's type and the first classifier item are ИСХОДНЫЙ; an empty
    // classifier counts as ИСХОДНЫЙ through value's default.
    m_isOriginal = list.listType == initialListType()
                   && m_reference.listTypes.value(0, initialListType()) == initialListType();
    m_switches = switches;
    m_boundPeriod = boundPeriodOf(list);
    m_selActivityType = list.actTypes;
    rebuildChecks();
}

void TSubdivisionSession::resetForOpening()
{
    m_marker.reset();
    m_search.reset();
    m_messages.clear();
    m_posDeleted.clear();
    m_namDeleted.clear();
    m_namPeriodDeleted.clear();
    m_undo.clear();
    m_selectedRow = 1;
}

TFieldCheckResult TSubdivisionSession::show(IProgress &progress, const QString &leadingText)
{
    resetForOpening();
    TFieldCheckResult result;
    // -1 is a new subdivision: nothing is read, and the images are taken of the empty state, so
    // nothing counts as changed until something is typed.
    if (m_currSubdivId == -1) {
        clearFields();
        m_positions.clearRows();
        m_nameList.clearRows();
        m_posTableImage.clear();
        m_nameTableImage.clear();
        takeShownImages();
        m_fieldsImage = m_fields;
        m_activityImage = m_selActivityType;
        m_workedTimeVisible = false;
        m_needUpdate = false;
    } else {
        TTheList list;
        // The whole organisation is read into a fresh list that replaces m_org, so the checks are
        // rebuilt before the subdivision is loaded and checked.
        ListLoader(m_connection, m_switches.employeeOrder).loadOrgFromDB(m_org.list_id, m_currSubdivId, list, progress, leadingText);
        m_org = std::move(list);
        rebuildChecks();
        showCheckText(progress, leadingText);
        result = loadSubOnFormFromDB(m_org);
    }
    // Runs on both branches; it numbers data rows from 1 and clears the number of every later row.
    renumber(m_nameList);
    QDate begin;
    DateFormat::tryStrToDate(m_boundPeriod.fBeg, begin);
    m_choices.adjustToPeriod(begin);
    return result;
}

void TSubdivisionSession::clearFields()
{
    m_fields.clear();
    m_selActivityType.clear();
}

TFieldCheckResult TSubdivisionSession::loadSubOnFormFromDB(const TTheList &list)
{
    const TSubdivision *subdivision = subdivisionOf(list, m_currSubdivId);
    // Only an organisation with no subdivisions at all reaches this.
    if (!subdivision)
        throw AppError(QStringLiteral("Подразделение не найдено в базе данных"));
    loadFields(*subdivision);
    loadPositions(*subdivision);
    loadNameList(*subdivision);
    updateWorkedTimeVisibility();
    // The stored images are taken before the checks run, so the writer later compares against
    // exactly what came from the database.
    takeSnapshots();
    selectRequestedRow();
    const TFieldCheckResult result = CheckFields();
    takeShownImages();
    // A failed date check does not stop loading; it leaves m_needUpdate as it was, and the caller
    // shows the result.
    if (result.ok())
        m_needUpdate = false;
    return result;
}

void TSubdivisionSession::loadFields(const TSubdivision &s)
{
    m_fields.clear();
    const std::pair<const QString &, const QString &> values[] = {
        {TEditFields::fNum, s.num},
        {TEditFields::fName, s.name},
        {TEditFields::fDiscription, s.discript},
        {TEditFields::fAttest, s.attDate},
        {TEditFields::fSpec, s.specDate},
        {TEditFields::fMName, s.manufName},
        {TEditFields::fMDiscription, s.manufDiscr},
        {TEditFields::fSectionName, s.sectName},
        {TEditFields::fSectionDiscription, s.sectDiscr},
        {TEditFields::fAddress, s.address},
        {TEditFields::fNav1Beg, s.nav1beg},
        {TEditFields::fNav1End, s.nav1end},
        {TEditFields::fNav2Beg, s.nav2beg},
        {TEditFields::fNav2End, s.nav2end},
        {TEditFields::fOt1Beg, s.ot1beg},
        {TEditFields::fOt1End, s.ot1end},
        {TEditFields::fOt2Beg, s.ot2beg},
        {TEditFields::fOt2End, s.ot2end},
    };
    for (const auto &[field, value] : values)
        m_fields.setValue(field, value);
    m_selActivityType = s.actTypes;
}

void TSubdivisionSession::loadPositions(const TSubdivision &subdivision)
{
    m_positions.clearRows();
    for (const TListPosition &position : subdivision.pos) {
        // Each position is written into the table's last row, and then a further row is appended
        // after it.
        const int row = m_positions.rowCount() - 1;
        TableRowMapping::positionToRow(position, m_positions, row);
        // The stored id marks the row as stored; rows typed in keep -1, which tableChanged treats
        // as new.
        m_positions.data(row).id = position.position_id;
        m_positions.data(row).privbasis_id = position.basisID;
        m_positions.appendRow();
    }
    renumber(m_positions);
}

void TSubdivisionSession::loadNameList(const TSubdivision &subdivision)
{
    m_nameList.clearRows();
    // An employee without any work period still gets one row, filled from this default period.
    static const TWorkPeriod noPeriod;
    for (const TEmployee &employee : subdivision.empl) {
        const std::size_t periods = std::max<std::size_t>(employee.workPeriod.size(), 1);
        for (std::size_t p = 0; p < periods; ++p) {
            const TWorkPeriod &period = employee.workPeriod.empty() ? noPeriod : employee.workPeriod[p];
            const int row = m_nameList.rowCount() - 1;
            TableRowMapping::employeeToRow(employee, m_nameList, row);
            TableRowMapping::periodToRow(period, m_nameList, row);
            TDBData &data = m_nameList.data(row);
            // 1 marks an employee's first row and 2 each further period row. Every row carries the
            // employee id.
            data.rowType = p == 0 ? 1 : 2;
            data.id = employee.empl_id;
            data.period_id = period.period_id;
            data.privbasis_id = period.basisID;
            m_nameList.appendRow();
        }
    }
}

void TSubdivisionSession::updateWorkedTimeVisibility()
{
    m_workedTimeVisible = false;
    // The scan stops at the first row with such a basis.
    for (int row = 1; row <= m_nameList.lastDataRow() && !m_workedTimeVisible; ++row)
        m_workedTimeVisible = workedTimeStagBases().contains(m_nameList.cell(row, NameCol::Stag));
}

void TSubdivisionSession::takeSnapshots()
{
    m_posTableImage.take(m_positions);
    m_nameTableImage.take(m_nameList);
    m_fieldsImage = m_fields;
    m_activityImage = m_selActivityType;
}

void TSubdivisionSession::takeShownImages()
{
    m_posShownImage.take(m_positions);
    m_nameShownImage.take(m_nameList);
}

bool TSubdivisionSession::hasUnsavedChanges() const
{
    // Stored rows awaiting deletion count even when the tables look unchanged. The tables are
    // compared with the shown images, and the fields and activity kinds with the loaded ones.
    return !m_posDeleted.empty() || !m_namDeleted.empty() || !m_namPeriodDeleted.empty()
           || !m_fields.sameAs(m_fieldsImage) || m_selActivityType != m_activityImage
           || tableChanged(m_positions, m_posShownImage) || tableChanged(m_nameList, m_nameShownImage);
}

QString TSubdivisionSession::unsavedChangesQuestion()
{
    return QStringLiteral("Данные подразделения изменены и не сохранены. Сохранить изменения?");
}

// A stored row that differs from its image, or a new row with anything typed into it (its row
// number alone is no entry).
bool TSubdivisionSession::tableChanged(const TEditorTable &table, const TTableSnapshot &snapshot) const
{
    for (int row = 1; row <= table.lastDataRow(); ++row) {
        if (snapshot.unchanged(table, row))
            continue;
        // A differing stored row, or any row with the fired box set, counts at once.
        if (table.data(row).id != -1 || table.isFired(row))
            return true;
        const QStringList &cells = table.rowCells(row);
        // A new row counts only with text from its third cell onward.
        if (std::any_of(cells.begin() + 2, cells.end(), [](const QString &text) { return !text.isEmpty(); }))
            return true;
    }
    return false;
}

void TSubdivisionSession::selectRequestedRow()
{
    m_selectedRow = 1;
    // With no requested employee, or one that is not found, the first row stays selected.
    if (m_selectedEmpl == -1)
        return;
    for (int row = 1; row <= m_nameList.lastDataRow(); ++row) {
        const TDBData &data = m_nameList.data(row);
        // A requested period of -1 accepts the employee's first row; otherwise only the row with
        // that period id matches.
        if (data.id == m_selectedEmpl && (m_selectedPeriod == -1 || data.period_id == m_selectedPeriod)) {
            m_selectedRow = row;
            return;
        }
    }
}

void TSubdivisionSession::renumber(TEditorTable &table)
{
    // PosCol::Number serves both tables; rows after the last data row get an empty number.
    for (int row = 1; row < table.rowCount(); ++row)
        table.setCell(row, PosCol::Number, row <= table.lastDataRow() ? QString::number(row) : QString());
}

int TSubdivisionSession::employeeCount() const
{
    int count = 0;
    for (int row = 1; row <= m_nameList.lastDataRow(); ++row)
        count += m_nameList.data(row).rowType == 1 ? 1 : 0;
    return count;
}

TSubdivisionSession::Summary TSubdivisionSession::summary() const
{
    Summary summary;
    double staff = 0;
    for (int row = 1; row <= m_positions.lastDataRow(); ++row) {
        const QStringList &cells = m_positions.rowCells(row);
        // A position with nothing from the profession cell onward is not counted.
        if (std::none_of(cells.cbegin() + int(PosCol::Profession), cells.cend(), [](const QString &text) { return !text.isEmpty(); }))
            continue;
        ++summary.positions;
        // A staff text that is not a number adds 0; 1.5 and 0.5 give "2".
        staff += cells[PosCol::Staff].toDouble();
    }
    // Twelve significant digits hide floating-point noise: 0.1 plus 0.2 shows as "0.3".
    summary.staff = QString::number(staff, 'g', 12);
    summary.employees = employeeCount();
    summary.errors = m_messages.errorCount();
    return summary;
}

void TSubdivisionSession::showCheckText(IProgress &progress, const QString &leadingText)
{
    progress.setText(leadingText.isEmpty() ? QStringLiteral("Проверка данных подразделения")
                                           : leadingText + QStringLiteral(" (Проверка)"));
}

TFieldCheckResult TSubdivisionSession::CheckFields()
{
    // The two bad-date outcomes of the checks are turned into a message and the field to focus.
    switch (m_checks->CheckFields()) {
    case TEditorChecks::FullCheckResult::BadAttestationDate:
        return {QStringLiteral("Вы неверно заполнили дату аттестации рабочих мест!"), TEditFields::fAttest};
    case TEditorChecks::FullCheckResult::BadSpecialDate:
        return {QStringLiteral("Вы неверно заполнили дату специальной оценки рабочих мест!"), TEditFields::fSpec};
    case TEditorChecks::FullCheckResult::Ok:
        break;
    }
    return {};
}

TFieldCheckResult TSubdivisionSession::setCheckBeforeSave(bool on)
{
    m_switches.checkBeforeSave = on;
    // The switch lives in the context, so the checks are rebuilt. Turning it on checks at once;
    // turning it off reports nothing.
    rebuildChecks();
    return on ? CheckFields() : TFieldCheckResult{};
}

QString TSubdivisionSession::switchOffQuestion()
{
    return QStringLiteral("Проверка данных в настоящий момент включена.\n\rОтключать проверку рекомендуется только в "
                          "крайних случаях.\n\rОтсутствие проверки на ошибки заполнения Перечня может повлечь за "
                          "собой предоставление в КЦВ неверных сведений");
}

QString TSubdivisionSession::switchOnQuestion()
{
    return QStringLiteral("Проверка данных в настоящий момент выключена. Включение означает, что сохранение "
                          "введенной\n\rинформации будет невозможно, пока не будут устранены (если имеются) все "
                          "ошибки в позициях\n\rштатного расписания и поименном списке. Включить проверку?");
}

TSaveResult TSubdivisionSession::checkBeforeWriting(bool warningsConfirmed, IProgress &progress)
{
    // -1 means the list's general data are not stored yet, so there is no list to add the
    // subdivision to.
    if (m_org.list_id == -1)
        return {TSaveResult::Refused,
                QStringLiteral("Перед добавлением подразделения сохраните общие данные о Перечне"), QString()};
    progress.setMaximum(4);
    progress.setPosition(0);
    progress.setText(QStringLiteral("Проверка корректности заполнения данных..."));
    // Cleared first so the counts below cannot include earlier messages.
    m_messages.clear();
    showCheckText(progress, QString());
    const TFieldCheckResult dates = CheckFields();
    if (!dates.ok())
        return {TSaveResult::Refused, dates.message, dates.focus};
    // Errors refuse saving whether checking before save is on or off; only the message differs.
    if (m_messages.errorCount() > 0)
        return {TSaveResult::Refused,
                m_switches.checkBeforeSave
                    ? QStringLiteral("Перед сохранением Перечня необходимо исправить все ошибки")
                    : QStringLiteral("Несмотря на то, что проверка данных отключена,\n\rперед сохранением Перечня "
                                     "необходимо исправить указанные в списке ошибки"),
                QString()};
    // The caller answers the question and calls again with warningsConfirmed true to pass this
    // point.
    if (m_messages.warningCount() > 0 && !warningsConfirmed)
        return {TSaveResult::Confirm, QStringLiteral("Сохранить несмотря на наличие предупреждений?"), QString()};
    // A subdivision of the same list with the same number and section name refuses the save.
    if (ObjectStore(m_connection)
            .findSubdivision(m_org.list_id, m_fields.value(TEditFields::fNum), m_fields.value(TEditFields::fSectionName),
                             m_currSubdivId)
        != -1)
        return {TSaveResult::Refused, ObjectStore::duplicateSubdivisionMessage(), QString()};
    return {};
}

void TSubdivisionSession::write(IProgress &progress)
{
    StoreTransaction transaction(m_connection);
    TSubdivisionWriter writer(m_connection, transaction, m_reference.dopTariffs.value(0));
    progress.setText(QStringLiteral("Сохранение общей информации..."));
    writer.writeSubdivision(m_org.list_id, m_currSubdivId, m_fields, m_selActivityType);
    progress.setPosition(1);
    progress.setText(QStringLiteral("Удаление из базы удаленных пользователем позиций..."));
    // Deleted positions go before the positions are written, and deleted periods and employees
    // before the named list is written.
    writer.deletePositions(m_posDeleted);
    progress.setText(QStringLiteral("Сохранение позиций штатного рассписания..."));
    writer.writePositions(m_positions, m_posTableImage, m_currSubdivId, progress);
    progress.setPosition(2);
    progress.setText(QStringLiteral("Удаление из базы удаленных пользователем периодов работы..."));
    writer.deletePeriods(m_namPeriodDeleted);
    progress.setText(QStringLiteral("Удаление из базы удаленных пользователем работников ..."));
    writer.deleteEmployees(m_namDeleted);
    progress.setText(QStringLiteral("Сохранение поименного списка..."));
    writer.writeNameList(m_nameList, m_nameTableImage, m_currSubdivId, progress);
    progress.setPosition(3);
    // Commit is reached only when every write above returned without throwing.
    transaction.commit();
    // What is stored now is the point nothing goes back beyond: the rows carry their new ids.
    m_undo.clear();
    m_posDeleted.clear();
    m_namDeleted.clear();
    m_namPeriodDeleted.clear();
    progress.setText(QStringLiteral("Сохранение завершено..."));
    progress.setPosition(4);
}

TSaveResult TSubdivisionSession::save(bool warningsConfirmed, IProgress &progress)
{
    TSaveResult result = checkBeforeWriting(warningsConfirmed, progress);
    if (!result.saved())
        return result;
    try {
        write(progress);
    } catch (const AppError &error) {
        // Only AppError becomes a refusal; any other exception passes to the caller.
        return {TSaveResult::Refused, error.message(), QString()};
    }
    rebuildChecks();
    return result;
}

TSaveResult TSubdivisionSession::saveOnly(bool warningsConfirmed, IProgress &progress)
{
    TSaveResult result = save(warningsConfirmed, progress);
    if (!result.saved())
        return result;
    // Images are taken only after a successful write, so a refused save leaves the unsaved state
    // as it was.
    takeSnapshots();
    // Just saved, the window shows exactly what is stored.
    m_posShownImage = m_posTableImage;
    m_nameShownImage = m_nameTableImage;
    // close reports this flag, telling its caller that stored data changed.
    m_needUpdate = true;
    m_org = reloadedList(progress);
    // The checks are rebuilt on the reloaded list, because the context copies its year and points
    // at m_org.
    rebuildChecks();
    return result;
}

bool TSubdivisionSession::close()
{
    m_undo.clear();
    m_positions.clearRows();
    m_nameList.clearRows();
    // True when saveOnly has stored data since the last load whose dates passed the check.
    return m_needUpdate;
}

// The checks compare typed periods with the stored list's and subdivision's own fields; the rows
// are in the window already, so they are not read again.
TTheList TSubdivisionSession::reloadedList(IProgress &progress)
{
    TTheList list;
    // Only the list and its subdivisions are read, unlike the full load in show.
    ListLoader(m_connection, m_switches.employeeOrder).loadListAndSubdivisions(m_org.list_id, m_currSubdivId, list, progress);
    return list;
}
