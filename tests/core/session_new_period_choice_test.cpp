/*
 * Table-driven checks of NewPeriodChoice. A year text, a period index and the progressive-total
 * flag go in. The year kept, the period code, the caption and whether a period may be created come
 * out.
 */
#include "session/NewPeriodChoice.h"

#include <gtest/gtest.h>

TEST(NewPeriodChoiceTest, YearPeriodAndTotalGiveCodeCaptionAndWhetherToCreate)
{
    // Each case gives its inputs and then the expected year, code and caption. For 2023 and index
    // 2 the code is 9: without the total the caption spans July to September, and with the total
    // it starts on 1 January.
    const struct
    {
        const char *yearText;
        int index;
        bool progrTotal;
        const char *year;
        int code;
        const char *caption;
    } cases[] = {
        {"2023", 2, false, "2023", 9, "Сведения за период с 01.07.2023 по 30.09.2023"},
        {"2023", 2, true, "2023", 9, "Сведения за период с 01.01.2023 по 30.09.2023"},
        {"2024", 0, false, "2024", 3, "Сведения за период с 01.01.2024 по 31.03.2024"},
        {"2024", 1, false, "2024", 6, "Сведения за период с 01.04.2024 по 30.06.2024"},
        {"2010", 3, false, "2010", 12, "Сведения за период с 01.07.2010 по 31.12.2010"},
        // Nothing selected reads as the year.
        {"2023", -1, false, "2023", -1, "Сведения за период с 01.10.2023 по 31.12.2023"},
        {"2023", -1, true, "2023", -1, "Сведения за период с 01.01.2023 по 31.12.2023"},
        // No year yet: no dates, nothing to create.
        {"", 3, false, "", 12, "Сведения за период с _____"},
        {"202", 3, false, "", 12, "Сведения за период с _____"},
        {"20x3", 1, false, "", 6, "Сведения за период с _____"},
        {" 2023", 1, false, "", 6, "Сведения за период с _____"},
        {"20234", 1, false, "", 6, "Сведения за период с _____"},
    };
    for (const auto &c : cases) {
        NewPeriodChoice choice;
        choice.setYearText(QString::fromUtf8(c.yearText));
        choice.setPeriodIndex(c.index);
        choice.setProgrTotal(c.progrTotal);
        const QString year = QString::fromUtf8(c.year);
        EXPECT_EQ(choice.year(), year) << c.yearText;
        EXPECT_EQ(choice.period(), c.code) << c.index;
        EXPECT_EQ(choice.isProgrTotal(), c.progrTotal);
        EXPECT_EQ(choice.caption(), QString::fromUtf8(c.caption)) << c.yearText << " " << c.index << " " << c.progrTotal;
        // Creation is allowed exactly when the year came out non-empty, so every case with an
        // empty year column must also refuse.
        EXPECT_EQ(choice.canCreate(), !year.isEmpty()) << c.yearText;
    }
}

TEST(NewPeriodChoiceTest, AYearMadeIncompleteIsForgotten)
{
    NewPeriodChoice choice;
    choice.setYearText(QStringLiteral("2023"));
    choice.setPeriodIndex(1);
    ASSERT_TRUE(choice.canCreate());
    // Shortening an accepted year to three digits drops it rather than keeping the last good
    // value, which also blanks the caption's dates.
    choice.setYearText(QStringLiteral("202"));
    EXPECT_FALSE(choice.canCreate());
    EXPECT_EQ(choice.year(), QString());
    EXPECT_EQ(choice.caption(), QStringLiteral("Сведения за период с _____"));
    choice.setPeriodIndex(-1);
    EXPECT_EQ(choice.period(), -1);
}
