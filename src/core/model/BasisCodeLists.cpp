/*
 * Builds the fixed basis-code groups once, in the function-local static that get returns. The
 * groups share the sublists declared first, so codes that appear in several groups are spelled the
 * same everywhere. The private constructor lets only get create the instance.
 */
#include "BasisCodeLists.h"

namespace {
// Empty pieces are skipped, so doubled blanks and the blank joining split literals add no empty
// code.
QStringList words(const char *spaceSeparated)
{
    return QString::fromUtf8(spaceSeparated).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
}

BasisCodeLists::BasisCodeLists()
{
    const QStringList factTime = words("САМОЛЕТ СПЕЦАВ ИТСИСП ЛЕТИСП ИНСПЕКТ ОПЫТИСП ИСПКЛС1 ИТСМАВ");
    const QStringList factHours = words("РЕАКТИВН НОРМСП");
    const QStringList ordinaryTeachers = words("27-ПД 28-ПД 27-ПДДО");
    // The two "РК" codes come first, followed by the ordinary teacher codes.
    const QStringList teachers = words("27-ПДРК 28-ПДРК") + ordinaryTeachers;
    const QStringList creativeAndFlight = words("27-11ГР 27-11ВП 27-12 ТВОРЧ15 ТВОРЧ20 ТВОРЧ25 ТВОРЧ30 НОРМАПР "
                                                "27-14 СПАСАВ УЧЛЕТ ВЫСШПИЛ ЛЕТРАБ");

    forcedFactTime = TCodeList(factTime);
    forcedFactHours = TCodeList(factHours);
    // The order is kept in codes() and delimitedText(): the time-based codes come first, then the
    // hour-based ones.
    forcedFact = TCodeList(factTime + factHours);
    forcedNoRate = TCodeList(words("СПАСАВ УЧЛЕТ ВЫСШПИЛ ЛЕТРАБ 27-14 НОРМАПР ТВОРЧ15 ТВОРЧ20 ТВОРЧ25 "
                                   "ТВОРЧ30 27-11ГР 27-11ВП 27-12 27-1 27-2")
                             + factTime + factHours + QStringList{QString()});
    OrdinaryTeacherBases = TCodeList(ordinaryTeachers);
    TeacherBases = TCodeList(teachers);
    forcedDoRate = TCodeList(words("27-ГД 28-ГД 27-СМ 28-СМ 27-СМХР 28-СМХР 27-ГДХР 28-ГДХР") + teachers);
    forcedNotFact = TCodeList(words("27-ГД 28-ГД 27-СМ 28-СМ 27-СМХР 28-СМХР 27-ГДХР 28-ГДХР") + ordinaryTeachers
                              + creativeAndFlight);
    forcedNoField = TCodeList(words("27-15 27-СП 27-СМ 27-ГД 27-СМХР 27-ГДХР") + ordinaryTeachers + creativeAndFlight);
}

const BasisCodeLists &BasisCodeLists::get()
{
    // The language guarantees that a function-local static is initialised once, even when called
    // from several threads.
    static const BasisCodeLists lists;
    return lists;
}
