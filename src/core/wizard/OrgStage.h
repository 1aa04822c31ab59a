#pragma once

#include "model/TOfficial.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class WizardSession;

// The organisation page: registration number, name, type and the three officials; and the
// organisation's activity kinds on the page after it.
class OrgStage
{
public:
    struct Entry
    {
        QString regNum; // as typed, with its hyphens
        QString name;
        QString orgType;
        TOfficial dir;
        TOfficial bossOK;
        TOfficial bossPK;
    };

    // The fields whose captions are red while they are missing or wrong.
    enum class Field { RegNum, Name, OrgType, DirFio, BossOKFio, BossOKPhone };
    static std::vector<Field> missing(const Entry &entry, const QStringList &orgTypes);

    // The hide handler: copies the entries into the list (the officials are created when absent)
    // and, when nothing is missing and the list row exists, stores the organisation and its officials.
    static void leave(WizardSession &session, const Entry &entry);
    // The activity page's hide handler: the chosen kinds become the organisation's and are stored.
    static void leaveActivities(WizardSession &session, const QStringList &chosen);

private:
    static void copyOfficial(std::optional<TOfficial> &official, const TOfficial &typed);
};
