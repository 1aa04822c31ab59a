#include "check_test_support.h"
#include "db_test_support.h"
#include "db/ListStore.h"
#include "session/TXMLTest.h"

namespace {

TListPosition position(const QString &profession, const QString &fact)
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

TEmployee employee(const QString &snils, const QString &surname, const QString &post)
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
    s.pos.push_back(position(QStringLiteral("Сварщик"), QStringLiteral("1")));
    s.empl.push_back(employee(QStringLiteral("112-233-445 95"), QStringLiteral("Петров"), QStringLiteral("Сварщик")));
    return s;
}

// Known problems: no name, a position without profession and a head count that does not match.
TSubdivision faultySubdivision()
{
    TSubdivision s;
    s.num = QStringLiteral("2");
    s.sectName = QStringLiteral("Участок 1");
    s.pos.push_back(position(QString(), QStringLiteral("0")));
    s.pos.push_back(position(QStringLiteral("Резчик"), QStringLiteral("3")));
    s.empl.push_back(employee(QStringLiteral("112-233-446 96"), QStringLiteral("Сидоров"), QStringLiteral("Резчик")));
    return s;
}

class XmlTestTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        reference = sampleReference();
        reference.listTypes = {QStringLiteral("ИСХОДНЫЙ"), QStringLiteral("КОРРЕКТИРУЮЩИЙ")};
        reference.orgTypes = {QStringLiteral("ЧАСТНОЕ")};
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
    }

    TXmlTestResult run()
    {
        NullProgress progress;
        ListStore(db()).saveListToDB(list, QString(), progress);
        return TXMLTest(db(), reference).run(list.list_id, progress, TSubdivisionSession::Switches{true, false});
    }

    TReferenceData reference;
    TTheList list;
};

} // namespace

TEST_F(XmlTestTest, CleanListGivesNoLine)
{
    list.subdiv.push_back(cleanSubdivision());
    const TXmlTestResult result = run();
    EXPECT_TRUE(result.orgChecked());
    EXPECT_EQ(result.lines, QStringList()) << result.lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(result.hasErrors());
}

TEST_F(XmlTestTest, ProblemsOfEachSubdivisionUnderItsHeaderThenTheOrganisationLines)
{
    list.subdiv.push_back(cleanSubdivision());
    list.subdiv.push_back(faultySubdivision());
    list.setOt1(QStringLiteral("01.10.2020"), QStringLiteral("30.04.2021"));
    const TXmlTestResult result = run();
    EXPECT_EQ(result.lines,
              (QStringList{
                  QStringLiteral("Подразделение № 2 \"\", Участок \"Участок 1\":"),
                  QStringLiteral("- Не заполнено поле \"Наименование подразделения\""),
                  QStringLiteral("- Позиции шт. расписания, строка 1: Не указано наименование профессии"),
                  QStringLiteral("- Позиции шт. расписания, строка 2: Ожидалось 1. Фактическая численность (3 чел.) не "
                                 "совпадает с численностью, расчитанной по поименному списку (1 чел.) (фактическая "
                                 "численность должна соответствовать поименному списку)"),
                  QStringLiteral("- Для организации указан отопительный сезон, но соответствующей позиции штатного "
                                 "расписания не найдено."),
              }));
    EXPECT_TRUE(result.hasErrors());
}

TEST_F(XmlTestTest, WarningsAloneAreNoErrors)
{
    TSubdivision subdivision = cleanSubdivision();
    subdivision.pos[0].basis[0] = QStringLiteral("27-1");
    subdivision.pos[0].list12 = QStringLiteral("1010100а");
    subdivision.empl[0].workPeriod[0].basis[0] = QStringLiteral("27-1");
    subdivision.empl[0].workPeriod[0].list12 = QStringLiteral("1010100а");
    list.subdiv.push_back(subdivision);
    const TXmlTestResult result = run();
    EXPECT_EQ(result.lines,
              (QStringList{QStringLiteral("Подразделение № 1 \"Сварочный цех\", Участок \"\":"),
                           QStringLiteral("- Позиции шт. расписания, строка 1: [Предупреждение]  Не указан класс условий труда"),
                           QStringLiteral("- Поименный список, строка 1: [Предупреждение]  Не указан класс условий труда")}));
    EXPECT_FALSE(result.hasErrors());
}

TEST_F(XmlTestTest, GeneralDataProblemStopsBeforeTheSubdivisions)
{
    list.subdiv.push_back(faultySubdivision());
    list.bossOK->phone.clear();
    const TXmlTestResult result = run();
    EXPECT_FALSE(result.orgChecked());
    EXPECT_EQ(result.orgProblem.message, QStringLiteral("Укажите телефон начальника отдела кадров!"));
    EXPECT_TRUE(result.lines.isEmpty());
    EXPECT_TRUE(result.hasErrors());
}
