/*
 * Tests the version strings and DateFormat's conversions, which use day.month.year dates and a
 * point as the decimal separator. shortVersion keeps the first three dot-separated components.
 * explanation builds the about-window hint from a four- or three-part version. programVersionText
 * joins programVersion and programReleaseDate. DateFormat converts both ways and throws AppError
 * on text it cannot read.
 */
#include "app/AppError.h"
#include "app/DateFormat.h"
#include "app/TEXEVersionData.h"

#include <gtest/gtest.h>

TEST(VersionTest, ProgramVersionIsTheFirstThreeComponents)
{
    EXPECT_EQ(TEXEVersionData::shortVersion(QStringLiteral("3.6.17.1151")), QStringLiteral("3.6.17"));
    // Components are split at the dots, not counted by characters, so the two-digit 10 is kept.
    EXPECT_EQ(TEXEVersionData::shortVersion(QStringLiteral("3.10.2.5")), QStringLiteral("3.10.2"));
    EXPECT_EQ(TEXEVersionData::shortVersion(QStringLiteral("1.0.0.7")), QStringLiteral("1.0.0"));
    EXPECT_EQ(programVersionText(), programVersion() + QStringLiteral(" от ") + programReleaseDate());
    QDate release;
    // The release date must itself parse in the program's date format.
    EXPECT_TRUE(DateFormat::tryStrToDate(programReleaseDate(), release));
}

// The about window shows four numbers where files and reports show three: its hint says which.
TEST(VersionTest, TheExplanationNamesTheProgramVersionAndTheBuild)
{
    const QString full = TEXEVersionData::explanation(QStringLiteral("3.6.17.1151"));
    EXPECT_TRUE(full.startsWith(QStringLiteral("Версия программы 3.6.17:"))) << full.toStdString();
    EXPECT_TRUE(full.endsWith(QStringLiteral("Последнее число (1151) — номер сборки этой версии."))) << full.toStdString();
    // A three-part version has no build number, so the hint leaves out the build sentence.
    const QString three = TEXEVersionData::explanation(QStringLiteral("1.0.0"));
    EXPECT_TRUE(three.startsWith(QStringLiteral("Версия программы 1.0.0:"))) << three.toStdString();
    EXPECT_FALSE(three.contains(QStringLiteral("сборки"))) << three.toStdString();
}

TEST(DateFormatTest, DatesAreDayMonthYearAndNumbersUseThePoint)
{
    EXPECT_EQ(DateFormat::dateToStr(QDate(2024, 3, 5)), QStringLiteral("05.03.2024"));
    // Single-digit day and month are accepted on input, although output pads them to two digits.
    EXPECT_EQ(DateFormat::strToDate(QStringLiteral("1.2.2023")), QDate(2023, 2, 1));
    // A date that does not exist throws instead of rolling over into March.
    EXPECT_THROW(DateFormat::strToDate(QStringLiteral("31.02.2023")), AppError);
    EXPECT_THROW(DateFormat::strToDate(QStringLiteral("2023-02-01")), AppError);
    EXPECT_DOUBLE_EQ(DateFormat::strToFloat(QStringLiteral("12.5")), 12.5);
    // A comma is refused as the decimal separator.
    EXPECT_THROW(DateFormat::strToFloat(QStringLiteral("12,5")), AppError);
    EXPECT_EQ(DateFormat::floatToStr(1.5), QStringLiteral("1.5"));
    // A whole number prints with no fractional part.
    EXPECT_EQ(DateFormat::floatToStr(2), QStringLiteral("2"));
}
