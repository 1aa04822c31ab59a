#pragma once

#include <QDate>
#include <QStringList>

struct TReferenceData;

// The choice lists of the editor's combos that depend on the reporting period: the стаж bases
// offer ПОЛЕ only from 2015; from 2022 the named list's bases no longer offer СЕЛО and КВАЛИФ and
// both territorial-condition combos offer the territorial conditions instead. Adjusting again and
// again never repeats an entry.
class TEditorChoices
{
public:
    explicit TEditorChoices(const TReferenceData &reference);

    void adjustToPeriod(const QDate &periodBegin);

    const QStringList &stagBases() const { return m_stagBases; }           // cbNamStag
    const QStringList &nameListBases() const { return m_nameListBases; }   // cbNamBasis
    const QStringList &positionTerrConds() const { return m_posTerrConds; } // cbPosTerrCond
    const QStringList &nameListTerrConds() const { return m_nameTerrConds; } // cbNamTerrCond

private:
    static void offer(QStringList &choices, const QString &choice, bool on);

    QStringList m_terrConds;
    QStringList m_stagBases;
    QStringList m_nameListBases;
    QStringList m_posTerrConds;
    QStringList m_nameTerrConds;
};
