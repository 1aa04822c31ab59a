/*
 * Backs one position page of a subdivision. It checks the entries and derives the list codes, the
 * additional-tariff state and the ОКПДТР name from the session of the owning SubdivisionStage. On
 * leaving, it copies the entries into its own TListPosition. The stage registers with the
 * subdivision when its position is first created, and unregisters on deletion and in its
 * destructor. This keeps the subdivision's list limited to live stages. Writes go through the
 * session's store only when the entry is complete and the subdivision has a stored row.
 */
#include "PositionStage.h"

#include "SubdivisionStage.h"
#include "WizardSession.h"
#include "app/AppError.h"
#include "app/DateFormat.h"
#include "db/ListDeletion.h"
#include "db/ObjectStore.h"
#include "editor/ListCodeChoices.h"
#include "model/TReferenceData.h"

namespace {
bool isListBasis(const QString &code)
{
    return code == QStringLiteral("27-1") || code == QStringLiteral("27-2");
}
}

PositionStage::PositionStage(SubdivisionStage &subdivision) : m_subdivision(subdivision) {}

PositionStage::~PositionStage()
{
    // Unregistering keeps the subdivision from holding a pointer to a destroyed stage; erasing a
    // pointer that was never added changes nothing.
    m_subdivision.removePositionStage(this);
}

bool PositionStage::needsListCode(const std::array<QString, 3> &basis) const
{
    return std::any_of(basis.begin(), basis.end(), isListBasis);
}

std::vector<PositionStage::Field> PositionStage::missing(const Entry &entry) const
{
    std::vector<Field> fields;
    // These four texts are required and count as missing when blank after trimming.
    const std::pair<Field, const QString *> required[] = {
        {Field::Proff, &entry.proff}, {Field::Total, &entry.total}, {Field::Fact, &entry.fact}, {Field::Docs, &entry.docs}};
    for (const auto &[field, text] : required) {
        if (text->trimmed().isEmpty())
            fields.push_back(field);
    }
    QDate date;
    if (!DateFormat::tryStrToDate(entry.begDate, date))
        fields.push_back(Field::BegDate);
    const QStringList &codes = m_subdivision.session().reference().basisCodes;
    // At least one basis slot must hold a known code; empty slots do not count.
    if (std::none_of(entry.basis.begin(), entry.basis.end(),
                     [&codes](const QString &code) { return !code.isEmpty() && codes.contains(code); }))
        fields.push_back(Field::Basis);
    if (needsListCode(entry.basis) && (entry.list12.isEmpty() || !listCodes(entry.basis).contains(entry.list12)))
        fields.push_back(Field::List12);
    return fields;
}

const QStringList &PositionStage::listCodes(const std::array<QString, 3> &basis) const
{
    return ListCodeChoices::forBases(m_subdivision.session().reference(), basis[0], basis[1], basis[2]);
}

bool PositionStage::tariffDue(const std::array<QString, 3> &basis) const
{
    try {
        // The list's reporting period is passed to the rule, and an AppError from this call means
        // no tariff is due.
        return m_subdivision.session().reference().dopTariffRules.NeedsAT(basis, m_subdivision.session().list().getPeriod());
    } catch (const AppError &) {
        return false; // no reporting period chosen yet
    }
}

bool PositionStage::tariffMayBeUnticked(const std::array<QString, 3> &basis, const QString &list12) const
{
    return m_subdivision.session().reference().dopTariffRules.Exclusion(basis, list12);
}

QString PositionStage::okpdtrAfterListCode(const QString &okpdtr, const QString &list12) const
{
    // Typed text wins; only an empty field takes the name looked up for the list code.
    if (!okpdtr.isEmpty())
        return okpdtr;
    return m_subdivision.session().okpdtrName(list12);
}

void PositionStage::leave(const Entry &entry)
{
    // Registering only when the position is first created keeps each stage in the subdivision's
    // list once.
    if (!m_position) {
        m_position.emplace();
        m_subdivision.addPositionStage(this);
    }
    TListPosition &position = *m_position;
    position.proff = entry.proff;
    position.discr = entry.discr;
    position.okpdtr = entry.okpdtr;
    position.total = entry.total;
    position.fact = entry.fact;
    position.period.fBeg = entry.begDate;
    // An end date left as the bare mask is stored as empty text rather than as the mask.
    position.period.fEnd = entry.endDate == DateFormat::emptyDateMask() ? QString() : entry.endDate;
    position.basis = entry.basis;
    position.list12 = entry.list12;
    // The tick box is kept as the ДТ mark when ticked and as empty text otherwise.
    position.dopTariff = entry.addTariff ? tariffMark() : QString();
    position.docs = entry.docs;
    position.posType = entry.changeType;
    if (missing(entry).empty() && m_subdivision.stored())
        m_subdivision.session().store().savePosition(m_subdivision.subdivision(), position);
}

QString PositionStage::deleteQuestion() const
{
    if (!m_position)
        return {};
    return QStringLiteral("Вы действительно хотите удалить запись о професии ") + m_position->proff + QLatin1Char('?');
}

void PositionStage::deleteStored()
{
    // A position never written to the database (id -1) is only dropped from memory.
    if (m_position && m_position->position_id != -1)
        ListDeletion(m_subdivision.session().db()).deletePosition(m_position->position_id);
    // After deletion the page counts as never left: deleteQuestion returns empty text, and the
    // next leave creates and registers the position anew.
    m_subdivision.removePositionStage(this);
    m_position.reset();
}
