#pragma once

#include <QString>

// Whether a rate below 1 is allowed for a work period: two fixed rule tables, each rule a basis
// B, list codes C and other bases O. A work period matching a rule of incRabDayRules may not
// have a part-time rate (error); one matching a rule of incRabDayWarnRules gets a warning, and
// one that matches only the bases of such a rule an error.
class TPartTimeRules
{
public:
    enum Match { NoMatch = 0, BasesOnly = 1, FullMatch = 2 };
    enum Verdict { Allowed = 0, Warning = 1, Error = 2 };

    // 2: a basis hits B, another basis is in O and the code hits C; 1: bases only; 0: otherwise.
    static int matchRateRule(const QString &B, const QString &C, const QString &O, const QString &code,
                             const QString &basis3, const QString &basis2, const QString &basis1);
    // The verdict for a rate; a rate of 0 is always allowed.
    static int checkIncRabDay(const QString &code, const QString &basis1, const QString &basis3,
                              const QString &basis2, double rate);
};
