/*
 * Unit tests of the list model types and the small helpers around them: the defaults of new
 * objects, period setters and getters, names and counts, date parsing with its error messages, the
 * insurance number's control sum and typing prefix, the basis key text, Russian collation and
 * abbreviation hints. Each test builds values in place and compares them with literal
 * expectations, without any database or files.
 */
#include "app/AppError.h"
#include "app/DateFormat.h"
#include "model/Abbreviations.h"
#include "model/BasisCodes.h"
#include "model/RussianCollation.h"
#include "model/Snils.h"
#include "model/TTheList.h"

#include <gtest/gtest.h>

// An id of -1 marks an object that has not been stored; a new list also has period 0 and no dir.
TEST(ListModelTest, NewObjectsAreUnstoredAndEmpty)
{
    const TTheList list;
    EXPECT_EQ(list.list_id, -1);
    EXPECT_EQ(list.period, 0);
    EXPECT_FALSE(list.dir.has_value());
    const TListPosition pos;
    EXPECT_EQ(pos.position_id, -1);
    // Each of the three bases starts with id -1 and empty text.
    EXPECT_EQ(pos.basisID, (std::array<int, 3>{-1, -1, -1}));
    EXPECT_TRUE(pos.basis[2].isEmpty());
    const TWorkPeriod wp;
    EXPECT_EQ(wp.period_id, -1);
    EXPECT_EQ(wp.basisID[0], -1);
    EXPECT_EQ(TEmployee().fired, 0);
    EXPECT_EQ(TOfficial().off_id, -1);
}

TEST(ListModelTest, PeriodSettersStoreTheEmptyMaskAsEmptyAndGettersFallBackToPeriodTwo)
{
    TSubdivision sub;
    // Passing the empty date mask as the begin date stores an empty string, not the mask itself.
    sub.setNav1(DateFormat::emptyDateMask(), QStringLiteral("31.10.2023"));
    sub.setOt2(QStringLiteral("01.10.2023"), QStringLiteral("15.05.2024"));
    EXPECT_EQ(sub.nav1beg, QString());
    EXPECT_EQ(sub.nav1end, QStringLiteral("31.10.2023"));
    EXPECT_EQ(sub.getNavEnd(1), QStringLiteral("31.10.2023"));
    // Period 5 was never set, so getOtBeg(5) gives the same value as period two.
    for (int numPer : {2, 5})
        EXPECT_EQ(sub.getOtBeg(numPer), QStringLiteral("01.10.2023")) << numPer;
}

TEST(ListModelTest, NamesCountsAndActivities)
{
    TTheList list;
    TSubdivision sub;
    sub.num = QStringLiteral("12");
    sub.name = QStringLiteral("Цех");
    // getName joins num and name with a space, and appends ", " plus sectName only when a section
    // is set.
    EXPECT_EQ(sub.getName(), QStringLiteral("12 Цех"));
    sub.sectName = QStringLiteral("Участок 1");
    EXPECT_EQ(sub.getName(), QStringLiteral("12 Цех, Участок 1"));
    sub.pos.resize(2);
    sub.empl.resize(3);
    list.subdiv.push_back(sub);
    list.subdiv.push_back(sub);
    // Counts add up over all subdivisions: two copies of 2 positions give 4, and two copies of 3
    // employees give 6.
    EXPECT_EQ(list.getPosCount(), 4);
    EXPECT_EQ(list.getEmplCount(), 6);
    // With no activity types the text is empty; otherwise the codes are joined by single spaces.
    EXPECT_EQ(list.getActivityAsString(), QString());
    list.actTypes = {QStringLiteral("01.1"), QStringLiteral("02.2")};
    EXPECT_EQ(list.getActivityAsString(), QStringLiteral("01.1 02.2"));
}

TEST(PeriodTest, DatesFollowTheCurrentTextAndBadTextsRaiseTheirMessages)
{
    TPeriod period;
    // An empty fBeg gives DateFormat::zeroDate() rather than an error.
    EXPECT_EQ(period.fBegAsDate(), DateFormat::zeroDate());
    // A one-digit day and month ("1.2.2023") still parse. The date is read from the current text
    // on each call, so changing fBeg changes the result.
    period.fBeg = QStringLiteral("1.2.2023");
    EXPECT_EQ(period.fBegAsDate(), QDate(2023, 2, 1));
    period.fEnd = QStringLiteral("31.03.2023");
    EXPECT_EQ(period.fEndAsDate(), QDate(2023, 3, 31));
    period.fEnd = QStringLiteral("30.04.2023");
    EXPECT_EQ(period.fEndAsDate(), QDate(2023, 4, 30));

    // 31 February is not a date, so the conversion throws an AppError with the message for the
    // start of a period; the end date has its own message.
    period.fBeg = QStringLiteral("31.02.2023");
    try {
        period.fBegAsDate();
        // Reached only if no exception was thrown.
        FAIL();
    } catch (const AppError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Ошибка при конвертировании строки даты начала периода!"));
    }
    period.fEnd = QStringLiteral("abc");
    try {
        period.fEndAsDate();
        FAIL();
    } catch (const AppError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Ошибка при конвертировании строки даты окончания периода!"));
    }
}

TEST(SnilsTest, ControlNumber)
{
    struct Case { const char16_t *text; bool valid; };
    // Hyphens and the space are optional. Ten characters, letters or a wrong control number are
    // rejected by returning false, not by throwing. The 00 cases show that sums of 100 and 101
    // both need control number 00.
    const Case cases[] = {
        {u"112-233-445 95", true},  // sum 95
        {u"11223344595", true},
        {u"112-233-445 96", false},
        {u"", false},
        {u"абвгдеёжзий", false},
        {u"1122334459", false},     // ten characters
        {u"112-233-44a 95", false},
        {u"050-234-316 00", true},  // sum 100 counts as 0
        {u"016-103-396 00", true},  // sum 101: 101 mod 101 = 0
        {u"700-201-621 01", true},  // sum 102
        {u"700-201-621 02", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Snils::checkSNILS(QString::fromUtf16(c.text)), c.valid) << QString::fromUtf16(c.text).toStdString();
}

// The search field shows the separators while the number is typed, whatever the user typed them as.
TEST(SnilsTest, TypedPrefixGetsTheWrittenSeparators)
{
    struct Case { const char16_t *typed; const char16_t *shown; };
    // Only digits are kept, up to eleven. A '-' goes after the third and sixth digit and a space
    // after the ninth, and each separator appears only once a digit follows it: "1122" becomes
    // "112-2", while "112" stays bare. Typed spaces, extra digits and letters are dropped.
    const Case cases[] = {
        {u"", u""},
        {u"112", u"112"},
        {u"1122", u"112-2"},
        {u"112-233-4", u"112-233-4"},
        {u"1122334459", u"112-233-445 9"},
        {u"112 233 445 95 7", u"112-233-445 95"},
        {u"11а2", u"112"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Snils::typedPrefix(QString::fromUtf16(c.typed)), QString::fromUtf16(c.shown));
}

TEST(BasisCodesTest, SortedCommaTextIsTheSameForAnyOrder)
{
    // The three texts are sorted and joined by commas, so an empty one sorts first and leaves a
    // leading comma. A text with a space or a quote is quoted, with inner quotes doubled: x"y
    // becomes "x""y". Upper-case СЕЗОН sorting before село shows that this sort, unlike
    // RussianCollation, is case-sensitive.
    const QString key = BasisCodes::sortedCommaText(QStringLiteral("Б"), QStringLiteral("А"), QString());
    EXPECT_EQ(key, BasisCodes::sortedCommaText(QString(), QStringLiteral("А"), QStringLiteral("Б")));
    EXPECT_EQ(key, QStringLiteral(",А,Б"));
    EXPECT_EQ(BasisCodes::sortedCommaText(QStringLiteral("27-1"), QStringLiteral("a b"), QStringLiteral("x\"y")),
              QStringLiteral("27-1,\"a b\",\"x\"\"y\""));
    EXPECT_EQ(BasisCodes::sortedCommaText(QStringLiteral("село"), QStringLiteral("СЕЗОН"), QString()),
              QStringLiteral(",СЕЗОН,село"));
}

TEST(RussianCollationTest, IgnoresCaseAndPutsYoBesideYe)
{
    // compare returns 0 for texts that differ only in case.
    EXPECT_EQ(RussianCollation::compare(QStringLiteral("цех"), QStringLiteral("Цех")), 0);
    // ё sorts between е and ж, and Latin letters sort before Cyrillic; a text sorts before a
    // longer one it begins.
    EXPECT_LT(RussianCollation::compare(QStringLiteral("Ель"), QStringLiteral("ёж")), 0);
    EXPECT_LT(RussianCollation::compare(QStringLiteral("ёж"), QStringLiteral("Жук")), 0);
    EXPECT_LT(RussianCollation::compare(QStringLiteral("Zeta"), QStringLiteral("абв")), 0);
    EXPECT_LT(RussianCollation::compare(QStringLiteral("Цех"), QStringLiteral("цеха")), 0);
}

// Hints spell out the abbreviations of a text; a longer word holding the letters is no abbreviation.
TEST(AbbreviationsTest, HintsSpellOutTheAbbreviationsOfTheText)
{
    struct Case
    {
        const char16_t *text;
        const char16_t *hint;
    };
    // A hint is the text, a blank line, then one "abbreviation — meaning" line for each known
    // abbreviation, in the order they appear. ЭДКЦВ and ИСПРАВИТЬ contain the letters of known
    // abbreviations but are other words, so no hint is added, and a text without abbreviations
    // comes back unchanged.
    const Case cases[] = {
        {u"Загрузить поименный список из ИС", u"Загрузить поименный список из ИС\n\nИС — индивидуальные сведения персонифицированного учета"},
        {u"последнюю позицию ЗЛ, класс УТ", u"последнюю позицию ЗЛ, класс УТ\n\nЗЛ — застрахованное лицо, то есть работник\nУТ — условия труда"},
        {u"Номер страхового свидетельства КЦВ работника",
         u"Номер страхового свидетельства КЦВ работника\n\nКЦВ — территориальный орган, принимающий сведения персонифицированного учета"},
        {u"Файл ЭДКЦВ и ИСПРАВИТЬ", u"Файл ЭДКЦВ и ИСПРАВИТЬ"},
        {u"Сохранить Перечень", u"Сохранить Перечень"},
        {u"ДТ", u"ДТ\n\nДТ — дополнительный тариф страховых взносов"},
    };
    for (const Case &c : cases) {
        const QString hint = Abbreviations::explained(QString::fromUtf16(c.text));
        EXPECT_EQ(hint, QString::fromUtf16(c.hint)) << QString::fromUtf16(c.text).toStdString();
        // Explaining a hint again returns it unchanged, so the meanings are never appended twice.
        EXPECT_EQ(Abbreviations::explained(hint), hint) << "explained once";
    }
}
