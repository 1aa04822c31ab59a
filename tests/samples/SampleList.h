#pragma once

#include "InsuranceNumbers.h"
#include "model/TReferenceData.h"
#include "model/TTheList.h"

#include <QDate>
#include <array>
#include <optional>
#include <vector>

// The one builder of the sample lists of the tests and the benchmarks. Each piece of a list (the
// organisation, a subdivision, a position, an employee, a work period) is made from named options,
// so that a fixture states what it relies on and nothing else:
//     SampleList::employee({.num = QStringLiteral("112-233-445 95"), .fam = QStringLiteral("Петров")})
// An option left out stays empty, as a field the user did not fill; what an option does not name
// is set on the piece afterwards. generate() makes a list of any size from the same pieces.
// Header-only, for the core, window and crash tests and the benchmarks (CMake target talven_samples).
namespace SampleList {

struct WorkPeriod
{
    QString begin{};
    QString end{};
    QString post{};
    std::optional<QString> staffPost{}; // the post itself when not given
    QString list12{};
    std::array<QString, 3> basis{};
    QString utClass{};
    QString stag{};
    QString rate{};
    QString hours{};
    QString factMH{};
    QString factDM{};
};

inline TWorkPeriod workPeriod(const WorkPeriod &options)
{
    TWorkPeriod period;
    period.period = TPeriod(options.begin, options.end);
    period.post = options.post;
    period.post_staff = options.staffPost.value_or(options.post);
    period.list12 = options.list12;
    period.basis = options.basis;
    period.utClass = options.utClass;
    period.stag = options.stag;
    period.rate = options.rate;
    period.hours = options.hours;
    period.factMH = options.factMH;
    period.factDM = options.factDM;
    return period;
}

struct Position
{
    QString profession{};
    QString description{};
    QString begin{};
    QString end{};
    QString change{}; // the kind of change of a correcting list
    QString list12{};
    std::array<QString, 3> basis{};
    QString utClass{};
    QString okpdtr{};
    QString docs{};
    QString total{};
    QString fact{};
};

inline TListPosition position(const Position &options)
{
    TListPosition position;
    position.proff = options.profession;
    position.discr = options.description;
    position.period = TPeriod(options.begin, options.end);
    position.posType = options.change;
    position.list12 = options.list12;
    position.basis = options.basis;
    position.utClass = options.utClass;
    position.okpdtr = options.okpdtr;
    position.docs = options.docs;
    position.total = options.total;
    position.fact = options.fact;
    return position;
}

struct Employee
{
    QString num{}; // the insurance number
    QString fam{};
    QString nam{};
    QString ot{};
    QString birthDate{};
    QString pensionDate{};
    QString address{};
    std::vector<TWorkPeriod> periods{};
};

inline TEmployee employee(const Employee &options)
{
    TEmployee employee;
    employee.num = options.num;
    employee.fam = options.fam;
    employee.nam = options.nam;
    employee.ot = options.ot;
    employee.birthDate = options.birthDate;
    employee.pensionDate = options.pensionDate;
    employee.address = options.address;
    employee.workPeriod = options.periods;
    return employee;
}

struct Subdivision
{
    QString num{};
    QString name{};
    QString section{};
    std::vector<TListPosition> positions{};
    std::vector<TEmployee> employees{};
};

inline TSubdivision subdivision(const Subdivision &options)
{
    TSubdivision subdivision;
    subdivision.num = options.num;
    subdivision.name = options.name;
    subdivision.sectName = options.section;
    subdivision.pos = options.positions;
    subdivision.empl = options.employees;
    return subdivision;
}

// The organisation, its reporting year and period and the list's own data.
struct Organisation
{
    QString num{}; // the registration number
    QString name{};
    QString orgType{};
    QString address{};
    QStringList actTypes{};
    QString year{};
    int period = 0;
    QString date{};
    QString listType{};
    bool progressiveTotal = false;
    int accPK = 0;
    std::optional<TOfficial> dir{};
    std::optional<TOfficial> bossOK{};
    std::optional<TOfficial> bossPK{};
};

inline TTheList list(const Organisation &options, std::vector<TSubdivision> subdivisions = {})
{
    TTheList list;
    list.num = options.num;
    list.name = options.name;
    list.orgType = options.orgType;
    list.address = options.address;
    list.actTypes = options.actTypes;
    list.year = options.year;
    list.period = options.period;
    list.date = options.date;
    list.listType = options.listType;
    list.isProgrTotal = options.progressiveTotal;
    list.accPK = options.accPK;
    list.dir = options.dir;
    list.bossOK = options.bossOK;
    list.bossPK = options.bossPK;
    list.subdiv = std::move(subdivisions);
    return list;
}

// The private company of most fixtures, with general data that pass their check: an original list
// with a director and a head of personnel, each with a telephone.
inline Organisation romashka(const QString &year = QStringLiteral("2023"), int period = 12)
{
    return {.num = QStringLiteral("000-000-065754"),
            .name = QStringLiteral("ООО Ромашка"),
            .orgType = QStringLiteral("ЧАСТНОЕ"),
            .actTypes = {QStringLiteral("01.1")},
            .year = year,
            .period = period,
            .listType = QStringLiteral("ИСХОДНЫЙ"),
            .accPK = 1,
            .dir = TOfficial{-1, QStringLiteral("Иванов И.И."), QStringLiteral("Директор"), QStringLiteral("123")},
            .bossOK = TOfficial{-1, QStringLiteral("Петрова П.П."), QStringLiteral("Начальник"), QStringLiteral("456")}};
}

// A plant whose texts are as people type them: Cyrillic of both cases, quotes, dates dd.mm.yyyy.
inline Organisation tulaPlant()
{
    return {.num = QStringLiteral("071-001-000123"),
            .name = QStringLiteral("АО \"Тульский завод\""),
            .orgType = QStringLiteral("Коммерческая"),
            .address = QStringLiteral("г. Тула, ул. Заводская, д. 1"),
            .actTypes = {QStringLiteral("25.11"), QStringLiteral("25.62")},
            .year = QStringLiteral("2023"),
            .period = 12,
            .date = QStringLiteral("15.01.2024"),
            .listType = QStringLiteral("Исходная"),
            .dir = TOfficial{-1, QStringLiteral("Иванов Иван Иванович"), QStringLiteral("Генеральный директор"),
                             QStringLiteral("12-34-56")},
            .bossOK = TOfficial{-1, QStringLiteral("Петрова Анна Сергеевна"), QStringLiteral("Начальник ОК"),
                                QStringLiteral("12-34-57")}};
}

// What the generated values are made for.
enum class Values {
    // Free texts as real lists hold them: Cyrillic of both cases, numbers with points, surnames
    // "<family><n>" of five families (Иванов, ёлкин, Петров, сидоров, Ёжиков), insurance numbers
    // "000-0nn-nnn" counting the employees from 0, every pension on 01.01.2035.
    FreeTexts,
    // The same with classifier values where the file's schema wants them, so that the list's
    // Перечень file passes the schema check.
    SchemaValid,
    // The values of reference() only: every position under 27-2 with a list code, every work period
    // within the reporting year under a position of its subdivision, insurance numbers with their
    // control number; a list whose checks find no error.
    PassingChecks,
};

// A generated list: by default 200 subdivisions with 10 positions and 100 employees each (2,000
// positions, 20,000 employees), every employee with three work periods.
struct Generated
{
    int subdivisions = 200;
    int positionsPerSubdivision = 10;
    int employeesPerSubdivision = 100;
    int periodsPerEmployee = 3;
    Organisation organisation = tulaPlant(); // its year and period date the positions and work periods
    Values values = Values::FreeTexts;
};

// The reference data a list of Values::PassingChecks is checked against.
inline TReferenceData reference()
{
    TReferenceData r;
    r.listTypes = {QStringLiteral("ИСХОДНЫЙ"), QStringLiteral("КОРРЕКТИРУЮЩИЙ")};
    r.orgTypes = {QStringLiteral("ЧАСТНОЕ")};
    for (int i = 0; i < 50; ++i)
        r.list12.append(QStringLiteral("2010%1а").arg(i, 3, 10, QLatin1Char('0')));
    r.list2only = r.list12;
    r.allUtClasses = {QStringLiteral("В3.1"), QStringLiteral("В3.2"), QStringLiteral("В3.3"), QStringLiteral("В3.4"),
                      QStringLiteral("О4")};
    r.basisCodes = {QStringLiteral("27-1"), QStringLiteral("27-2"), QStringLiteral("27-ГД")};
    r.changeTypes = {QStringLiteral("ДОБАВЛЕНА"), QStringLiteral("УДАЛЕНА")};
    r.dopTariffs = {QStringLiteral("ДТ")};
    r.dopTariffRules.fValues = r.dopTariffs;
    return r;
}

namespace detail {

inline QString zeroPadded(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// A day of the year spread by the offset over its months and days.
inline QString dayOfYear(int offset, const QString &year)
{
    return QStringLiteral("%1.%2.%3").arg(zeroPadded(1 + offset % 28, 2), zeroPadded(1 + offset % 12, 2), year);
}

inline TSubdivision freeTextSubdivision(int s)
{
    TSubdivision sub = subdivision({.num = QString::number(s + 1),
                                    .name = (s % 2 ? QStringLiteral("цех № ") : QStringLiteral("Цех № ")) + QString::number(s / 4 + 1),
                                    .section = QStringLiteral("Участок %1").arg(s % 4 + 1)});
    sub.discript = QStringLiteral("Производственное подразделение");
    sub.manufName = QStringLiteral("Механообработка");
    sub.address = QStringLiteral("корпус %1").arg(s % 7 + 1);
    sub.actTypes = {QStringLiteral("25.11")};
    return sub;
}

inline TListPosition freeTextPosition(int s, int p, const QString &year)
{
    return position({.profession = (p % 2 ? QStringLiteral("электрогазосварщик ") : QStringLiteral("Слесарь-ремонтник "))
                                   + QString::number(p),
                     .description = QStringLiteral("Работа с вредными условиями труда, разряд %1").arg(p % 6 + 1),
                     .begin = QStringLiteral("01.01.") + year,
                     .end = p % 5 == 0 ? QStringLiteral("31.12.") + year : QString(),
                     .list12 = QStringLiteral("23200000-%1").arg(19756 + p),
                     .basis = {QStringLiteral("27-2"), QStringLiteral("28-ПД"), QString()},
                     .utClass = QStringLiteral("3.2"),
                     .okpdtr = QString::number(18000 + p),
                     .docs = QStringLiteral("Штатное расписание, карта СОУТ № %1").arg(s * 10 + p),
                     .total = QString::number(1 + p % 4) + QStringLiteral(".5"),
                     .fact = QString::number(1 + p % 3)});
}

inline TEmployee freeTextEmployee(const Generated &options, int s, int e)
{
    static const QString families[] = {QStringLiteral("Иванов"), QStringLiteral("ёлкин"), QStringLiteral("Петров"),
                                       QStringLiteral("сидоров"), QStringLiteral("Ёжиков")};
    const int n = s * options.employeesPerSubdivision + e;
    const int p = e % options.positionsPerSubdivision;
    std::vector<TWorkPeriod> periods;
    for (int w = 0; w < options.periodsPerEmployee; ++w)
        periods.push_back(workPeriod({.begin = dayOfYear(w * 120, options.organisation.year),
                                      .end = dayOfYear(w * 120 + 100, options.organisation.year),
                                      .post = QStringLiteral("Слесарь-ремонтник %1").arg(p),
                                      .list12 = QStringLiteral("23200000-%1").arg(19756 + p),
                                      .basis = {QStringLiteral("27-2"), QStringLiteral("28-ПД"), QString()},
                                      .stag = QStringLiteral("ЗП12Б"),
                                      .rate = QStringLiteral("1"),
                                      .hours = QStringLiteral("40.5"),
                                      .factMH = QString::number(3 + w),
                                      .factDM = QString::number(w * 7 % 30)}));
    return employee({.num = QStringLiteral("%1-%2-%3 %4")
                                .arg(zeroPadded(n / 1000000 % 1000, 3), zeroPadded(n / 1000 % 1000, 3),
                                     zeroPadded(n % 1000, 3), zeroPadded(n % 97, 2)),
                     .fam = families[n % 5] + QString::number(n),
                     .nam = n % 2 ? QStringLiteral("Пётр") : QStringLiteral("Анна"),
                     .ot = QStringLiteral("Сергеевич"),
                     .birthDate = QStringLiteral("02.03.1975"),
                     .pensionDate = QStringLiteral("01.01.2035"),
                     .address = QStringLiteral("г. Тула, ул. Мира, д. %1").arg(n % 150),
                     .periods = std::move(periods)});
}

inline TSubdivision freeTextsSubdivision(const Generated &options, int s)
{
    TSubdivision sub = freeTextSubdivision(s);
    for (int p = 0; p < options.positionsPerSubdivision; ++p)
        sub.pos.push_back(freeTextPosition(s, p, options.organisation.year));
    for (int e = 0; e < options.employeesPerSubdivision; ++e)
        sub.empl.push_back(freeTextEmployee(options, s, e));
    return sub;
}

// The classifier values the schema wants in place of the free texts.
inline void useSchemaValues(TTheList &list)
{
    list.listType = QStringLiteral("ИСХОДНЫЙ");
    list.orgType = QStringLiteral("ЧАСТНОЕ");
    for (TSubdivision &sub : list.subdiv) {
        for (TListPosition &pos : sub.pos) {
            pos.utClass = QStringLiteral("В3.2");
            pos.list12 = QStringLiteral("23200000-19756");
        }
        for (TEmployee &empl : sub.empl) {
            for (TWorkPeriod &period : empl.workPeriod) {
                period.list12 = QStringLiteral("23200000-19756");
                period.stag = QStringLiteral("ФАКТИЧЕСКИ-ОТРАБОТАННОЕ-ВРЕМЯ");
            }
        }
    }
}

// The year cut into as many consecutive whole-month periods as asked (three: January to April, May
// to August, September to December).
inline std::vector<std::pair<QString, QString>> periodsOfYear(int count, const QString &year)
{
    std::vector<std::pair<QString, QString>> periods;
    for (int w = 0; w < count; ++w) {
        const QDate begin(year.toInt(), 1 + w * 12 / count, 1);
        const QDate end = QDate(year.toInt(), (w + 1) * 12 / count, 1).addMonths(1).addDays(-1);
        periods.emplace_back(begin.toString(QStringLiteral("dd.MM.yyyy")), end.toString(QStringLiteral("dd.MM.yyyy")));
    }
    return periods;
}

// Positions and employees numbered through the list: serial counts the employees made so far.
inline TSubdivision checkedSubdivision(const Generated &options, int number, int &serial)
{
    const int positions = options.positionsPerSubdivision;
    const int employees = options.employeesPerSubdivision;
    TSubdivision sub = subdivision({.num = QString::number(number), .name = QStringLiteral("Цех %1").arg(zeroPadded(number, 3))});
    for (int p = 0; p < positions; ++p)
        sub.pos.push_back(position({.profession = QStringLiteral("Профессия %1").arg(zeroPadded(p, 4)),
                                    .begin = QStringLiteral("01.01.2000"),
                                    .change = QStringLiteral("ДОБАВЛЕНА"),
                                    .list12 = QStringLiteral("2010%1а").arg(zeroPadded(p % 50, 3)),
                                    .basis = {QStringLiteral("27-2"), QString(), QString()},
                                    .docs = QStringLiteral("Приказ"),
                                    .total = QString::number(employees / positions + 1),
                                    .fact = QString::number(employees / positions)}));
    const auto periods = periodsOfYear(options.periodsPerEmployee, options.organisation.year);
    for (int e = 0; e < employees; ++e) {
        const TListPosition &held = sub.pos[std::size_t(e % positions)];
        std::vector<TWorkPeriod> worked;
        for (const auto &[begin, end] : periods)
            worked.push_back(workPeriod({.begin = begin, .end = end, .post = held.proff, .list12 = held.list12, .basis = held.basis}));
        const QString num = insuranceNumber(serial++);
        sub.empl.push_back(employee(
            {.num = num, .fam = QStringLiteral("Фамилия%1").arg(serial), .nam = QStringLiteral("Имя"), .periods = std::move(worked)}));
    }
    return sub;
}

} // namespace detail

inline TTheList generate(const Generated &options = {})
{
    TTheList generated = list(options.organisation);
    generated.subdiv.reserve(std::size_t(options.subdivisions));
    int serial = 0;
    for (int s = 0; s < options.subdivisions; ++s) {
        generated.subdiv.push_back(options.values == Values::PassingChecks ? detail::checkedSubdivision(options, s + 1, serial)
                                                                          : detail::freeTextsSubdivision(options, s));
    }
    if (options.values == Values::SchemaValid)
        detail::useSchemaValues(generated);
    return generated;
}

} // namespace SampleList
