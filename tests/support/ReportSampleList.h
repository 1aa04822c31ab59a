#pragma once

#include "model/TTheList.h"

// A small list that shows what the prints must get right: an organisation name with quotes and
// "<", a subdivision whose named list counts other than its effective actual head count (two
// positions of one profession, the later one counting), one without employees, one without a
// section, an insurance number entered in two subdivisions, a diver's period, periods counted by
// worked time, rates with and without hours. Header-only, for the core and the window tests.
namespace ReportSampleList {

inline TWorkPeriod period(const QString &begin, const QString &end, const QString &post, std::array<QString, 3> basis,
                          const QString &stag = {}, const QString &rate = {}, const QString &hours = {})
{
    TWorkPeriod p;
    p.period = TPeriod(begin, end);
    p.post = post;
    p.post_staff = post;
    p.list12 = QStringLiteral("1110100а-1753а");
    p.utClass = QStringLiteral("3.2");
    p.basis = std::move(basis);
    p.stag = stag;
    p.rate = rate;
    p.hours = hours;
    return p;
}

inline TEmployee employee(const QString &num, const QString &fam, const QString &nam, const QString &ot,
                          std::vector<TWorkPeriod> periods)
{
    TEmployee e;
    e.num = num;
    e.fam = fam;
    e.nam = nam;
    e.ot = ot;
    e.birthDate = QStringLiteral("12.04.1970");
    e.pensionDate = QStringLiteral("12.04.2025");
    e.address = QStringLiteral("г. Тула");
    e.workPeriod = std::move(periods);
    return e;
}

inline TListPosition position(const QString &profession, const QString &begin, const QString &fact,
                              std::array<QString, 3> basis)
{
    TListPosition p;
    p.proff = profession;
    p.period = TPeriod(begin, QString());
    p.total = QStringLiteral("3.5");
    p.fact = fact;
    p.list12 = QStringLiteral("1110100а-1753а");
    p.okpdtr = QStringLiteral("Плавильщик металла и сплавов");
    p.docs = QStringLiteral("Штатное расписание");
    p.discr = QStringLiteral("Плавка металла");
    p.utClass = QStringLiteral("3.2");
    p.basis = std::move(basis);
    return p;
}

inline TTheList make()
{
    TTheList list;
    list.num = QStringLiteral("071-001-000123");
    list.name = QStringLiteral("ООО \"Завод 'Прогресс' <Север>\"");
    list.year = QStringLiteral("2023");
    list.period = 12;
    list.date = QStringLiteral("15.01.2024");
    list.listType = QStringLiteral("ИСХОДНЫЙ");
    list.orgType = QStringLiteral("Коммерческая");
    list.actTypes = {QStringLiteral("24.10"), QStringLiteral("25.11")};
    list.dir = TOfficial{-1, QStringLiteral("Иванов Иван Иванович"), QStringLiteral("Генеральный директор"), {}};
    list.bossOK = TOfficial{-1, QStringLiteral("Петрова Анна Сергеевна"), QString(), {}};
    list.bossPK = TOfficial{-1, QStringLiteral("Сидоров Олег Петрович"), QStringLiteral("Председатель"), {}};

    TSubdivision foundry;
    foundry.num = QStringLiteral("1");
    foundry.name = QStringLiteral("Литейный цех");
    foundry.sectName = QStringLiteral("Участок плавки");
    foundry.manufName = QStringLiteral("Литейное производство");
    foundry.pos = {position(QStringLiteral("Плавильщик"), QStringLiteral("01.01.2020"), QStringLiteral("3"),
                            {QStringLiteral("27-1"), QString(), QString()}),
                   position(QStringLiteral("Плавильщик"), QStringLiteral("01.07.2022"), QStringLiteral("2"),
                            {QStringLiteral("27-1"), QStringLiteral("27-ГД"), QString()}),
                   position(QStringLiteral("Формовщик"), QStringLiteral("01.01.2021"), QStringLiteral("1"),
                            {QStringLiteral("27-2"), QString(), QString()})};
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
    foundry.empl[2].workPeriod[0].factMH = QStringLiteral("10");
    foundry.empl[2].workPeriod[0].factDM = QStringLiteral("5");

    TSubdivision divers;
    divers.num = QStringLiteral("2");
    divers.name = QStringLiteral("Водолазная станция");
    TListPosition diver = position(QStringLiteral("Водолаз"), QStringLiteral("01.01.2019"), QStringLiteral("2"),
                                   {QStringLiteral("ВОДОЛАЗ"), QString(), QString()});
    diver.okpdtr = QStringLiteral("Водолаз");
    divers.pos = {diver};
    divers.empl = {
        employee(QStringLiteral("112-233-445 95"), QStringLiteral("Антонов"), QStringLiteral("Пётр"), QStringLiteral("Ильич"),
                 {period(QStringLiteral("01.01.2023"), QStringLiteral("31.12.2023"), QStringLiteral("Водолаз"),
                         {QStringLiteral("ВОДОЛАЗ"), QString(), QString()}, QStringLiteral("ВОДОЛАЗ"))}),
        employee(QStringLiteral("200-300-400 11"), QStringLiteral("Дёмин"), QStringLiteral("Юрий"), QStringLiteral("Павлович"),
                 {period(QStringLiteral("01.01.2023"), QStringLiteral("31.12.2023"), QStringLiteral("Водолаз"),
                         {QStringLiteral("ВОДОЛАЗ"), QString(), QString()}, QStringLiteral("ВОДОЛАЗ"))})};
    divers.empl[0].workPeriod[0].factMH = QStringLiteral("120");
    divers.empl[0].workPeriod[0].factDM = QStringLiteral("30");
    divers.empl[1].workPeriod[0].factDM = QStringLiteral("30");

    TSubdivision apparatus;
    apparatus.num = QStringLiteral("10");
    apparatus.name = QStringLiteral("Аппаратный цех");
    apparatus.sectName = QStringLiteral("Участок 3");
    apparatus.pos = {position(QStringLiteral("Аппаратчик"), QStringLiteral("01.01.2018"), QStringLiteral("2"),
                              {QStringLiteral("27-2"), QString(), QString()})};

    list.subdiv = {foundry, divers, apparatus};
    return list;
}
}
