/*
 * Builds one fixed TTheList from SampleList's builders. Three helpers fill in the fields that
 * every period, employee and position share, and make() assembles the organisation header and then
 * three subdivisions. Fields the helpers take no argument for (manufName, okpdtr, factMH, factDM)
 * are set on the built values afterwards. make() returns a freshly built value on each call, so a
 * test may change its copy freely.
 */
#pragma once

#include "SampleList.h"

// A small list that shows what the prints must get right: an organisation name with quotes and
// "<", a subdivision whose named list counts other than its effective actual head count (two
// positions of one profession, the later one counting), one without employees, one without a
// section, an insurance number entered in two subdivisions, a diver's period, periods counted by
// worked time, rates with and without hours. Header-only, for the core and the window tests.
namespace ReportSampleList {

// Every period gets the same list code and class 3.2. The three basis slots pass through as given,
// empty strings included. stag, rate and hours stay empty unless a caller gives them.
inline TWorkPeriod period(const QString &begin, const QString &end, const QString &post, std::array<QString, 3> basis,
                          const QString &stag = {}, const QString &rate = {}, const QString &hours = {})
{
    return SampleList::workPeriod({.begin = begin,
                                   .end = end,
                                   .post = post,
                                   .list12 = QStringLiteral("1110100а-1753а"),
                                   .basis = std::move(basis),
                                   .utClass = QStringLiteral("3.2"),
                                   .stag = stag,
                                   .rate = rate,
                                   .hours = hours});
}

// Birth date, pension date and address are the same for everyone, so employees differ only by
// insurance number, names and periods.
inline TEmployee employee(const QString &num, const QString &fam, const QString &nam, const QString &ot,
                          std::vector<TWorkPeriod> periods)
{
    return SampleList::employee({.num = num,
                                 .fam = fam,
                                 .nam = nam,
                                 .ot = ot,
                                 .birthDate = QStringLiteral("12.04.1970"),
                                 .pensionDate = QStringLiteral("12.04.2025"),
                                 .address = QStringLiteral("г. Тула"),
                                 .periods = std::move(periods)});
}

// Each position gets the same description, list code, class, OKPDTR text, documents and total of
// 3.5. Only profession, start date, fact and basis vary.
inline TListPosition position(const QString &profession, const QString &begin, const QString &fact,
                              std::array<QString, 3> basis)
{
    return SampleList::position({.profession = profession,
                                 .description = QStringLiteral("Плавка металла"),
                                 .begin = begin,
                                 .list12 = QStringLiteral("1110100а-1753а"),
                                 .basis = std::move(basis),
                                 .utClass = QStringLiteral("3.2"),
                                 .okpdtr = QStringLiteral("Плавильщик металла и сплавов"),
                                 .docs = QStringLiteral("Штатное расписание"),
                                 .total = QStringLiteral("3.5"),
                                 .fact = fact});
}

inline TTheList make()
{
    // The three officials are built alike, but the one in bossOK has an empty post while the other
    // two have one.
    TTheList list = SampleList::list(
        {.num = QStringLiteral("071-001-000123"),
         .name = QStringLiteral("ООО \"Завод 'Прогресс' <Север>\""),
         .orgType = QStringLiteral("Коммерческая"),
         .actTypes = {QStringLiteral("24.10"), QStringLiteral("25.11")},
         .year = QStringLiteral("2023"),
         .period = 12,
         .date = QStringLiteral("15.01.2024"),
         .listType = QStringLiteral("ИСХОДНЫЙ"),
         .dir = TOfficial{-1, QStringLiteral("Иванов Иван Иванович"), QStringLiteral("Генеральный директор"), {}},
         .bossOK = TOfficial{-1, QStringLiteral("Петрова Анна Сергеевна"), QString(), {}},
         .bossPK = TOfficial{-1, QStringLiteral("Сидоров Олег Петрович"), QStringLiteral("Председатель"), {}}});

    TSubdivision foundry = SampleList::subdivision(
        {.num = QStringLiteral("1"), .name = QStringLiteral("Литейный цех"), .section = QStringLiteral("Участок плавки")});
    // manufName is not a field the subdivision builder takes, so it is set on the result.
    foundry.manufName = QStringLiteral("Литейное производство");
    // Both Плавильщик positions start on different dates: 01.01.2020 with fact 3, and 01.07.2022
    // with fact 2. The later one adds a second basis code, 27-ГД.
    foundry.pos = {position(QStringLiteral("Плавильщик"), QStringLiteral("01.01.2020"), QStringLiteral("3"),
                            {QStringLiteral("27-1"), QString(), QString()}),
                   position(QStringLiteral("Плавильщик"), QStringLiteral("01.07.2022"), QStringLiteral("2"),
                            {QStringLiteral("27-1"), QStringLiteral("27-ГД"), QString()}),
                   position(QStringLiteral("Формовщик"), QStringLiteral("01.01.2021"), QStringLiteral("1"),
                            {QStringLiteral("27-2"), QString(), QString()})};
    // Four variants follow. Антонов has rate 0.5 with 18 hours and both basis codes. Борисова
    // works half the year at rate 1 with no hours. Воронов is counted by worked time, with hours
    // but no rate. Гусев has no rate, no hours and no patronymic.
    foundry.empl = {
        employee(QStringLiteral("112-233-445 95"), QStringLiteral("Антонов"), QStringLiteral("Пётр"), QStringLiteral("Ильич"),
                 {period(QStringLiteral("01.01.2023"), QStringLiteral("31.12.2023"), QStringLiteral("Плавильщик"),
                         {QStringLiteral("27-1"), QStringLiteral("27-ГД"), QString()}, {}, QStringLiteral("0.5"),
                         QStringLiteral("18"))}),
        employee(QStringLiteral("123-456-789 64"), QStringLiteral("Борисова"), QStringLiteral("Елена"), QStringLiteral("Юрьевна"),
                 {period(QStringLiteral("01.01.2023"), QStringLiteral("30.06.2023"), QStringLiteral("Формовщик"),
                         {QStringLiteral("27-2"), QString(), QString()}, {}, QStringLiteral("1"))}),
        employee(QStringLiteral("131-415-926 53"), QStringLiteral("Воронов"), QStringLiteral("Илья"), QStringLiteral("Сергеевич"),
                 {period(QStringLiteral("01.01.2023"), QStringLiteral("31.12.2023"), QStringLiteral("Плавильщик"),
                         {QStringLiteral("27-1"), QString(), QString()}, QStringLiteral("ФАКТИЧЕСКИ-ОТРАБОТАННОЕ-ВРЕМЯ"), {},
                         QStringLiteral("18"))}),
        employee(QStringLiteral("141-421-356 12"), QStringLiteral("Гусев"), QStringLiteral("Олег"), QString(),
                 {period(QStringLiteral("01.01.2023"), QStringLiteral("31.12.2023"), QStringLiteral("Плавильщик"),
                         {QStringLiteral("27-1"), QString(), QString()})})};
    // The period helper takes no factMH or factDM, so they are set here by index. Index 2 is
    // Воронов only while the order above stays the same.
    foundry.empl[2].workPeriod[0].factMH = QStringLiteral("10");
    foundry.empl[2].workPeriod[0].factDM = QStringLiteral("5");

    // No section is given, which makes this the subdivision without one.
    TSubdivision divers = SampleList::subdivision({.num = QStringLiteral("2"), .name = QStringLiteral("Водолазная станция")});
    TListPosition diver = position(QStringLiteral("Водолаз"), QStringLiteral("01.01.2019"), QStringLiteral("2"),
                                   {QStringLiteral("ВОДОЛАЗ"), QString(), QString()});
    // This overrides the OKPDTR text that the position helper gives every position.
    diver.okpdtr = QStringLiteral("Водолаз");
    divers.pos = {diver};
    // Антонов reappears with the same insurance number as in the foundry. Both divers' periods
    // carry ВОДОЛАЗ as stag.
    divers.empl = {
        employee(QStringLiteral("112-233-445 95"), QStringLiteral("Антонов"), QStringLiteral("Пётр"), QStringLiteral("Ильич"),
                 {period(QStringLiteral("01.01.2023"), QStringLiteral("31.12.2023"), QStringLiteral("Водолаз"),
                         {QStringLiteral("ВОДОЛАЗ"), QString(), QString()}, QStringLiteral("ВОДОЛАЗ"))}),
        employee(QStringLiteral("200-300-400 11"), QStringLiteral("Дёмин"), QStringLiteral("Юрий"), QStringLiteral("Павлович"),
                 {period(QStringLiteral("01.01.2023"), QStringLiteral("31.12.2023"), QStringLiteral("Водолаз"),
                         {QStringLiteral("ВОДОЛАЗ"), QString(), QString()}, QStringLiteral("ВОДОЛАЗ"))})};
    divers.empl[0].workPeriod[0].factMH = QStringLiteral("120");
    divers.empl[0].workPeriod[0].factDM = QStringLiteral("30");
    // Дёмин gets only factDM, so his factMH stays at whatever the builder left.
    divers.empl[1].workPeriod[0].factDM = QStringLiteral("30");

    TSubdivision apparatus = SampleList::subdivision(
        {.num = QStringLiteral("10"), .name = QStringLiteral("Аппаратный цех"), .section = QStringLiteral("Участок 3")});
    // apparatus has a position but no empl, which makes it the subdivision without employees.
    apparatus.pos = {position(QStringLiteral("Аппаратчик"), QStringLiteral("01.01.2018"), QStringLiteral("2"),
                              {QStringLiteral("27-2"), QString(), QString()})};

    // Subdivisions are held in this order, so their indexes are 0 for the foundry, 1 for the
    // divers and 2 for apparatus.
    list.subdiv = {foundry, divers, apparatus};
    return list;
}
}
