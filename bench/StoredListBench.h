#pragma once

// A stored list generated for the benchmarks of the subdivision editor: a temporary program folder
// whose database holds subdivisions of the given size, each position with its bases and list code,
// each employee with three work periods that pass every check.
#include "InsuranceNumbers.h"
#include "app/IProgress.h"
#include "app/ProgramDir.h"
#include "app/TLogger.h"
#include "db/ListStore.h"
#include "db/TListDBModule.h"
#include "session/RowClipboard.h"
#include "session/TSubdivisionSession.h"

#include <QTemporaryDir>
#include <memory>

namespace StoredListBench {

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

// Three work periods of every employee.
inline const std::pair<const char *, const char *> periods[] = {
    {"01.01.2021", "30.04.2021"}, {"01.05.2021", "31.08.2021"}, {"01.09.2021", "31.12.2021"}};

inline TSubdivision subdivision(int number, int positions, int employees, int &serial)
{
    TSubdivision s;
    s.num = QString::number(number);
    s.name = QStringLiteral("Цех %1").arg(number, 3, 10, QLatin1Char('0'));
    for (int p = 0; p < positions; ++p) {
        TListPosition position;
        position.proff = QStringLiteral("Профессия %1").arg(p, 4, 10, QLatin1Char('0'));
        position.total = QString::number(employees / positions + 1);
        position.fact = QString::number(employees / positions);
        position.basis[0] = QStringLiteral("27-2");
        position.list12 = QStringLiteral("2010%1а").arg(p % 50, 3, 10, QLatin1Char('0'));
        position.docs = QStringLiteral("Приказ");
        position.period.fBeg = QStringLiteral("01.01.2000");
        position.posType = QStringLiteral("ДОБАВЛЕНА");
        s.pos.push_back(position);
    }
    for (int e = 0; e < employees; ++e) {
        TEmployee employee;
        employee.num = insuranceNumber(serial++);
        employee.fam = QStringLiteral("Фамилия%1").arg(serial);
        employee.nam = QStringLiteral("Имя");
        const TListPosition &position = s.pos[std::size_t(e % positions)];
        for (const auto &[begin, end] : periods) {
            TWorkPeriod period;
            period.period = TPeriod(QString::fromLatin1(begin), QString::fromLatin1(end));
            period.post = position.proff;
            period.post_staff = position.proff;
            period.basis[0] = position.basis[0];
            period.list12 = position.list12;
            employee.workPeriod.push_back(period);
        }
        s.empl.push_back(employee);
    }
    return s;
}

inline TTheList generatedList(int subdivisions, int positions, int employees)
{
    TTheList list;
    list.listType = QStringLiteral("ИСХОДНЫЙ");
    list.accPK = 1;
    list.year = QStringLiteral("2021");
    list.period = 12;
    list.isProgrTotal = true;
    list.name = QStringLiteral("ООО Ромашка");
    list.num = QStringLiteral("000-000-065754");
    list.orgType = QStringLiteral("ЧАСТНОЕ");
    list.actTypes = {QStringLiteral("01.1")};
    list.dir = TOfficial{-1, QStringLiteral("Иванов"), QStringLiteral("Директор"), QStringLiteral("1")};
    list.bossOK = TOfficial{-1, QStringLiteral("Петрова"), QStringLiteral("Начальник"), QStringLiteral("2")};
    int serial = 0;
    for (int s = 1; s <= subdivisions; ++s)
        list.subdiv.push_back(subdivision(s, positions, employees, serial));
    return list;
}

// A database in a temporary program folder holding one generated list.
struct StoredList
{
    StoredList(int subdivisions, int positions, int employees)
    {
        module = std::make_unique<TListDBModule>(ProgramDir::folderPath(dir.path()), TLogger::instance());
        list = generatedList(subdivisions, positions, employees);
        NullProgress progress;
        ListStore(module->connection()).saveListToDB(list, QString(), progress);
    }

    QTemporaryDir dir;
    std::unique_ptr<TListDBModule> module;
    TTheList list;
    TReferenceData ref = reference();
    RowClipboard buffer;
    NullProgress progress;
    const TSubdivisionSession::Switches switches{true, false};
};

} // namespace StoredListBench
