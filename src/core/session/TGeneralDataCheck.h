#pragma once

#include "TGeneralData.h"

#include <QStringList>

// What the main window does after showing a general-data problem, so that the user lands where
// the missing value is entered.
enum class GeneralDataFollowUp {
    None,
    DropDownListTypes,
    DropDownTradeUnionAgreement,
    OpenActivityDialog,
    DropDownOrgTypes,
    OpenPersonnelHeadDialog,
    OpenDirectorDialog,
};

// The outcome of checking the general data: the first problem's message (empty when all is well),
// the control to focus (its name, empty for none) and the follow-up after the error dialog.
struct TFieldCheckResult
{
    QString message;
    QString focus;
    GeneralDataFollowUp followUp = GeneralDataFollowUp::None;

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
