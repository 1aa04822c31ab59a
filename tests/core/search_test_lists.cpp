/*
 * Builds the small lists the search tests query. The helpers wrap the SampleList builders and fix
 * the fields that the searches do not vary. Every work period covers the same calendar year, and
 * every list has the same organisation name, year and period value 12. employeeSearchList composes
 * these helpers into one list with two subdivisions. Each helper takes its vectors by value and
 * moves them into the built record.
 */
#include "search_test_lists.h"

#include "SampleList.h"

namespace SearchTestLists {

// All periods start on 01.01.2023 and end on 31.12.2023, so periods here differ only in
// profession, list code and the three basis codes.
TWorkPeriod workPeriod(const QString &profession, const QString &listCode, std::array<QString, 3> basis)
{
    return SampleList::workPeriod({.begin = QStringLiteral("01.01.2023"),
                                   .end = QStringLiteral("31.12.2023"),
                                   .post = profession,
                                   .list12 = listCode,
                                   .basis = std::move(basis)});
}

// The SNILS string goes into num and the three name parts go into fam, nam and ot. pensionDate
// defaults to empty in the header, so most employees carry no pension date.
TEmployee employee(const QString &snils, const QString &fam, const QString &nam, const QString &ot,
                   std::vector<TWorkPeriod> periods, const QString &pensionDate)
{
    return SampleList::employee(
        {.num = snils, .fam = fam, .nam = nam, .ot = ot, .pensionDate = pensionDate, .periods = std::move(periods)});
}

// The subdivision number is the last character of its name, for example "Цех 2" gives "2". An
// empty name gives an empty number.
TSubdivision subdivision(const QString &name, const QString &section, std::vector<TEmployee> employees)
{
    return SampleList::subdivision({.num = name.right(1), .name = name, .section = section, .employees = std::move(employees)});
}

TTheList list(const QString &regNum, std::vector<TSubdivision> subdivisions)
{
    // Only the registration number and the subdivisions change from call to call. Every other
    // field of the general data is the same in each list this builds.
    return SampleList::list({.num = regNum, .name = QStringLiteral("ООО \"Ромашка\""), .year = QStringLiteral("2024"), .period = 12},
                            std::move(subdivisions));
}

TTheList employeeSearchList()
{
    // Three of the four employees share this profession and the list code "23200000-19756". A
    // search on profession or code alone therefore matches several people.
    const QString welder = QStringLiteral("Электрогазосварщик");
    // The two periods have the same profession and code, and they differ only in the second basis
    // code, which is present only in the later period.
    TEmployee yolkin = employee(QStringLiteral("027-040-001 01"), QStringLiteral("Ёлкин"), QStringLiteral("Пётр"),
                                QStringLiteral("Семёнович"),
                                {workPeriod(welder, QStringLiteral("23200000-19756"), {QStringLiteral("27-2"), {}, {}}),
                                 workPeriod(welder, QStringLiteral("23200000-19756"),
                                            {QStringLiteral("27-2"), QStringLiteral("28-ПД"), {}})});
    // Two periods with different professions and different list codes, both with the same first
    // basis code.
    TEmployee ivanova = employee(QStringLiteral("027-041-002 02"), QStringLiteral("Иванова"), QStringLiteral("Анна"),
                                 QStringLiteral("Сергеевна"),
                                 {workPeriod(QStringLiteral("Токарь"), QStringLiteral("1010100a-1753б"), {QStringLiteral("27-1"), {}, {}}),
                                  workPeriod(QStringLiteral("Слесарь"), QStringLiteral("2130000а-18559"),
                                             {QStringLiteral("27-1"), {}, {}})});
    // Passing {} leaves all three basis codes empty.
    TEmployee withoutBasis = employee(QStringLiteral("027-040-005 05"), QStringLiteral("Бельский"), QStringLiteral("Олег"),
                                      QStringLiteral("Ильич"), {workPeriod(welder, QStringLiteral("23200000-19756"), {})});
    // The only employee whose SNILS starts with "128" rather than "027". The surname differs from
    // the first employee's only by "Е" against "Ё" and by its ending.
    TEmployee yelkina = employee(QStringLiteral("128-040-003 03"), QStringLiteral("Елкина"), QStringLiteral("Мария"),
                                 QStringLiteral("Петровна"),
                                 {workPeriod(welder, QStringLiteral("23200000-19756"), {QStringLiteral("27-1"), {}, {}})});
    // "Цех 2" comes before "Цех 1" in the list and has an empty section, so list order is not name
    // order.
    return list(QStringLiteral("071-001-000001"),
                {subdivision(QStringLiteral("Цех 2"), QString(), {yolkin, ivanova, withoutBasis}),
                 subdivision(QStringLiteral("Цех 1"), QStringLiteral("Участок 1"), {yelkina})});
}
}
