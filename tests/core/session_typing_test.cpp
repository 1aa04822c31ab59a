/*
 * Tests TypingFilter, which decides per table, row and column whether a typed key may enter a
 * cell. filterKey takes the cell's current text, the key and a list of rate rules, and returns the
 * key to insert, possibly replaced, or nothing when the key is refused. Which columns of a row
 * accept input can depend on other cells of that row, such as the three bases, the list code or
 * the working-condition classes. rateAllowed, the rule match behind the rate column, and nextCell,
 * the Enter navigation, are tested directly.
 */
#include "editor/TEditorTable.h"
#include "editor/TableColumns.h"
#include "session/TypingFilter.h"

#include <gtest/gtest.h>

using TypingFilter::Backspace;
using TypingFilter::Enter;

namespace {

// Folds filterKey's optional result into one string so table-driven cases compare a single
// QString, with "refused" standing for no key.
QString result(const std::optional<QChar> &key)
{
    return key ? QString(*key) : QStringLiteral("refused");
}

// The texts are read as UTF-8 because the callers pass Cyrillic bases as plain string literals.
void setBases(TEditorTable &table, int row, const char *b1, const char *b2, const char *b3)
{
    table.setCell(row, NameCol::Basis1, QString::fromUtf8(b1));
    table.setCell(row, NameCol::Basis2, QString::fromUtf8(b2));
    table.setCell(row, NameCol::Basis3, QString::fromUtf8(b3));
}

} // namespace

// Every case types into row 1. A comma in Staff comes back as a point, and a second separator is
// refused whether typed as point or comma. Fact takes only digits, refusing a point and a Cyrillic
// letter. Backspace and Enter pass through unchanged.
TEST(TypingFilterTest, PositionColumns)
{
    TEditorTable table = TEditorTable::positions();
    const struct
    {
        int column;
        const char *text;
        QChar key;
        QString expected;
    } cases[] = {
        {PosCol::Staff, "1", QLatin1Char(','), QStringLiteral(".")},
        {PosCol::Staff, "1.5", QLatin1Char('.'), QStringLiteral("refused")},
        {PosCol::Staff, "1.5", QLatin1Char(','), QStringLiteral("refused")},
        {PosCol::Staff, "", QLatin1Char('a'), QStringLiteral("refused")},
        {PosCol::Staff, "", QLatin1Char('7'), QStringLiteral("7")},
        {PosCol::Fact, "", QLatin1Char('.'), QStringLiteral("refused")},
        {PosCol::Fact, "", QChar(0x0436), QStringLiteral("refused")},
        {PosCol::Fact, "", QLatin1Char('3'), QStringLiteral("3")},
        {PosCol::Fact, "3", Backspace, QString(Backspace)},
        {PosCol::UtClasses, "", QLatin1Char('B'), QStringLiteral("refused")},
        {PosCol::Profession, "", QLatin1Char('"'), QStringLiteral("\"")},
        {PosCol::Fact, "", Enter, QString(Enter)},
    };
    // The column and text are streamed so a failing case can be told apart from the others.
    for (const auto &c : cases)
        EXPECT_EQ(result(TypingFilter::filterKey(table, 1, c.column, QString::fromUtf8(c.text), c.key, {})),
                  c.expected)
            << c.column << " " << c.text;
}

// Once UtClasses holds a value, digits are refused in SpecDate, but Backspace still gets through
// so an existing date can be erased.
TEST(TypingFilterTest, SpecialEvaluationDateOnlyWithoutUtClasses)
{
    TEditorTable table = TEditorTable::positions();
    EXPECT_TRUE(TypingFilter::filterKey(table, 1, PosCol::SpecDate, QString(), QLatin1Char('1'), {}));
    table.setCell(1, PosCol::UtClasses, QStringLiteral("В3.1"));
    EXPECT_FALSE(TypingFilter::filterKey(table, 1, PosCol::SpecDate, QString(), QLatin1Char('1'), {}));
    EXPECT_TRUE(TypingFilter::filterKey(table, 1, PosCol::SpecDate, QString(), Backspace, {}));
}

TEST(TypingFilterTest, PeriodRowsTakeNoEmployeeTextAndAddressQuotesBecomeApostrophes)
{
    // appendRow adds row 2, and its rowType is set to 2 while row 1 keeps the default. The loop
    // shows the columns from Number to BirthDate refusing input only on row 2, while PeriodBeg on
    // row 2 still takes it.
    TEditorTable table = TEditorTable::nameList();
    table.appendRow();
    table.data(2).rowType = 2;
    for (int column = NameCol::Number; column <= NameCol::BirthDate; ++column) {
        EXPECT_FALSE(TypingFilter::filterKey(table, 2, column, QString(), QLatin1Char('1'), {})) << column;
        EXPECT_TRUE(TypingFilter::filterKey(table, 1, column, QString(), QLatin1Char('1'), {})) << column;
    }
    EXPECT_TRUE(TypingFilter::filterKey(table, 2, NameCol::PeriodBeg, QString(), QLatin1Char('1'), {}));
    EXPECT_EQ(result(TypingFilter::filterKey(table, 1, NameCol::Address, QString(), QLatin1Char('"'), {})),
              QStringLiteral("'"));
}

TEST(TypingFilterTest, RateHoursAndDaysFollowTheBases)
{
    TEditorTable table = TEditorTable::nameList();
    // A rule holds three semicolon-separated fields, matched as shown in
    // IncompleteRateRuleNeedsTwoBasesAndTheListCode: a basis, a list code and a second basis.
    const QStringList rules{QStringLiteral("27-1;1010100а;27-ПД")};
    const struct
    {
        const char *b1, *b2, *b3, *list12;
        bool rate, hours, days;
    } cases[] = {
        {"", "", "", "", false, false, true},
        {"27-1", "", "", "", false, false, true},
        {"27-1", "27-ПД", "", "1010100а", true, true, true},
        {"27-1", "27-ПД", "", "2010100а", true, true, true}, // a teacher's basis is no no-rate basis
        {"27-1", "27-2", "", "1010100а", false, false, true},
        {"27-ГД", "", "", "", true, false, true},
        {"РЕАКТИВН", "", "", "", false, false, false},
        {"28-пдрк", "", "", "", true, true, true},
    };
    for (const auto &c : cases) {
        // All three bases and the list code are rewritten for every case on the same row, so
        // nothing carries over between cases.
        setBases(table, 1, c.b1, c.b2, c.b3);
        table.setCell(1, NameCol::List12, QString::fromUtf8(c.list12));
        const QString label = QStringLiteral("%1/%2/%3 %4").arg(c.b1, c.b2, c.b3, c.list12);
        EXPECT_EQ(bool(TypingFilter::filterKey(table, 1, NameCol::Rate, QString(), QLatin1Char('1'), rules)), c.rate)
            << label.toStdString();
        EXPECT_EQ(bool(TypingFilter::filterKey(table, 1, NameCol::Hours, QString(), QLatin1Char('1'), rules)), c.hours)
            << label.toStdString();
        EXPECT_EQ(bool(TypingFilter::filterKey(table, 1, NameCol::FactDM, QString(), QLatin1Char('1'), rules)), c.days)
            << label.toStdString();
        // Backspace in Hours is accepted whatever the bases are, so a value already there can
        // always be cleared.
        EXPECT_TRUE(TypingFilter::filterKey(table, 1, NameCol::Hours, QString(), Backspace, rules));
    }
}

// Matching ignores case: "спасав" meets "СПАСАВ" and "1010100А" meets "1010100а". A different list
// code or a missing second basis fails the rule. A rule with an empty list code matches nothing,
// even an empty code.
TEST(TypingFilterTest, IncompleteRateRuleNeedsTwoBasesAndTheListCode)
{
    const QStringList rules{QStringLiteral("27-1;1010100а;СПАСАВ")};
    const std::array<QString, 3> twoOfThem{QStringLiteral("27-1"), QStringLiteral("спасав"), QString()};
    const std::array<QString, 3> oneOfThem{QStringLiteral("27-1"), QString(), QString()};
    EXPECT_TRUE(TypingFilter::rateAllowed(twoOfThem, QStringLiteral("1010100А"), rules));
    EXPECT_FALSE(TypingFilter::rateAllowed(twoOfThem, QStringLiteral("1010200а"), rules));
    EXPECT_FALSE(TypingFilter::rateAllowed(oneOfThem, QStringLiteral("1010100а"), rules));
    EXPECT_FALSE(TypingFilter::rateAllowed(twoOfThem, QString(), {QStringLiteral("27-1;;СПАСАВ")}));
}

// 27-ПД opens both columns. In each, a comma after "0" becomes a point and a point after "0.5" is
// refused. FactMH takes no point at all.
TEST(TypingFilterTest, RateAndHoursTakeOnePoint)
{
    TEditorTable table = TEditorTable::nameList();
    setBases(table, 1, "27-ПД", "", "");
    for (int column : {int(NameCol::Rate), int(NameCol::Hours)}) {
        EXPECT_EQ(result(TypingFilter::filterKey(table, 1, column, QStringLiteral("0"), QLatin1Char(','), {})),
                  QStringLiteral("."));
        EXPECT_FALSE(TypingFilter::filterKey(table, 1, column, QStringLiteral("0.5"), QLatin1Char('.'), {}));
    }
    EXPECT_FALSE(TypingFilter::filterKey(table, 1, NameCol::FactMH, QString(), QLatin1Char('.'), {}));
}

// nextCell steps one column to the right in the same row. From ChangeType it jumps to column 0 of
// the next row, and from ChangeType in the last row it returns nothing.
TEST(TypingFilterTest, EnterMovesAlongTheRowThenDown)
{
    TEditorTable table = TEditorTable::positions();
    EXPECT_EQ(TypingFilter::nextCell(table, 1, 3), std::make_pair(1, 4));
    table.appendRow();
    EXPECT_EQ(TypingFilter::nextCell(table, 1, PosCol::ChangeType), std::make_pair(2, 0));
    EXPECT_FALSE(TypingFilter::nextCell(table, 2, PosCol::ChangeType));
}
