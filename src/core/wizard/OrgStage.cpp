/*
 * Checks the organisation page's entries and, on leaving, copies them into the session's list. The
 * database write happens only once every required field is filled and the list already has a
 * stored row. The activity page's handler writes the chosen kinds in the same way. missing is the
 * shared test: leave reuses it, so the red captions and the condition for writing agree.
 */
#include "OrgStage.h"

#include "WizardSession.h"
#include "db/ObjectStore.h"
#include "model/TReferenceData.h"

namespace {
// The digits of a registration number typed with hyphens (blanks of the mask left out).
int digitCount(const QString &regNum)
{
    int count = 0;
    for (const QChar c : regNum) {
        if (c.isDigit())
            ++count;
    }
    return count;
}
}

std::vector<OrgStage::Field> OrgStage::missing(const Entry &entry, const QStringList &orgTypes)
{
    std::vector<Field> fields;
    // Only digits count, so hyphens and unfilled mask blanks are ignored: 11 digits typed lists
    // RegNum, while 12 or more passes.
    if (digitCount(entry.regNum) < 12)
        fields.push_back(Field::RegNum);
    if (entry.name.trimmed().isEmpty())
        fields.push_back(Field::Name);
    // An empty type and one absent from the reference list both mark OrgType.
    if (entry.orgType.isEmpty() || !orgTypes.contains(entry.orgType))
        fields.push_back(Field::OrgType);
    if (entry.dir.fio.trimmed().isEmpty())
        fields.push_back(Field::DirFio);
    if (entry.bossOK.fio.trimmed().isEmpty())
        fields.push_back(Field::BossOKFio);
    if (entry.bossOK.phone.trimmed().isEmpty())
        fields.push_back(Field::BossOKPhone);
    return fields;
}

void OrgStage::copyOfficial(std::optional<TOfficial> &official, const TOfficial &typed)
{
    // An absent official is created before copying, so fio, post and phone always land in a value;
    // an existing official keeps any other members as they were.
    if (!official)
        official.emplace();
    official->fio = typed.fio;
    official->post = typed.post;
    official->phone = typed.phone;
}

void OrgStage::leave(WizardSession &session, const Entry &entry)
{
    TTheList &list = session.list();
    list.num = entry.regNum;
    list.name = entry.name;
    list.orgType = entry.orgType;
    copyOfficial(list.dir, entry.dir);
    copyOfficial(list.bossOK, entry.bossOK);
    copyOfficial(list.bossPK, entry.bossPK);
    // The list in memory takes the entries even when they are incomplete; only the database write
    // waits until nothing is missing and the list row exists.
    if (missing(entry, session.reference().orgTypes).empty() && session.listStored())
        session.store().saveOrgData(list);
}

void OrgStage::leaveActivities(WizardSession &session, const QStringList &chosen)
{
    TTheList &list = session.list();
    list.actTypes = chosen;
    if (session.listStored())
        session.store().saveOrgActivity(list);
}
