/*
 * Exercises the rule types TLgot, TSameLgotGroup and TDopTariffLgotGroup directly, building them
 * in memory instead of reading files. The helpers build a TLgot from a name, date bounds in
 * dd.MM.yyyy form, and optional UT classes and exclusions. They also build a three-slot Bases with
 * empty strings for unused slots, and a TPeriod. The tests pin down validity by year, coverage of
 * a whole period, date errors raised on first use, replacement lookup across groups, and the
 * additional-tariff queries.
 */
#include "app/AppError.h"
#include "model/TDopTariffLgotGroup.h"
#include "model/TSameLgotGroup.h"

#include <gtest/gtest.h>

namespace {
TLgot lgot(const char *name, const char *beg, const char *end, QStringList utClasses = {},
           QStringList exclusions = {})
{
    TLgot result;
    result.name = QString::fromUtf8(name);
    result.period = TPeriod(QString::fromUtf8(beg), QString::fromUtf8(end));
    result.FUTClasses = std::move(utClasses);
    result.fExclusion = std::move(exclusions);
    return result;
}

TDopTariffLgotGroup::Bases bases(const char *a, const char *b = "", const char *c = "")
{
    return {QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c)};
}

TPeriod period(const char *beg, const char *end)
{
    return TPeriod(QString::fromUtf8(beg), QString::fromUtf8(end));
}

// A: 01.01.2000-31.12.2018, B: from 01.01.2019; a second group holds B with C from 01.01.1990.
TSameLgotGroup replacementGroups()
{
    // Both groups contain B. A lookup for B can therefore fall through to the second group when
    // the first group has nothing valid that year.
    TSameLgotGroup rules;
    rules.group.push_back(TSameLgot{{lgot("A", "01.01.2000", "31.12.2018"), lgot("B", "01.01.2019", "")}});
    rules.group.push_back(TSameLgot{{lgot("C", "01.01.1990", "31.12.1999"), lgot("B", "01.01.2019", "")}});
    return rules;
}
}

TEST(LgotValidityTest, IsActualByYear)
{
    struct Case { const char *beg; const char *end; int year; bool actual; };
    // For isActual an empty end means an open end. A bounded range counts in every year it
    // touches, including the partial years 2000 and 2018. Empty bounds on both sides count in any
    // year.
    const Case cases[] = {
        {"01.01.2019", "", 2018, false}, {"01.01.2019", "", 2019, true}, {"01.01.2019", "", 2150, true},
        {"01.07.2000", "30.06.2018", 2000, true}, {"01.07.2000", "30.06.2018", 2018, true},
        {"01.07.2000", "30.06.2018", 2019, false}, {"", "", 1900, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lgot("X", c.beg, c.end).isActual(c.year), c.actual) << c.beg << "-" << c.end << " " << c.year;
}

TEST(LgotValidityTest, CheckPeriodNeedsTheWholePeriodCovered)
{
    // The whole asked period must lie inside the range, bounds included. 01.04–30.06.2013 starts
    // on the first valid day, while 01.01.2020–31.03.2021 runs past the end and fails.
    const TLgot bounded = lgot("X", "01.04.2013", "31.12.2020");
    EXPECT_TRUE(bounded.checkPeriod(period("01.04.2013", "30.06.2013")));
    EXPECT_TRUE(bounded.checkPeriod(period("01.10.2020", "31.12.2020")));
    EXPECT_FALSE(bounded.checkPeriod(period("01.01.2013", "31.03.2013")));
    EXPECT_FALSE(bounded.checkPeriod(period("01.01.2020", "31.03.2021")));
    // An empty end is the zero date: the code covers no real period.
    EXPECT_FALSE(lgot("X", "01.01.2013", "").checkPeriod(period("01.01.2014", "31.12.2014")));
}

TEST(LgotValidityTest, BadRuleDateFailsAtFirstUse)
{
    // 31.02.2019 is not a real date. Building the TLgot does not fail, and the AppError appears
    // only when isActual parses the date.
    const TLgot broken = lgot("X", "31.02.2019", "");
    try {
        broken.isActual(2020);
        FAIL() << "no error";
    } catch (const AppError &e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("Ошибка при конвертировании строки даты начала периода!"));
    }
    TDopTariffLgotGroup rules;
    rules.addLgot(lgot("X", "01.01.2013", "1.13.2070"));
    // A bad end date on X fails only the queries that reach X. The query for Y never parses X's
    // dates.
    EXPECT_THROW(rules.NeedsAT(bases("X"), period("01.01.2020", "31.12.2020")), AppError);
    EXPECT_FALSE(rules.NeedsAT(bases("Y"), period("01.01.2020", "31.12.2020"))) << "other codes stay usable";
}

TEST(SameLgotGroupTest, ReplacementsByYear)
{
    const TSameLgotGroup rules = replacementGroups();
    struct Case { const char *code; int year; const char *expected; };
    // The cases trace the lookup. A in 2020 gives B, because A ended in 2018. A code valid in the
    // asked year returns itself. A in 1999 gives empty because nothing in its group is valid then.
    // Codes not found in any group, such as 27-1, come back unchanged, as they do with no rules at
    // all.
    const Case cases[] = {
        {"A", 2020, "B"}, {"B", 2015, "A"}, {"A", 2010, "A"}, {"B", 2019, "B"},
        {"A", 1999, ""},
        // B's first group has nothing valid in 1995; its second group offers C.
        {"B", 1995, "C"},
        {"НЕТ-ТАКОГО", 2020, "НЕТ-ТАКОГО"}, {"27-1", 1800, "27-1"}, {"", 2020, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rules.getActual(QString::fromUtf8(c.code), c.year), QString::fromUtf8(c.expected))
            << c.code << " " << c.year;
    EXPECT_EQ(TSameLgotGroup().getActual(QStringLiteral("A"), 2020), QStringLiteral("A"));
}

TEST(SameLgotGroupTest, NamesAreCaseSensitive)
{
    const TSameLgotGroup rules = replacementGroups();
    // Names are compared exactly, so lowercase a matches no group and is returned as given.
    EXPECT_EQ(rules.getActual(QStringLiteral("a"), 2020), QStringLiteral("a"));
    EXPECT_TRUE(rules.group[0].hasBasis(QStringLiteral("A")));
    EXPECT_FALSE(rules.group[0].hasBasis(QStringLiteral("a")));
}

TEST(DopTariffRulesTest, NeedsAtInTheCodesValidity)
{
    TDopTariffLgotGroup rules;
    rules.addLgot(lgot("27-1", "01.01.2013", "01.01.2070"));
    rules.addLgot(lgot("27-3", "01.01.2013", "31.12.2020"));
    rules.addLgot(lgot("27-9", "01.01.2013", ""));
    const TPeriod y2020 = period("01.01.2020", "31.12.2020");
    // NeedsAT is true when any of the three slots names a code whose entry covers the whole
    // period. An empty end never covers a period, and an unknown code gives false.
    EXPECT_TRUE(rules.NeedsAT(bases("27-1"), y2020));
    EXPECT_TRUE(rules.NeedsAT(bases("", "27-2", "27-1"), y2020)) << "any slot counts";
    EXPECT_TRUE(rules.NeedsAT(bases("27-3"), y2020));
    EXPECT_FALSE(rules.NeedsAT(bases("27-3"), period("01.10.2020", "31.03.2021"))) << "ends after the code";
    EXPECT_FALSE(rules.NeedsAT(bases("27-1"), period("01.10.2012", "31.03.2013"))) << "begins before the code";
    EXPECT_FALSE(rules.NeedsAT(bases("27-9"), y2020)) << "an empty end covers no period";
    EXPECT_FALSE(rules.NeedsAT(bases("27-2", "", ""), y2020));
}

TEST(DopTariffRulesTest, ExclusionIgnoresValidity)
{
    TDopTariffLgotGroup rules;
    rules.addLgot(lgot("27-1", "01.01.2013", "31.12.2014", {}, {QStringLiteral("1010100а")}));
    rules.addLgot(lgot("27-1", "01.01.2015", "01.01.2070"));
    // The exclusion sits on the entry for 2013–2014, yet it still applies because no period is
    // checked. The profession code must match exactly: 1010100А with a capital letter does not
    // match.
    EXPECT_TRUE(rules.Exclusion(bases("27-2", "27-1"), QStringLiteral("1010100а")));
    EXPECT_FALSE(rules.Exclusion(bases("27-1"), QStringLiteral("1010100А")));
    EXPECT_FALSE(rules.Exclusion(bases("27-2"), QStringLiteral("1010100а")));
}

TEST(DopTariffRulesTest, UtClassesOfTheFirstBasisThatHasAny)
{
    TDopTariffLgotGroup rules;
    rules.addLgot(lgot("A", "01.01.2013", "01.01.2070"));
    rules.addLgot(lgot("B", "01.01.2000", "31.12.2012", {QStringLiteral("О4")}));
    rules.addLgot(lgot("B", "01.01.2013", "01.01.2070", {QStringLiteral("В3.1"), QStringLiteral("В3.2")}));
    rules.addLgot(lgot("C", "01.01.2013", "01.01.2070", {QStringLiteral("В3.4")}));
    const TPeriod y2020 = period("01.01.2020", "31.12.2020");
    // Bases are scanned in slot order, and the first basis whose covering entry has any classes
    // wins. A has none, so B's 2013 entry supplies В3.1 and В3.2. For 2010, B's older entry gives
    // О4. If no basis has classes, the result is empty.
    EXPECT_EQ(rules.GetUtClasses(bases("A", "B", "C"), y2020), (QStringList{QStringLiteral("В3.1"), QStringLiteral("В3.2")}));
    EXPECT_EQ(rules.GetUtClasses(bases("C", "B"), y2020), QStringList{QStringLiteral("В3.4")});
    EXPECT_EQ(rules.GetUtClasses(bases("B"), period("01.01.2010", "31.12.2010")), QStringList{QStringLiteral("О4")});
    EXPECT_TRUE(rules.GetUtClasses(bases("A", "X"), y2020).isEmpty());
}

TEST(DopTariffRulesTest, ValueIsTheLastClassifierEntry)
{
    TDopTariffLgotGroup rules;
    // getValue returns the last classifier value, or an empty string when there are none.
    EXPECT_EQ(rules.getValue(), QString());
    rules.fValues = {QStringLiteral("ДТ")};
    EXPECT_EQ(rules.getValue(), QStringLiteral("ДТ"));
    rules.fValues << QStringLiteral("ДТ2");
    EXPECT_EQ(rules.getValue(), QStringLiteral("ДТ2"));
}
