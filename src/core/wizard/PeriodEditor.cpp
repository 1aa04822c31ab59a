/*
 * Edits one employee's work periods against the database, one period on the form at a time. open
 * shows the first stored period or a cleared one; choose, add, deleteCurrent and close each write
 * or drop the shown period before moving on. m_currentPeriodId and m_loaded are the shared state:
 * save writes the form over m_loaded under the current id, and load resets both from a fresh read.
 * Validation checks the form against the offered professions, the reference's basis codes and the
 * list codes those bases allow.
 */
#include "PeriodEditor.h"

#include "app/DateFormat.h"
#include "db/ListDeletion.h"
#include "db/ObjectStore.h"
#include "db/SqliteConnection.h"
#include "db/WorkPeriodQueries.h"
#include "editor/ListCodeChoices.h"
#include "model/TReferenceData.h"

namespace {
bool isListBasis(const QString &code)
{
    // These two basis codes are the ones that make a list code required.
    return code == QStringLiteral("27-1") || code == QStringLiteral("27-2");
}

bool isDate(const QString &text)
{
    QDate date;
    return DateFormat::tryStrToDate(text, date);
}
}

PeriodEditor::PeriodEditor(SqliteConnection &db, const TReferenceData &reference, TEmployee employee,
                           std::vector<TListPosition> positions)
    : m_db(db), m_reference(reference), m_employee(std::move(employee)), m_positions(std::move(positions))
{
}

QStringList PeriodEditor::professions() const
{
    QStringList names;
    for (const TListPosition &position : m_positions)
        names << position.proff;
    return names;
}

const QStringList &PeriodEditor::basisCodes() const
{
    return m_reference.basisCodes;
}

const QStringList &PeriodEditor::listCodes(const std::array<QString, 3> &basis) const
{
    return ListCodeChoices::forBases(m_reference, basis[0], basis[1], basis[2]);
}

std::vector<PeriodEditor::Field> PeriodEditor::invalid(const Entry &entry) const
{
    std::vector<Field> fields;
    if (!professions().contains(entry.profession))
        fields.push_back(Field::Profession);
    if (!isDate(entry.begDate))
        fields.push_back(Field::BegDate);
    if (!isDate(entry.endDate))
        fields.push_back(Field::EndDate);
    // At least one of the three basis slots must hold a known code, and empty slots are ignored:
    // only the second slot filled with a known code passes.
    if (std::none_of(entry.basis.begin(), entry.basis.end(),
                     [this](const QString &code) { return !code.isEmpty() && basisCodes().contains(code); }))
        fields.push_back(Field::Basis);
    const bool listCodeNeeded = std::any_of(entry.basis.begin(), entry.basis.end(), isListBasis);
    // A list code is required only when some basis is 27-1 or 27-2, and then it must be among the
    // codes those bases offer.
    if (listCodeNeeded && (entry.list12.isEmpty() || !listCodes(entry.basis).contains(entry.list12)))
        fields.push_back(Field::List12);
    double rate = 0;
    // Rate is optional, and a blank rate passes; otherwise it must parse as a number no greater
    // than 2, so 1.5 passes while 2.5 or text fails.
    if (!entry.rate.trimmed().isEmpty() && (!DateFormat::tryStrToFloat(entry.rate, rate) || rate > 2))
        fields.push_back(Field::Rate);
    return fields;
}

void PeriodEditor::takeProfession(Entry &entry) const
{
    // When several positions share a profession, the first one in m_positions supplies the bases.
    for (const TListPosition &position : m_positions) {
        if (position.proff == entry.profession) {
            entry.basis = position.basis;
            entry.list12 = position.list12;
            return;
        }
    }
    // An unknown profession clears the bases and list code, so values taken from an earlier choice
    // do not stay on the form.
    entry.basis = {};
    entry.list12.clear();
}

PeriodEditor::Entry PeriodEditor::cleared(const TPeriod &reporting)
{
    Entry entry;
    entry.begDate = reporting.fBeg;
    entry.endDate = reporting.fEnd;
    return entry;
}

std::vector<WorkPeriodRows::Row> PeriodEditor::rows() const
{
    return WorkPeriodRows::of(m_db, m_employee.empl_id);
}

PeriodEditor::Entry PeriodEditor::open(const TPeriod &reporting)
{
    const auto stored = rows();
    // With no stored periods, the id goes to -1 and m_loaded is reset, so the next save treats the
    // form as a new period.
    if (stored.empty()) {
        m_currentPeriodId = -1;
        m_loaded = TWorkPeriod();
        return cleared(reporting);
    }
    return load(stored.front().periodId);
}

PeriodEditor::Entry PeriodEditor::choose(int periodId, const Entry &shown)
{
    // A new form that was never stored is dropped when another period is chosen; a stored one is
    // written whether it is valid or not.
    if (m_currentPeriodId != -1)
        save(shown);
    return load(periodId);
}

PeriodEditor::Entry PeriodEditor::add(const Entry &shown, const TPeriod &reporting)
{
    // The shown period is written even when it is new; validity is left to the caller.
    save(shown);
    m_currentPeriodId = -1;
    m_loaded = TWorkPeriod();
    return cleared(reporting);
}

QString PeriodEditor::deleteQuestion(const Entry &shown)
{
    return QStringLiteral("Вы действительно хотите удалить период ") + shown.begDate + QStringLiteral(" - ") + shown.endDate
        + QLatin1Char('?');
}

PeriodEditor::Entry PeriodEditor::deleteCurrent(const TPeriod &reporting)
{
    // Deleting a new period only resets the id; open then rereads whatever periods remain in the
    // database.
    if (m_currentPeriodId != -1)
        ListDeletion(m_db).deleteWorkPeriod(m_currentPeriodId);
    m_currentPeriodId = -1;
    return open(reporting);
}

void PeriodEditor::close(const Entry &shown)
{
    // An invalid form is discarded on close, whether it was stored or new.
    if (valid(shown))
        save(shown);
}

void PeriodEditor::save(const Entry &entry)
{
    // Starting from m_loaded carries the tariff and UT class through unchanged.
    TWorkPeriod period = m_loaded;
    period.period_id = m_currentPeriodId;
    period.period.fBeg = entry.begDate;
    period.period.fEnd = entry.endDate;
    period.post_staff = entry.profession;
    period.post = entry.post;
    period.basis = entry.basis;
    period.list12 = entry.list12;
    period.rate = entry.rate;
    period.hours = entry.hours;
    ObjectStore(m_db).savePeriod(m_employee, period);
    // period_id is read back after the store call, so if the store gave a new period an id, later
    // saves go to that row.
    m_currentPeriodId = period.period_id;
    m_loaded = period;
}

PeriodEditor::Entry PeriodEditor::load(int periodId)
{
    // An id that is no longer found reads as a default period, and the form is built from its
    // default fields.
    const TWorkPeriod loaded = WorkPeriodQueries(m_db).period(periodId).value_or(TWorkPeriod());
    m_currentPeriodId = periodId;
    // The tariff and UT class are kept as stored: the page does not show them.
    m_loaded = TWorkPeriod();
    m_loaded.dopTariff = loaded.dopTariff;
    m_loaded.utClass = loaded.utClass;
    return Entry{loaded.period.fBeg, loaded.period.fEnd, loaded.post_staff, loaded.post, loaded.basis,
                 loaded.list12, loaded.rate, loaded.hours};
}
