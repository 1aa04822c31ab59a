/*
 * Holds copies of the reference lists made at construction and derives from them the lists the
 * editor's combos offer for a reporting period. adjustToPeriod must run after each period change,
 * because the constructor leaves both territorial-condition lists empty.
 */
#include "TEditorChoices.h"

#include "model/TReferenceData.h"

TEditorChoices::TEditorChoices(const TReferenceData &reference)
    : m_terrConds(reference.terrConds), m_stagBases(reference.stagBases), m_nameListBases(reference.basisCodes)
{
}

void TEditorChoices::offer(QStringList &choices, const QString &choice, bool on)
{
    if (!on)
        choices.removeAll(choice);
    else if (!choices.contains(choice))
        choices.append(choice);
}

void TEditorChoices::adjustToPeriod(const QDate &periodBegin)
{
    offer(m_stagBases, QStringLiteral("ПОЛЕ"), periodBegin >= QDate(2015, 1, 1));
    const bool territorial = periodBegin >= QDate(2022, 1, 1);
    offer(m_nameListBases, QStringLiteral("СЕЛО"), !territorial);
    offer(m_nameListBases, QStringLiteral("КВАЛИФ"), !territorial);
    // The list is reassigned whole rather than edited, so an earlier period's conditions never
    // linger.
    m_posTerrConds = territorial ? m_terrConds : QStringList();
    m_nameTerrConds = m_posTerrConds;
}
