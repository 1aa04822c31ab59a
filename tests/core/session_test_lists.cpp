#include "session_test_lists.h"

TTheList generalDataOfTestList()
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
    list.dir = TOfficial{-1, QStringLiteral("Иванов И.И."), QStringLiteral("Директор"), QStringLiteral("123")};
    list.bossOK = TOfficial{-1, QStringLiteral("Петрова П.П."), QStringLiteral("Начальник"), QStringLiteral("456")};
    return list;
}

TListPosition testPosition(const QString &profession, const QString &fact)
{
    TListPosition p;
    p.proff = profession;
    p.total = QStringLiteral("1");
    p.fact = fact;
    p.basis[0] = QStringLiteral("27-2");
    p.list12 = QStringLiteral("2010100а");
    p.docs = QStringLiteral("Приказ №5");
    p.period.fBeg = QStringLiteral("01.01.2000");
    p.posType = QStringLiteral("НОВАЯ");
    return p;
}

TEmployee testEmployee(const QString &snils, const QString &surname, const QString &post)
{
    TEmployee e;
    e.num = snils;
    e.fam = surname;
    e.nam = QStringLiteral("Иван");
    TWorkPeriod w;
    w.period = TPeriod(QStringLiteral("01.01.2021"), QStringLiteral("31.12.2021"));
    w.post = post;
    w.post_staff = post;
    w.basis[0] = QStringLiteral("27-2");
    w.list12 = QStringLiteral("2010100а");
    e.workPeriod.push_back(w);
    return e;
}

TSubdivision cleanSubdivision()
{
    TSubdivision s;
    s.num = QStringLiteral("1");
    s.name = QStringLiteral("Сварочный цех");
    s.pos.push_back(testPosition(QStringLiteral("Сварщик"), QStringLiteral("1")));
    s.empl.push_back(testEmployee(QStringLiteral("112-233-445 95"), QStringLiteral("Петров"), QStringLiteral("Сварщик")));
    return s;
}

TSubdivision faultySubdivision()
{
    TSubdivision s;
    s.num = QStringLiteral("2");
    s.sectName = QStringLiteral("Участок 1");
    s.pos.push_back(testPosition(QString(), QStringLiteral("0")));
    s.pos.push_back(testPosition(QStringLiteral("Резчик"), QStringLiteral("3")));
    s.empl.push_back(testEmployee(QStringLiteral("112-233-446 96"), QStringLiteral("Сидоров"), QStringLiteral("Резчик")));
    return s;
}
