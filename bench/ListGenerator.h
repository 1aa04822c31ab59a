/*
 * Builds a whole TTheList in memory from the four size fields. generate fills the list header with
 * fixed values, then calls subdivision for each index, which calls position for each position and
 * employee for each employee, and employee adds periodsPerEmployee work periods. Every value comes
 * from the loop indices, so the same sizes give the same list on every call. The size fields are
 * the only shared state, so the calls need no set order.
 */
#pragma once

#include "model/TTheList.h"

// A large, deterministic list for benchmarks: by default 200 subdivisions with 10 positions and 100
// employees each (2,000 positions, 20,000 employees), every employee with three work periods of
// two basis codes. Texts are Cyrillic of both cases, dates are dd.mm.yyyy, numbers have points, so
// the list exercises what real lists hold. Header-only so that every benchmark program can use it.
struct ListGenerator
{
    int subdivisions = 200;
    int positionsPerSubdivision = 10;
    int employeesPerSubdivision = 100;
    int periodsPerEmployee = 3;

    // Returns the list by value. With subdivisions at zero, the list holds only its header and its
    // officials.
    TTheList generate() const
    {
        TTheList list;
        list.num = QStringLiteral("071-001-000123");
        list.year = QStringLiteral("2023");
        list.period = 12;
        list.date = QStringLiteral("15.01.2024");
        list.listType = QStringLiteral("Исходная");
        list.name = QStringLiteral("АО \"Тульский завод\"");
        list.orgType = QStringLiteral("Коммерческая");
        list.address = QStringLiteral("г. Тула, ул. Заводская, д. 1");
        list.actTypes = {QStringLiteral("25.11"), QStringLiteral("25.62")};
        list.dir = TOfficial{-1, QStringLiteral("Иванов Иван Иванович"), QStringLiteral("Генеральный директор"), QStringLiteral("12-34-56")};
        list.bossOK = TOfficial{-1, QStringLiteral("Петрова Анна Сергеевна"), QStringLiteral("Начальник ОК"), QStringLiteral("12-34-57")};
        list.subdiv.reserve(static_cast<size_t>(subdivisions));
        for (int s = 0; s < subdivisions; ++s)
            list.subdiv.push_back(subdivision(s));
        return list;
    }

private:
    // Pads with zeros in base 10 up to width digits but never cuts. For example, number(7, 3)
    // gives "007" and number(1234, 3) gives "1234".
    static QString number(int value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }
    // The day of the month runs 1 to 28 and the month runs 1 to 12 from the same offset, so every
    // result is a real date. For example, day(100) gives 100 % 28 = 16, so day 17, and 100 % 12 =
    // 4, so month 5: "17.05.2023".
    static QString day(int offset) { return QStringLiteral("%1.%2.2023").arg(number(1 + offset % 28, 2), number(1 + offset % 12, 2)); }

    TSubdivision subdivision(int s) const
    {
        TSubdivision sub;
        sub.num = QString::number(s + 1);
        // Four subdivisions in a row share one number, and the case of the name's first letter
        // alternates. For example, s = 0..3 give number 1 and s = 5 gives a lower-case name with
        // number 2.
        sub.name = (s % 2 ? QStringLiteral("цех № ") : QStringLiteral("Цех № ")) + QString::number(s / 4 + 1);
        sub.sectName = QStringLiteral("Участок %1").arg(s % 4 + 1);
        sub.discript = QStringLiteral("Производственное подразделение");
        sub.manufName = QStringLiteral("Механообработка");
        sub.address = QStringLiteral("корпус %1").arg(s % 7 + 1);
        sub.actTypes = {QStringLiteral("25.11")};
        for (int p = 0; p < positionsPerSubdivision; ++p)
            sub.pos.push_back(position(s, p));
        for (int e = 0; e < employeesPerSubdivision; ++e)
            sub.empl.push_back(employee(s, e));
        return sub;
    }

    // Depends only on s and p, so it is static and ignores the size fields.
    static TListPosition position(int s, int p)
    {
        TListPosition pos;
        // Only every fifth position (p = 0, 5, 10, …) gets an end date; the others keep an empty
        // end.
        pos.period = TPeriod(QStringLiteral("01.01.2023"), p % 5 == 0 ? QStringLiteral("31.12.2023") : QString());
        pos.proff = (p % 2 ? QStringLiteral("электрогазосварщик ") : QStringLiteral("Слесарь-ремонтник ")) + QString::number(p);
        pos.discr = QStringLiteral("Работа с вредными условиями труда, разряд %1").arg(p % 6 + 1);
        // The code is unique within a subdivision but repeats in every subdivision.
        pos.list12 = QStringLiteral("23200000-%1").arg(19756 + p);
        pos.okpdtr = QString::number(18000 + p);
        pos.docs = QStringLiteral("Штатное расписание, карта СОУТ № %1").arg(s * 10 + p);
        // For example, p = 5 gives total "2.5" and fact "3".
        pos.total = QString::number(1 + p % 4) + QStringLiteral(".5");
        pos.fact = QString::number(1 + p % 3);
        pos.utClass = QStringLiteral("3.2");
        // The third basis slot stays empty, so each position has two codes.
        pos.basis = {QStringLiteral("27-2"), QStringLiteral("28-ПД"), QString()};
        return pos;
    }

    TEmployee employee(int s, int e) const
    {
        // A function-local static array, built once and shared by all calls.
        static const QString families[] = {QStringLiteral("Иванов"), QStringLiteral("ёлкин"), QStringLiteral("Петров"),
                                           QStringLiteral("сидоров"), QStringLiteral("Ёжиков")};
        TEmployee empl;
        // A running number across subdivisions. For example, s = 2 and e = 5 with 100 employees
        // each give 205.
        const int n = s * employeesPerSubdivision + e;
        // For n = 205 this gives "000-000-205 11", since 205 % 97 = 11.
        empl.num = QStringLiteral("%1-%2-%3 %4").arg(number(n / 1000000 % 1000, 3), number(n / 1000 % 1000, 3), number(n % 1000, 3),
                                                     number(n % 97, 2));
        // The number is appended, so no two surnames in one list are equal.
        empl.fam = families[n % 5] + QString::number(n);
        empl.nam = n % 2 ? QStringLiteral("Пётр") : QStringLiteral("Анна");
        empl.ot = QStringLiteral("Сергеевич");
        empl.pensionDate = QStringLiteral("01.01.2035");
        empl.birthDate = QStringLiteral("02.03.1975");
        empl.address = QStringLiteral("г. Тула, ул. Мира, д. %1").arg(n % 150);
        for (int w = 0; w < periodsPerEmployee; ++w) {
            TWorkPeriod period;
            // With the default three periods, these run 01.01–17.05, 09.01–25.05 and
            // 17.01–05.05.2023.
            period.period = TPeriod(day(w * 120), day(w * 120 + 100));
            // Ties employee e to position e % positionsPerSubdivision, whose list code this
            // matches. positionsPerSubdivision must therefore be non-zero whenever employees have
            // periods.
            period.post = QStringLiteral("Слесарь-ремонтник %1").arg(e % positionsPerSubdivision);
            period.post_staff = period.post;
            period.list12 = QStringLiteral("23200000-%1").arg(19756 + e % positionsPerSubdivision);
            period.stag = QStringLiteral("ЗП12Б");
            period.rate = QStringLiteral("1");
            period.hours = QStringLiteral("40.5");
            period.factMH = QString::number(3 + w);
            // For w = 0, 1, 2 this gives "0", "7", "14".
            period.factDM = QString::number(w * 7 % 30);
            period.basis = {QStringLiteral("27-2"), QStringLiteral("28-ПД"), QString()};
            empl.workPeriod.push_back(period);
        }
        return empl;
    }
};
