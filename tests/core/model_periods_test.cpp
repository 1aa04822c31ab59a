/*
 * Compares the two ways of working out a reporting period from a year, a period code and the
 * progressive-total flag: ReportingPeriods::getReportingPeriod and TTheList::getPeriod. interval
 * turns a TPeriod into "begin-end" text so that results compare as strings. listOf builds a list
 * with only year, period and isProgrTotal set. The tests cover the cases where both rules agree,
 * the ones where they differ, the code and caption helpers, and TPeriod::fitToPeriod.
 */
#include "app/AppError.h"
#include "model/ReportingPeriods.h"
#include "model/TTheList.h"

#include <gtest/gtest.h>

namespace {
QString interval(const TPeriod &p)
{
    return p.fBeg + QLatin1Char('-') + p.fEnd;
}

TTheList listOf(const QString &year, int code, bool progressive)
{
    TTheList list;
    list.year = year;
    list.period = code;
    list.isProgrTotal = progressive;
    return list;
}
}

TEST(ReportingPeriodsTest, BothRulesWhereTheyAgree)
{
    struct Case { const char *year; int code; bool progressive; const char *expected; };
    // Codes 3, 6, 9 and 12 end at the quarters' last months. Without a progressive total, 2023
    // gives the single quarter and 2010 gives half-years (6 is January to June, 12 is July to
    // December). With the flag set, the period runs from 1 January.
    const Case cases[] = {
        {"2023", 3, true, "01.01.2023-31.03.2023"},   {"2023", 12, false, "01.10.2023-31.12.2023"},
        {"2023", 6, false, "01.04.2023-30.06.2023"},  {"2023", 9, false, "01.07.2023-30.09.2023"},
        {"2023", 9, true, "01.01.2023-30.09.2023"},   {"2023", 3, false, "01.01.2023-31.03.2023"},
        {"2010", 6, false, "01.01.2010-30.06.2010"},  {"2010", 12, false, "01.07.2010-31.12.2010"},
        {"2010", 12, true, "01.01.2010-31.12.2010"},  {"2009", 12, false, "01.10.2009-31.12.2009"},
        {"2023", -1, false, "01.01.2023-31.12.2023"},
    };
    for (const Case &c : cases) {
        const QString year = QString::fromLatin1(c.year);
        const auto reporting = ReportingPeriods::getReportingPeriod(year, c.code, c.progressive);
        ASSERT_TRUE(reporting.has_value());
        const QString expected = QString::fromLatin1(c.expected);
        // For code -1 getReportingPeriod must still return a value, but only getPeriod's whole
        // year is compared.
        if (c.code != -1) {
            EXPECT_EQ(interval(*reporting), expected) << c.year << " " << c.code;
        }
        EXPECT_EQ(interval(listOf(year, c.code, c.progressive).getPeriod()), expected) << c.year << " " << c.code;
    }
}

TEST(ReportingPeriodsTest, WhereTheRulesDiffer)
{
    // For 2010, code 9 without the progressive flag, getReportingPeriod starts in January while
    // getPeriod starts in April.
    EXPECT_EQ(interval(*ReportingPeriods::getReportingPeriod(QStringLiteral("2010"), 9, false)), QStringLiteral("01.01.2010-30.09.2010"));
    EXPECT_EQ(interval(listOf(QStringLiteral("2010"), 9, false).getPeriod()), QStringLiteral("01.04.2010-30.09.2010"));

    // The first quarter of 2010 without a progressive total is the quarter itself by both rules.
    EXPECT_EQ(interval(*ReportingPeriods::getReportingPeriod(QStringLiteral("2010"), 3, false)), QStringLiteral("01.01.2010-31.03.2010"));
    EXPECT_EQ(interval(listOf(QStringLiteral("2010"), 3, false).getPeriod()), QStringLiteral("01.01.2010-31.03.2010"));

    // Code 0 gives an end of 29.12.1899 from getReportingPeriod, but the whole year from
    // getPeriod.
    EXPECT_EQ(interval(*ReportingPeriods::getReportingPeriod(QStringLiteral("2023"), 0, false)), QStringLiteral("01.01.2023-29.12.1899"));
    EXPECT_EQ(interval(listOf(QStringLiteral("2023"), 0, false).getPeriod()), QStringLiteral("01.01.2023-31.12.2023"));

    // An unreadable year is an empty optional in one rule and an AppError in the other.
    EXPECT_FALSE(ReportingPeriods::getReportingPeriod(QStringLiteral("20x3"), 12, false).has_value());
    EXPECT_THROW(listOf(QStringLiteral("20x3"), 12, false).getPeriod(), AppError);
}

TEST(ReportingPeriodsTest, CodesNamesAndCaptions)
{
    // Indexes 0 to 3 map to codes 3 and 12 at the ends; any index outside that range gives -1.
    EXPECT_EQ(ReportingPeriods::periodCodeOfIndex(0), 3);
    EXPECT_EQ(ReportingPeriods::periodCodeOfIndex(3), 12);
    EXPECT_EQ(ReportingPeriods::periodCodeOfIndex(-1), -1);
    EXPECT_EQ(ReportingPeriods::periodCodeOfIndex(4), -1);
    EXPECT_EQ(ReportingPeriods::getPeriodCaption(QStringLiteral("2023"), 9, false),
              QStringLiteral("Сведения за период с 01.07.2023 по 30.09.2023"));
    // Without a year the caption stops at a blank after "с".
    EXPECT_EQ(ReportingPeriods::getPeriodCaption(QString(), 9, false), QStringLiteral("Сведения за период с _____"));
    // In the caption, code -1 gives the fourth quarter, where getPeriod gives the whole year.
    EXPECT_EQ(ReportingPeriods::getPeriodCaption(QStringLiteral("2023"), -1, false),
              QStringLiteral("Сведения за период с 01.10.2023 по 31.12.2023"));

    EXPECT_EQ(listOf(QStringLiteral("2023"), 6, true).getPeriodInStr(), QStringLiteral("полугодие (с 01.01.2023 по 30.06.2023)"));
    EXPECT_EQ(listOf(QStringLiteral("2023"), 0, false).getPeriodInStr(), QStringLiteral("год (с 01.01.2023 по 29.12.1899)"));
    // Without a year, getPeriodInStr gives only the period's name, with no dates.
    EXPECT_EQ(listOf(QString(), 3, false).getPeriodInStr(), QStringLiteral("I квартал"));
}

TEST(FitToPeriodTest, BoundsInsideStayAndQuarterEndsOfTheLastPeriodStretch)
{
    const TPeriod year2024(QStringLiteral("01.01.2024"), QStringLiteral("31.12.2024"));
    struct Case { const char *beg, *end; bool last; const char *expected; };
    // The cases show the rules. A period inside the target stays as it is. One outside it becomes
    // empty ("-"), unless last is set and its end falls on a quarter end (30.06, 31.03, 31.12). In
    // that case the begin is clamped to the target's begin and the end stretches to the target's
    // end. An open end stays open, and an empty begin with last set gives the whole target.
    const Case cases[] = {
        {"01.02.2023", "30.06.2023", true, "01.01.2024-31.12.2024"},
        {"01.02.2023", "15.06.2023", true, "-"},
        {"01.03.2024", "15.05.2024", false, "01.03.2024-15.05.2024"},
        {"01.02.2023", "30.06.2023", false, "-"},
        {"01.03.2024", "31.03.2024", true, "01.03.2024-31.12.2024"},
        {"01.03.2024", "", true, "01.03.2024-"},
        {"", "31.12.2023", true, "01.01.2024-31.12.2024"},
    };
    for (const Case &c : cases) {
        const TPeriod self(QString::fromLatin1(c.beg), QString::fromLatin1(c.end));
        EXPECT_EQ(interval(self.fitToPeriod(year2024, c.last)), QString::fromLatin1(c.expected)) << c.beg << " " << c.end;
    }
}
