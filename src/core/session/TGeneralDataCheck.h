#pragma once

#include "TGeneralData.h"

#include <QStringList>

// The outcome of checking the general data: the first problem's message (empty when all is well),
// the control to focus (its name, empty for none) and the follow-up action the main window performs
// after the error dialog: -1 none; 1 drop down the list types; 2 drop down the trade-union
// agreement; 3 open the activity dialog; 4 drop down the organisation types; 5 open the personnel
// head's dialog; 6 open the director's dialog.
struct TFieldCheckResult
{
    QString message;
    QString focus;
    int action = -1;

    bool ok() const { return message.isEmpty(); }
};

// The check of the list's general data before they are stored and before a list is exported. The
// problems are reported one at a time, the first failing check wins.
class TGeneralDataCheck
{
public:
    // The classifier items the list type and the organisation type must be chosen from.
    TGeneralDataCheck(QStringList listTypes, QStringList orgTypes);

    TFieldCheckResult checkFields(const TGeneralData &data) const;

    // Both dates of a period or neither; each a real date of the years 1950 to 2080. The name is the
    // period's name in the messages ("навигационного периода", "отопительного сезона"); the field
    // names are the controls to focus.
    static TFieldCheckResult checkDatePair(const QString &beg, const QString &end,
                                           const QString &begField, const QString &endField,
                                           const QString &name);

private:
    TFieldCheckResult checkListAndOrganisation(const TGeneralData &data) const;
    static TFieldCheckResult checkRegNum(const QString &regNum);
    static TFieldCheckResult checkOfficials(const TGeneralData &data);
    static TFieldCheckResult checkPeriods(const TGeneralData &data);

    QStringList m_listTypes;
    QStringList m_orgTypes;
};
