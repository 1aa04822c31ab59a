/*
 * Keeps one subdivision's entries and record for the wizard, and collects the positions of the
 * PositionStage pages registered with it. leave copies the page into m_subdivision and saves it
 * once the entry is complete and the list is stored. stored() reads subdiv_id, and that result
 * decides whether leaveActivities and the position stages write to the database.
 */
#include "SubdivisionStage.h"

#include "PositionStage.h"
#include "WizardSession.h"
#include "db/ObjectStore.h"

#include <algorithm>

SubdivisionStage::SubdivisionStage(WizardSession &session, int number) : m_session(session), m_number(number) {}

std::vector<SubdivisionStage::Field> SubdivisionStage::missing(const Entry &entry)
{
    std::vector<Field> fields;
    if (entry.num.trimmed().isEmpty())
        fields.push_back(Field::Num);
    if (entry.name.trimmed().isEmpty())
        fields.push_back(Field::Name);
    // The workshop and section names are required only while their boxes are ticked.
    if (entry.manufacture && entry.manufName.trimmed().isEmpty())
        fields.push_back(Field::ManufName);
    if (entry.section && entry.sectName.trimmed().isEmpty())
        fields.push_back(Field::SectName);
    return fields;
}

QString SubdivisionStage::nodeText(const Entry &entry) const
{
    return QStringLiteral("4.%1 ").arg(m_number) + entry.name;
}

QString SubdivisionStage::leave(const Entry &entry)
{
    m_subdivision.num = entry.num;
    m_subdivision.name = entry.name;
    m_subdivision.discript = entry.discript;
    // An unticked box clears its name and description, so an earlier entry is not kept in the
    // record.
    m_subdivision.manufName = entry.manufacture ? entry.manufName : QString();
    m_subdivision.manufDiscr = entry.manufacture ? entry.manufDiscr : QString();
    m_subdivision.sectName = entry.section ? entry.sectName : QString();
    m_subdivision.sectDiscr = entry.section ? entry.sectDiscr : QString();
    if (!missing(entry).empty() || !m_session.listStored())
        return {};
    // A non-empty result from the store is a refusal, and it is returned before the activity kinds
    // are touched.
    const QString refusal = m_session.store().saveSubdiv(m_session.list(), m_subdivision);
    if (!refusal.isEmpty())
        return refusal;
    const QStringList &orgKinds = m_session.list().actTypes;
    // Organisation kinds ["A"] and an empty subdivision list give the subdivision ["A"]; two or
    // more kinds, or a subdivision that already has a choice, leave it unchanged.
    if (orgKinds.size() == 1 && m_subdivision.actTypes.isEmpty()) {
        m_subdivision.actTypes = orgKinds;
        m_session.store().saveSubdivActivity(m_subdivision);
    }
    return {};
}

void SubdivisionStage::leaveActivities(const QStringList &chosen)
{
    m_subdivision.actTypes = chosen;
    if (stored())
        m_session.store().saveSubdivActivity(m_subdivision);
}

void SubdivisionStage::addPositionStage(const PositionStage *stage)
{
    m_positions.push_back(stage);
}

void SubdivisionStage::removePositionStage(const PositionStage *stage)
{
    std::erase(m_positions, stage);
}

std::vector<TListPosition> SubdivisionStage::positions() const
{
    std::vector<TListPosition> result;
    // Stages whose position was reset or never created are skipped.
    for (const PositionStage *stage : m_positions) {
        if (stage->position())
            result.push_back(*stage->position());
    }
    return result;
}
