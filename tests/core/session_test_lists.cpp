/*
 * Builds the fixed organisation and subdivisions that the whole-list check tests store and check.
 * generalDataOfTestList gives only the general data, and callers append the subdivisions they need
 * to its subdiv. Both subdivisions are built from testPosition and testEmployee. These share one
 * start date, list code and first basis, so positions and employees differ only in profession,
 * fact count, number and surname.
 */
#include "session_test_lists.h"

#include "SampleList.h"

TTheList generalDataOfTestList()
{
    SampleList::Organisation organisation = SampleList::romashka(QStringLiteral("2021"));
    // The flag is set on the organisation before SampleList::list turns it into a list, so the
    // returned list carries it.
    organisation.progressiveTotal = true;
    return SampleList::list(organisation);
}

TListPosition testPosition(const QString &profession, const QString &fact)
{
    // Total is always "1", so a fact of "1" matches the single employee of a subdivision while a
    // fact of "3" does not. The list code and basis here equal those of the employee's work
    // period.
    return SampleList::position({.profession = profession,
                                 .begin = QStringLiteral("01.01.2000"),
                                 .change = QStringLiteral("НОВАЯ"),
                                 .list12 = QStringLiteral("2010100а"),
                                 .basis = {QStringLiteral("27-2"), QString(), QString()},
                                 .docs = QStringLiteral("Приказ №5"),
                                 .total = QStringLiteral("1"),
                                 .fact = fact});
}

TEmployee testEmployee(const QString &snils, const QString &surname, const QString &post)
{
    // The one work period spans the whole of 2021, the same year string given to romashka above.
    return SampleList::employee({.num = snils,
                                 .fam = surname,
                                 .nam = QStringLiteral("Иван"),
                                 .periods = {SampleList::workPeriod({.begin = QStringLiteral("01.01.2021"),
                                                                     .end = QStringLiteral("31.12.2021"),
                                                                     .post = post,
                                                                     .list12 = QStringLiteral("2010100а"),
                                                                     .basis = {QStringLiteral("27-2"), QString(), QString()}})}});
}

TSubdivision cleanSubdivision()
{
    return SampleList::subdivision(
        {.num = QStringLiteral("1"),
         .name = QStringLiteral("Сварочный цех"),
         .positions = {testPosition(QStringLiteral("Сварщик"), QStringLiteral("1"))},
         .employees = {testEmployee(QStringLiteral("112-233-445 95"), QStringLiteral("Петров"), QStringLiteral("Сварщик"))}});
}

TSubdivision faultySubdivision()
{
    // No name is given, so the subdivision name keeps its default. The first position has no
    // profession and fact "0", and the second claims 3 cutters against one employee.
    return SampleList::subdivision(
        {.num = QStringLiteral("2"),
         .section = QStringLiteral("Участок 1"),
         .positions = {testPosition(QString(), QStringLiteral("0")), testPosition(QStringLiteral("Резчик"), QStringLiteral("3"))},
         .employees = {testEmployee(QStringLiteral("112-233-446 96"), QStringLiteral("Сидоров"), QStringLiteral("Резчик"))}});
}
