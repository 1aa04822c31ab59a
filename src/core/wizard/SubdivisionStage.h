#pragma once

#include "model/TSubdivision.h"

#include <QString>
#include <vector>

class PositionStage;
class WizardSession;

// One subdivision entered in the wizard: its page's entries, its activity kinds, and the positions
// entered for it (whose professions the work-periods editor offers).
class SubdivisionStage
{
public:
    struct Entry
    {
        QString num;
        QString name;
        QString discript;
        bool manufacture = false;
        QString manufName;
        QString manufDiscr;
        bool section = false;
        QString sectName;
        QString sectDiscr;
    };

    enum class Field { Num, Name, ManufName, SectName };

    SubdivisionStage(WizardSession &session, int number);

    static std::vector<Field> missing(const Entry &entry);
    int number() const { return m_number; }
    // The node text after the page was left: "4.<number> <name>".
    QString nodeText(const Entry &entry) const;

    // The hide handler: copies the entries into the subdivision and, when nothing is missing and the
    // list is stored, stores it. Returns the refusal when a subdivision with this number and section
    // exists already (the user stays on the page), the empty text otherwise. An organisation with
    // exactly one activity kind gives it to a stored subdivision that has none.
    QString leave(const Entry &entry);
    // The subdivision's activity page: the chosen kinds become the subdivision's and are stored.
    void leaveActivities(const QStringList &chosen);

    const TSubdivision &subdivision() const { return m_subdivision; }
    bool stored() const { return m_subdivision.subdiv_id != -1; }
    WizardSession &session() const { return m_session; }

    // The positions entered on the subdivision's position pages, in the order their pages were
    // first left (a page never left has no position yet).
    void addPositionStage(const PositionStage *stage);
    void removePositionStage(const PositionStage *stage);
    std::vector<TListPosition> positions() const;

private:
    WizardSession &m_session;
    int m_number;
    TSubdivision m_subdivision;
    std::vector<const PositionStage *> m_positions;
};
