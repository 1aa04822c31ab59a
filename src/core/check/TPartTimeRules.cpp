/*
 * Decides whether a part-time rate suits a row's list code and bases, using two fixed rule tables.
 * checkIncRabDay runs every rule through matchRateRule, which compares the three basis cells and
 * the code against one rule. A full match in the first table gives Error, and one in the second
 * gives Warning. A second-table rule that matches only on bases gives Error unless a later rule
 * matches fully.
 */
#include "TPartTimeRules.h"

#include <QStringList>

namespace {
// A rule's codes and others fields are comma lists; an empty codes list matches only an empty list
// code.
struct RateRule
{
    const char *basis;
    const char *codes;
    const char *others;
};

const RateRule incRabDayRules[] = {
    {"27-1", "1010100а", "27-11ВП"},
    {"27-1", "1010100а,1010100б,1010100г,1010100д,1010300а,1010300б,10104000,1010600а,1010600б", "27-11ГР"},
    {"27-2", "2010100а", "27-11ГР"},
    {"27-1", "1200200а", "27-12"},
    {"27-2", "22417010,22417020,23003010", "27-12"},
    {"27-9", "", "27-12"},
};

const RateRule incRabDayWarnRules[] = {
    {"27-1", "12300000-17541,12300000-20426,12300000-24577,12300000-24713", "27-ГД,27-СМ,27-СМХР,27-ГДХР"},
    {"27-1", "1010100е", "27-ГД,27-СМ,27-ГДХР,27-СМХР"},
    {"27-2",
     "2260000а,2260000в,2260000г,2260000д,2260000е,2260000ж,22600000-1754б,22600000-1754в,22600000-1754г,"
     "22600000-14467,23200000-1754б,2260000б,22600000-1754а",
     "27-ГД,27-СМ,27-СМХР,27-ГДХР"},
    {"27-ОС", "", "27-ПД,27-ПДРК"},
    {"27-ОС", "", "27-ГД,27-СМ,27-СМХР,27-ГДХР"},
};

QStringList commaList(const QString &text)
{
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

int match(const RateRule &rule, const QString &code, const QString &b1, const QString &b2, const QString &b3)
{
    return TPartTimeRules::matchRateRule(QString::fromUtf8(rule.basis), QString::fromUtf8(rule.codes),
                                         QString::fromUtf8(rule.others), code, b3, b2, b1);
}
}

int TPartTimeRules::matchRateRule(const QString &B, const QString &C, const QString &O, const QString &code,
                                  const QString &basis3, const QString &basis2, const QString &basis1)
{
    const QString bases[] = {basis1, basis2, basis3};
    const QStringList others = commaList(O);
    bool basisHit = false;
    bool otherHit = false;
    for (const QString &basis : bases) {
        if (basis.isEmpty())
            continue;
        // The rule's basis is matched by substring. The other bases are matched by whole entry,
        // ignoring case.
        basisHit = basisHit || B.contains(basis);
        otherHit = otherHit || others.contains(basis, Qt::CaseInsensitive);
    }
    // An empty code matches every rule. Otherwise the code must contain one listed item, so
    // "1010100а-5" matches "1010100а".
    bool codeHit = code.isEmpty();
    for (const QString &item : commaList(C))
        codeHit = codeHit || code.contains(item);
    if (basisHit && otherHit)
        return codeHit ? FullMatch : BasesOnly;
    return NoMatch;
}

int TPartTimeRules::checkIncRabDay(const QString &code, const QString &basis1, const QString &basis3,
                                   const QString &basis2, double rate)
{
    // A zero rate is always allowed, before any rule is tried.
    if (rate == 0)
        return Allowed;
    for (const RateRule &rule : incRabDayRules)
        if (match(rule, code, basis1, basis2, basis3) == FullMatch)
            return Error;
    int remembered = Allowed;
    for (const RateRule &rule : incRabDayWarnRules) {
        const int result = match(rule, code, basis1, basis2, basis3);
        if (result == FullMatch)
            return Warning;
        // For example, bases 27-ОС and 27-ПД with code "X" match the fourth rule only on bases.
        // The fifth rule does not match, so the result is Error; with an empty code it would be
        // Warning.
        if (result == BasesOnly)
            remembered = Error;
    }
    return remembered;
}
