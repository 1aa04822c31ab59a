#pragma once

#include "TDopTariffLgotGroup.h"
#include "TSameLgotGroup.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The classifiers of the schema file and the rules of the rule file, read once at start-up and
// shared by every window, check and exchange service. The GUI fills its choice lists from here.
struct TReferenceData
{
    // Classifiers read with the main window, in schema order.
    QStringList listTypes;     // КлассификаторТиповПеречня
    QStringList orgTypes;      // КлассификаторТиповПредприятий
    QStringList activityTypes; // КлассификаторВидовДеятельности
    QHash<QString, QString> activityNames; // activity code -> its name in the classifier

    // Classifiers read with the subdivision editor.
    QStringList changeTypes;  // КлассификаторТиповИзмененияПеречня (cbPosChangeType)
    QStringList allUtClasses; // КлассификаторКлассУТ (AllUtClasses; also cbNamUTClass)
    QStringList basisCodes;   // КлассификаторОснованийЛьготы (cbPosBasis, cbNamBasis)
    QStringList stagBases;    // КлассификаторОснованийИсчисленияСтажа (cbNamStag)
    QStringList terrConds;    // КлассификаторТерриториальныхУсловий (TerrConds)
    QStringList dopTariffs;   // КлассификаторДополнительныйТариф (slDopTariff)
    QStringList list12;       // КлассификаторПрофессий from its second value on
    QHash<QString, QString> list12Names; // list-position code -> its names in the professions table
    QStringList list1only;    // entries of list12 that begin with "1"
    QStringList list2only;    // entries of list12 that begin with "2"
    // Lower-cased list-position code -> the classifier's spelling.
    QHash<QString, QString> list12Spelling;
    // КлассификаторПрофессий says of itself that it is incomplete (the shipped subset, not the
    // authority's edition): a code of the list-code form missing from it is then only a warning.
    bool list12Incomplete = false;

    // The first missing classifier of each reader ("Схема данных не соответствует формату: ...");
    // empty when every classifier was found.
    QString mainFailure;
    QString editorFailure;

    // The rule file.
    TSameLgotGroup sameLgotRules;
    TDopTariffLgotGroup dopTariffRules;
    QStringList partRateWarnings; // "<ЛьготноеОснование>;<Код>;<ОснованиеВыслуги>"
};
