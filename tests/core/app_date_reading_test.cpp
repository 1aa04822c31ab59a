#include "app/DateFormat.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
// The format's definition: day first, d.m.yyyy, blanks around allowed.
bool readByDefinition(const QString &text, QDate &result)
{
    const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s*$"));
    const auto m = pattern.match(text);
    if (!m.hasMatch())
        return false;
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid())
        return false;
    result = date;
    return true;
}

// The reader (with its quick path for plain d.m.yyyy texts) must give exactly the answer of the
// format's definition, date and failure alike, and leave the result untouched when the text is no
// date (or, bounded, none of 1850..2100).
void expectSameAsDefinition(const QString &text)
{
    const QDate untouched(1999, 9, 9);
    QDate expected = untouched;
    QDate actual = untouched;
    const bool expectedOk = readByDefinition(text, expected);
    EXPECT_EQ(DateFormat::tryStrToDate(text, actual), expectedOk) << text.toStdString();
    EXPECT_EQ(actual, expected) << text.toStdString();

    const bool inYears = expectedOk && expected.year() >= 1850 && expected.year() <= 2100;
    QDate bounded = untouched;
    EXPECT_EQ(DateFormat::tryStrToDateInYears(text, 1850, 2100, bounded), inYears) << text.toStdString();
    EXPECT_EQ(bounded, inYears ? expected : untouched) << text.toStdString();
}

const char16_t *const texts[] = {
    u"31.12.2006",  u"1.2.2020",    u"01.02.2020",   u"29.02.2020",   u"29.02.2021",  u"31.04.2020",
    u"00.01.2020",  u"01.00.2020",  u"01.13.2020",   u"01.01.0000",   u" 01.01.2020", u"01.01.2020 ",
    u"01.01.20",    u"001.01.2020", u"01.001.2020",  u"01..2020",     u".01.2020",    u"01.01.2020.",
    u"01.01.20201", u"",            u"  .  .    ",   u"1-2-2020",     u"2020-01-02",  u"2020-1-2",
    u"٠١.٠١.٢٠٢٠", u"01.01.2O20",  u"01.01.2020\n", u"\t1.1.2020\t", u"１.１.２０２０", u"31.12.1849",
    u"1.1.1850",    u"31.12.2100",  u"01.01.2101",   u" 31.12.1849",  u"30.02.2101",  u"1850-01-01",
    u"2101-01-01",
};
}

TEST(DateReadingTest, AnswersAsTheFormatsDefinition)
{
    for (const char16_t *text : texts)
        expectSameAsDefinition(QString::fromUtf16(text));
    QDate date;
    ASSERT_TRUE(DateFormat::tryStrToDate(QStringLiteral("7.3.2021"), date));
    EXPECT_EQ(date, QDate(2021, 3, 7));
}
