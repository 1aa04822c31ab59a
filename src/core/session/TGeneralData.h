#pragma once

#include <QString>

struct TTheList;

// The general data of a list as the main window's first tab shows them: every value as the text of
// its control. The check of these values is shared by the main window and the whole-list check,
// which takes them from the stored list instead of from the window.
struct TGeneralData
{
    QString listType;      // cbListType text
    QString coord;         // cbCoord text: "Нет" or "Да"
    QString name;          // eName
    QString year;          // fYear
    QString regNum;        // fRegNum, the hyphens included
    QString activityText;  // fActivityType: the chosen activity kinds
    QString orgType;       // cbOrgType text
    QString bossName;      // fBoss
    QString bossPhone;     // the director's telephone
    QString bossOKName;    // fBossOK
    QString bossOKPhone;   // the personnel head's telephone
    QString nav1Beg, nav1End, nav2Beg, nav2End; // date edits; the empty mask counts as empty
    QString ot1Beg, ot1End, ot2Beg, ot2End;

    // The items of cbCoord, index = accPK.
    static QString coordText(int accPK);
    // The values a stored list puts onto the first tab.
    static TGeneralData fromList(const TTheList &list);
};
