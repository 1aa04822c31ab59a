/*
 * Copies a stored list's values into the texts the first tab's controls hold. coordText turns the
 * stored agreement flag into the combo's item text.
 */
#include "TGeneralData.h"

#include "model/TTheList.h"

QString TGeneralData::coordText(int accPK)
{
    if (accPK == 0)
        return QStringLiteral("Нет");
    if (accPK == 1)
        return QStringLiteral("Да");
    // Any other value, such as -1, gives an empty text, which checkListAndOrganisation reports as
    // an unanswered agreement.
    return QString();
}

TGeneralData TGeneralData::fromList(const TTheList &list)
{
    TGeneralData data;
    data.listType = list.listType;
    data.coord = coordText(list.accPK);
    data.name = list.name;
    data.year = list.year;
    data.regNum = list.num;
    data.activityText = list.getActivityAsString();
    data.orgType = list.orgType;
    // Without a director or personnel-head object, the name and telephone stay empty, so the check
    // asks for them.
    if (list.dir) {
        data.bossName = list.dir->fio;
        data.bossPhone = list.dir->phone;
    }
    if (list.bossOK) {
        data.bossOKName = list.bossOK->fio;
        data.bossOKPhone = list.bossOK->phone;
    }
    data.nav1Beg = list.nav1beg;
    data.nav1End = list.nav1end;
    data.nav2Beg = list.nav2beg;
    data.nav2End = list.nav2end;
    data.ot1Beg = list.ot1beg;
    data.ot1End = list.ot1end;
    data.ot2Beg = list.ot2beg;
    data.ot2End = list.ot2end;
    return data;
}
