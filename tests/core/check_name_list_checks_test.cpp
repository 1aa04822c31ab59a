/*
 * Exercises TNameListChecks, the per-row checks of the name list, together with TPartTimeRules and
 * the BasisCodeLists singleton of basis codes. Rows are built with addRow or with the period
 * helper, which sets the begin and end of the work period on top of any other cells passed in.
 * Most tests run one check on one row, compare texts() with the expected messages, then edit a
 * cell and run the check again. Several loops never clear the list, so each run is expected to
 * leave only the current messages for that row. The messages quote 01.01.2021-31.12.2021 as the
 * reporting period these tests run under.
 */
#include "model/BasisCodeLists.h"
#include "check/TNameListChecks.h"
#include "check/TPartTimeRules.h"
#include "check_test_support.h"
#include "model/TTheList.h"

namespace {
struct NameListChecks : CheckFixture
{
    TNameListChecks checks{test, ctx};

    int period(const QString &begin, const QString &end, const std::map<int, QString> &more = {})
    {
        // more is copied, so the begin and end written next override any PeriodBeg or PeriodEnd it
        // holds.
        std::map<int, QString> cells = more;
        cells[NameCol::PeriodBeg] = begin;
        cells[NameCol::PeriodEnd] = end;
        return addRow(nameList, cells);
    }
};

const QString p1 = QStringLiteral("Поименный список, строка 1: ");
}

TEST_F(NameListChecks, InsuranceNumber)
{
    struct Case
    {
        QString number;
        QStringList messages;
    };
    // The same number passes with or without separators. Changing the last two digits or dropping
    // a digit fails, and the blank mask is reported as a missing number.
    const Case cases[] = {
        {"112-233-445 95", {}},
        {"11223344595", {}},
        {"112-233-445 96", {p1 + "Значение \"112-233-445 96\" не является верным страховым номером"}},
        {"1122334459", {p1 + "Значение \"1122334459\" не является верным страховым номером"}},
        {"   -   -      ", {p1 + "Не указан страховой номер работника"}},
    };
    const int row = addRow(nameList, {});
    // There is no clearing between cases, so each call is expected to replace the row's previous
    // message.
    for (const Case &c : cases) {
        nameList.setCell(row, NameCol::Snils, c.number);
        checks.testSNILS(nameList, row);
        EXPECT_EQ(texts(), c.messages) << c.number.toStdString();
    }
    // After the blank-mask case the check has left the cell empty.
    EXPECT_TRUE(nameList.cell(row, NameCol::Snils).isEmpty());
}

TEST_F(NameListChecks, NumberOnTwoEmployeesButNotOnAFurtherPeriod)
{
    const QString number = QStringLiteral("112-233-445 95");
    const int first = addRow(nameList, {{NameCol::Snils, number}});
    const int period = addRow(nameList, {{NameCol::Snils, number}});
    // rowType 2 marks this row as a further period of the same employee, so the repeated number is
    // not counted against the first row.
    nameList.data(period).rowType = 2;
    const auto counts = TNameListChecks::countNumbers(nameList);
    // The check is called once with the precomputed tallies and once without them, and the two
    // must agree.
    checks.testSNILSUniqueness(nameList, first, &counts);
    checks.testSNILSUniqueness(nameList, first);
    EXPECT_TRUE(texts().isEmpty());

    // A third row without the period mark is a second employee with the same number, so both the
    // first row and this one, row 3, are reported.
    const int second = addRow(nameList, {{NameCol::Snils, number}});
    const auto newCounts = TNameListChecks::countNumbers(nameList);
    checks.testSNILSUniqueness(nameList, first);
    checks.testSNILSUniqueness(nameList, second, &newCounts);
    const QString base = QStringLiteral("\"112-233-445 95\" встречается в списке более одного раза. Используйте "
                                        "возможность ввода периодов работы.");
    EXPECT_EQ(texts(), (QStringList{p1 + "Работник со страховым номером " + base,
                                    "Поименный список, строка 3: Работник со страховым номером " + base}));
}

TEST_F(NameListChecks, WorkPeriodOutsideTheReportingPeriod)
{
    // The period starts before 01.01.2021 and so leaves the reporting period; moving the start to
    // that day is enough to clear the message.
    const int row = period(QStringLiteral("15.12.2020"), QStringLiteral("31.03.2021"));
    checks.testPeriod(nameList, row);
    EXPECT_EQ(texts(), QStringList{p1 + "Период работы 15.12.2020-31.03.2021 выходит за пределы отчетного периода "
                                        "(01.01.2021-31.12.2021), указанного для Перечня"});
    nameList.setCell(row, NameCol::PeriodBeg, QStringLiteral("01.01.2021"));
    checks.testPeriod(nameList, row);
    EXPECT_TRUE(texts().isEmpty());
}

TEST_F(NameListChecks, Rate)
{
    const QString a = QStringLiteral("Ставка должна быть числом от 0 до 2");
    const QString b = QStringLiteral("Ставка не должна указываться");
    struct Case
    {
        QString rate, basis1, basis2;
        QStringList bases;
    };
    // 27-ГД in either basis field accepts a rate of 0.5, but not an empty rate or 2.5. 27-1 alone
    // rejects a rate of 1, and 27-2 with no rate passes. The text "пол" produces both messages.
    const Case cases[] = {
        {"", "27-ГД", "", {a}},
        {"", "27-2", "", {}},
        {"1", "27-1", "", {b}},
        {"0.5", "27-1", "27-ГД", {}},
        {"2.5", "27-ГД", "", {a}},
        {"пол", "27-ГД", "", {a, b}},
    };
    const int row = addRow(nameList, {});
    for (const Case &c : cases) {
        list.clear();
        nameList.setCell(row, NameCol::Rate, c.rate);
        nameList.setCell(row, NameCol::Basis1, c.basis1);
        nameList.setCell(row, NameCol::Basis2, c.basis2);
        checks.testRate(nameList, row);
        QStringList expected;
        for (const QString &base : c.bases)
            expected.append(p1 + "Значение поля \"Ставка\" (" + c.rate + ") неверное. " + base);
        EXPECT_EQ(texts(), expected) << c.rate.toStdString() << " " << c.basis1.toStdString();
    }
}

TEST_F(NameListChecks, VirusPeriodAndCombination)
{
    const QString info = p1 + "Период работы с 15.12.2019 по 31.03.2020 :";
    const QString periodText = QStringLiteral("Код \"ВИРУС\" проставляется для периодов работы с 01.01.2020 до 30.09.2020");
    const QString combination =
        QStringLiteral("Код \"ВИРУС\" должен сочетаться с кодами 27-1/27-2 или 27-ГД/27-ГДХР/27-СМ/27-СМХР");
    // The period 15.12.2019-31.03.2020 starts before 01.01.2020, so the ВИРУС code falls outside
    // its window even with an allowed basis.
    const int row = period(QStringLiteral("15.12.2019"), QStringLiteral("31.03.2020"),
                           {{NameCol::Stag, QStringLiteral("ВИРУС")}, {NameCol::Basis1, QStringLiteral("27-1")}});
    checks.testStag(nameList, row);
    EXPECT_EQ(texts(), QStringList{info + periodText});
    // 27-11ГР is not an allowed companion, so the combination message is added after the period
    // message.
    nameList.setCell(row, NameCol::Basis1, QStringLiteral("27-11ГР"));
    checks.testStag(nameList, row);
    EXPECT_EQ(texts(), (QStringList{info + periodText, info + combination}));
    // Removing the code withdraws both messages.
    nameList.setCell(row, NameCol::Stag, QString());
    checks.testStag(nameList, row);
    EXPECT_TRUE(texts().isEmpty());
}

TEST_F(NameListChecks, VillageFrom2022)
{
    // СЕЛО is set on a period that starts on 31.12.2021, one day too early; moving the start to
    // 01.01.2022 clears the message.
    const int row = period(QStringLiteral("31.12.2021"), QString(), {{NameCol::TerrCond, QStringLiteral("СЕЛО")}});
    checks.TestTerrCond(nameList, row);
    EXPECT_EQ(texts(), QStringList{p1 + "Период работы с 31.12.2021 :Основание \"СЕЛО\" может быть указано только для "
                                        "периодов начиная с 01.01.2022"});
    nameList.setCell(row, NameCol::PeriodBeg, QStringLiteral("01.01.2022"));
    checks.TestTerrCond(nameList, row);
    EXPECT_TRUE(texts().isEmpty());
}

TEST_F(NameListChecks, WorkedTimeLimits)
{
    const QString f = QStringLiteral("ФАКТИЧЕСКИ-ОТРАБОТАННОЕ-ВРЕМЯ");
    struct Case
    {
        QString stag, basis, months, days;
        QStringList messages;
    };
    // The row's period 01.01.2021-10.01.2021 spans ten days, so 11 days fails and 10 passes, while
    // months stop at 12. For САМОЛЕТ the fields are read as hours and minutes, so 13 passes and
    // only minutes above 59 fail. The fact-time basis together with 27-ГД is itself reported. ПОЛЕ
    // applies no limits, and negative values fail under any basis.
    const Case cases[] = {
        {f, "27-1", "13", "",
         {p1 + " Количество фактически отработанных месяцев не должно превышать 12 (Ошибка заполнения месяцев/часов)"}},
        {f, "27-1", "12", "", {}},
        {f, "САМОЛЕТ", "13", "", {}},
        {f, "САМОЛЕТ", "", "60",
         {p1 + " Количество фактически отработанных минут не должно превышать 59 (Ошибка заполнения дней/минут)"}},
        {"ВОДОЛАЗ", "27-1", "", "59", {}},
        {f, "27-1", "", "11",
         {p1 + " Количество фактически отработанных дней не должно превышать 10 (Ошибка заполнения дней/минут)"}},
        {f, "27-1", "", "10", {}},
        {f, "27-1", "x", "1",
         {p1 + " Фактически отработанное время должно быть числом (Ошибка в поле фактически отработанного времени)"}},
        {f, "27-1", "", "",
         {p1 + "Не заполнено поле \"Отработано месяцев/часов\" или \"Отработано дней/минут\" (Ошибка в поле фактически "
               "отработанного времени)"}},
        {f, "27-ГД", "1", "",
         {"Поименный список, строка 1:Ошибочно указано основание \"" + f
          + "\" (Ошибка в поле фактически отработанного времени)"}},
        {"ПОЛЕ", "27-1", "99", "99", {}},
        // negative worked time is flagged whatever the basis for calculating service
        {"ПОЛЕ", "27-1", "-3", "", {p1 + " Фактически отработанное время не может быть отрицательным (Отрицательное фактически "
                                         "отработанное время)"}},
        {"", "27-1", "", "-1", {p1 + " Фактически отработанное время не может быть отрицательным (Отрицательное фактически "
                                     "отработанное время)"}},
    };
    const int row = period(QStringLiteral("01.01.2021"), QStringLiteral("10.01.2021"));
    for (const Case &c : cases) {
        list.clear();
        nameList.setCell(row, NameCol::Stag, c.stag);
        nameList.setCell(row, NameCol::Basis1, c.basis);
        nameList.setCell(row, NameCol::FactMH, c.months);
        nameList.setCell(row, NameCol::FactDM, c.days);
        checks.testFactStag(nameList, row);
        EXPECT_EQ(texts(), c.messages) << c.basis.toStdString() << " " << c.months.toStdString() << "/"
                                       << c.days.toStdString();
    }
}

TEST_F(NameListChecks, DaysLimitNeedsReadablePeriodDates)
{
    const int row = period(QStringLiteral("01.01.2021"), QString(),
                           {{NameCol::Stag, QStringLiteral("ФАКТИЧЕСКИ-ОТРАБОТАННОЕ-ВРЕМЯ")},
                            {NameCol::Basis1, QStringLiteral("27-1")}, {NameCol::FactDM, QStringLiteral("400")}});
    // A message from an earlier run is planted on the row, with the same suffix the worked-time
    // check uses.
    test.setRowError(false, QStringLiteral(" (Ошибка в поле фактически отработанного времени)"), 19, row, nameList,
                     QStringLiteral("старое"));
    // The end date is blank, so the 400 days cannot be measured against the period; the planted
    // text is expected to stay as it was.
    checks.testFactStag(nameList, row);
    EXPECT_EQ(texts(), QStringList{p1 + "старое (Ошибка в поле фактически отработанного времени)"});
}

TEST_F(NameListChecks, HoursAndFieldBasesAndTeachers)
{
    // РЕАКТИВН with hours but no fact-time basis breaks the hours rule, and hours without a
    // teaching basis break the teacher rule. The second of these messages is of kind 1.
    const int row = addRow(nameList, {{NameCol::Basis2, QStringLiteral("РЕАКТИВН")}, {NameCol::Hours, QStringLiteral("5")}});
    const QString hours = p1 + "При наличии кода РЕАКТИВН в поименном списке должно быть выбрано основание исчисления "
                               "стажа \"ФАКТИЧЕСКИ-ОТРАБОТАННОЕ-ВРЕМЯ\" и указаны значения в графах \"часов\" и/или "
                               "\"минут\".";
    const QString teachers = p1 + "Графа \"Часы\" предназначена для указания выработки педагогического персонала "
                                  "(27-ПДРК,28-ПДРК,27-ПД,28-ПД,27-ПДДО)";
    checks.tNameListDoHoursTest(nameList, row);
    checks.TestWrongTeacherHours(nameList, row);
    EXPECT_EQ(texts(), (QStringList{hours, teachers}));
    EXPECT_EQ(list.message(list.idAt(1))->kind, 1);

    // Setting the fact-time basis, and 27-ПД as the third basis, satisfies both rules.
    nameList.setCell(row, NameCol::Stag, QStringLiteral("ФАКТИЧЕСКИ-ОТРАБОТАННОЕ-ВРЕМЯ"));
    nameList.setCell(row, NameCol::Basis3, QStringLiteral("27-ПД"));
    checks.tNameListDoHoursTest(nameList, row);
    checks.TestWrongTeacherHours(nameList, row);
    EXPECT_TRUE(texts().isEmpty());

    // ПОЛЕ is not allowed together with 27-ПД; removing the third basis lifts the message.
    nameList.setCell(row, NameCol::Stag, QStringLiteral("ПОЛЕ"));
    checks.tNameListNoFieldTest(nameList, row);
    EXPECT_EQ(texts(), QStringList{p1 + "Для льготы 27-ПД основание ИС \"ПОЛЕ\" не должно указываться"});
    nameList.setCell(row, NameCol::Basis3, QString());
    checks.tNameListNoFieldTest(nameList, row);
    EXPECT_TRUE(texts().isEmpty());
}

TEST(PartTimeRules, Verdicts)
{
    struct Case
    {
        const char *code, *basis1, *basis2;
        double rate;
        int verdict;
    };
    // With the same bases 27-1/27-ГД, one list code gives Warning and another gives Error. Under
    // the same code, 27-ГД gives Error and 27-11ВП gives Allowed. A rate of 0 turns the first case
    // from Error into Allowed.
    const Case cases[] = {
        {"1010100а", "27-1", "27-11ВП", 0.5, TPartTimeRules::Error},
        {"12300000-17541", "27-1", "27-ГД", 0.5, TPartTimeRules::Warning},
        {"12345678", "27-1", "27-ГД", 0.5, TPartTimeRules::Error},
        {"12345678", "27-1", "27-11ВП", 0.5, TPartTimeRules::Allowed},
        {"", "27-9", "27-12", 0.5, TPartTimeRules::Error},
        {"1010100а", "27-1", "27-11ВП", 0, TPartTimeRules::Allowed},
        {"", "27-ОС", "27-пд", 0.5, TPartTimeRules::Warning},
    };
    // The third argument is left empty in every case.
    for (const Case &c : cases)
        EXPECT_EQ(TPartTimeRules::checkIncRabDay(QString::fromUtf8(c.code), QString::fromUtf8(c.basis1), QString(),
                                                 QString::fromUtf8(c.basis2), c.rate),
                  c.verdict)
            << c.code << " " << c.basis2;
}

TEST_F(NameListChecks, PartTimeRateMessage)
{
    // The list code and bases match the Warning row of the verdict table, so the message carries
    // the [Предупреждение] prefix.
    const int row = addRow(nameList, {{NameCol::Rate, QStringLiteral("0.5")},
                                      {NameCol::Basis1, QStringLiteral("27-1")},
                                      {NameCol::Basis2, QStringLiteral("27-ГД")},
                                      {NameCol::List12, QStringLiteral("12300000-17541")}});
    checks.testStavkaADV1(nameList, row);
    EXPECT_EQ(texts(), QStringList{p1 + "[Предупреждение] Значение поля \"Ставка\" (0.5) неверное. Ставка должна быть "
                                        "числом от 1 до 2"});
    // The code from the Error row drops the prefix; a rate of 1 then satisfies the rule.
    nameList.setCell(row, NameCol::List12, QStringLiteral("12345678"));
    checks.testStavkaADV1(nameList, row);
    EXPECT_EQ(texts(), QStringList{p1 + "Значение поля \"Ставка\" (0.5) неверное. Ставка должна быть числом от 1 до 2"});
    nameList.setCell(row, NameCol::Rate, QStringLiteral("1"));
    checks.testStavkaADV1(nameList, row);
    EXPECT_TRUE(texts().isEmpty());
}

TEST_F(NameListChecks, HeatingAndNavigationPeriods)
{
    TTheList org;
    // The organisation's heating period ends on 30.04.2021, but subdivision 7 has its own two
    // periods. The messages quote the subdivision's periods.
    org.ot1beg = QStringLiteral("01.01.2021");
    org.ot1end = QStringLiteral("30.04.2021");
    TSubdivision sub;
    sub.subdiv_id = 7;
    sub.ot1beg = QStringLiteral("01.01.2021");
    sub.ot1end = QStringLiteral("15.04.2021");
    sub.ot2beg = QStringLiteral("15.10.2021");
    sub.ot2end = QStringLiteral("31.12.2021");
    org.subdiv.push_back(sub);
    // ctx.org points at this local object, which outlives every check call below.
    ctx.org = &org;
    // Selects subdivision 7 from org.subdiv.
    ctx.subdivId = 7;
    const QString base = QStringLiteral(" (Период работы не соответствует общей информации по Перечню)");

    // November lies inside the 15.10.2021-31.12.2021 period, so there is no message.
    const int row = period(QStringLiteral("01.11.2021"), QStringLiteral("30.11.2021"),
                           {{NameCol::List12, QStringLiteral("23200000-13786")}});
    checks.testOtAndNavigationPeriods(nameList, row);
    EXPECT_TRUE(texts().isEmpty());

    // A start of 01.05.2021 puts the period across the gap between 15.04.2021 and 15.10.2021.
    nameList.setCell(row, NameCol::PeriodBeg, QStringLiteral("01.05.2021"));
    checks.testOtAndNavigationPeriods(nameList, row);
    EXPECT_EQ(texts(), QStringList{p1 + "[Предупреждение] Период работы 01.05.2021-30.11.2021 не соответствует "
                                        "указанному для Подразделения отопительному периоду (01.01.2021-15.04.2021 "
                                        "15.10.2021-31.12.2021)"
                                   + base});

    // A navigation basis without any navigation period anywhere.
    list.clear();
    nameList.setCell(row, NameCol::List12, QString());
    // With the list code removed and the basis 27-9, the row is judged against the navigation
    // period instead. None is set, which shows as (- -).
    nameList.setCell(row, NameCol::Basis1, QStringLiteral("27-9"));
    checks.testOtAndNavigationPeriods(nameList, row);
    EXPECT_EQ(texts(), QStringList{p1 + "[Предупреждение] Период работы 01.05.2021-30.11.2021 не соответствует "
                                        "указанному для Перечня навигационному периоду (- -)"
                                   + base});

    // Another subdivision id: nothing is judged.
    ctx.subdivId = 8;
    list.clear();
    checks.testOtAndNavigationPeriods(nameList, row);
    EXPECT_TRUE(texts().isEmpty());
}

TEST(BasisCodeLists, MembershipIgnoresCaseAndKeepsTheOrder)
{
    const BasisCodeLists &codes = BasisCodeLists::get();
    // Membership ignores letter case: the lower-case 27-пддо is found.
    EXPECT_TRUE(codes.forcedNotFact.contains(QStringLiteral("27-пддо")));
    // An empty code counts as a member of forcedNoRate but not of forcedDoRate.
    EXPECT_TRUE(codes.forcedNoRate.contains(QString()));
    EXPECT_FALSE(codes.forcedDoRate.contains(QString()));
    // delimitedText joins the codes with commas, in their stored order.
    EXPECT_EQ(codes.forcedFact.delimitedText(),
              QStringLiteral("САМОЛЕТ,СПЕЦАВ,ИТСИСП,ЛЕТИСП,ИНСПЕКТ,ОПЫТИСП,ИСПКЛС1,ИТСМАВ,РЕАКТИВН,НОРМСП"));
    EXPECT_EQ(codes.forcedDoRate.codes().size(), 13);
    EXPECT_EQ(codes.forcedNoField.codes().size(), 22);
}
