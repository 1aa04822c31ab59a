/*
 * Tests the message primitives of the check fixture: adding, replacing, finding and removing
 * messages tied to table rows or form fields, and how a row message keeps its row when rows above
 * it are removed. Row messages get a "table, строка N: " prefix, and locate() rewrites N after
 * rows move. Also covers the collecting mode, EditorTable rows, the UT ticks of TDBData and the
 * case folding that text lookups use.
 */
#include "check/TCollectedLines.h"
#include "model/FoldedText.h"
#include "check_test_support.h"

#include <gtest/gtest.h>

namespace {
struct MessagePrimitives : CheckFixture
{
    MessagePrimitives()
    {
        // Six rows, "Профессия 1" to "Профессия 6", give the messages rows that can move.
        for (int i = 0; i < 6; ++i)
            addRow(positions, {{PosCol::Profession, QStringLiteral("Профессия %1").arg(i + 1)}});
    }
};
}

TEST_F(MessagePrimitives, SameBaseTwiceForOneRowGivesOneItemWithTheLatestText)
{
    test.setRowError(false, QStringLiteral(" база"), 4, 2, positions, QStringLiteral("первый: "));
    // The same base and row again replace the first message's text with "второй: ".
    test.setRowError(false, QStringLiteral(" база"), 4, 2, positions, QStringLiteral("второй: "));
    // A text that does not name its row gets the row in front, so two rows never show one line.
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Позиции шт. расписания, строка 2: второй:  база")});
    EXPECT_EQ(list.message(list.idAt(0))->kind, CheckMessages::KindPosition);

    // The same base on another row is another message; addError alone keeps the first text.
    test.addError(QStringLiteral("третий: "), QStringLiteral(" база"), 4, 3, positions, CheckMessages::KindOfTable);
    // addError does not replace, so row 3 keeps "третий: ".
    test.addError(QStringLiteral("четвертый: "), QStringLiteral(" база"), 4, 3, positions, CheckMessages::KindOfTable);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Позиции шт. расписания, строка 2: второй:  база"), QStringLiteral("Позиции шт. расписания, строка 3: третий:  база")}));
}

TEST_F(MessagePrimitives, MessageFollowsItsRowAfterRowsAboveAreDeleted)
{
    const auto id = test.addError(CheckMessages::rowPrefix(positions, 5), QStringLiteral("ошибка"), 7, 5, positions,
                                  CheckMessages::KindOfTable);
    // Two removals above row 5 bring its message to row 3.
    positions.removeRow(1);
    positions.removeRow(1);

    const TMessageTarget target = list.locate(id);
    EXPECT_EQ(target.page, 1);
    EXPECT_EQ(target.table, &positions);
    EXPECT_EQ(target.row, 3);
    EXPECT_EQ(target.column, 7);
    EXPECT_EQ(list.message(id)->text, QStringLiteral("Позиции шт. расписания, строка 3: ошибка"));
    EXPECT_EQ(list.message(id)->locator->row, 3);
    // Found by its identity at the new place.
    EXPECT_EQ(test.findRowError(QStringLiteral("ошибка"), 3, positions), id);

    positions.removeRow(3);
    // Removing its own row leaves the message nowhere, so locate gives -1.
    EXPECT_EQ(list.locate(id).row, -1);
}

TEST_F(MessagePrimitives, RelocationChangesOnlyTheWholeRowNumber)
{
    for (int i = 0; i < 50; ++i)
        addRow(positions, {{PosCol::Profession, QStringLiteral("x")}});
    const auto id = test.addError(QString(), QStringLiteral("строка 5; СТРОКА 5; строка 52"), 2, 5, positions,
                                  CheckMessages::KindOfTable);
    positions.removeRow(1);
    list.locate(id);
    // Only whole "строка 5" words change, in either case, and become "строка 4" in lower case;
    // "строка 52" stays.
    EXPECT_EQ(list.message(id)->text, QStringLiteral("Позиции шт. расписания, строка 4: строка 4; строка 4; строка 52"));
}

TEST_F(MessagePrimitives, EmptyBaseMatchesNothing)
{
    test.addError(QStringLiteral("что-то"), QString(), 2, 1, positions, CheckMessages::KindOfTable);
    EXPECT_EQ(test.findRowError(QString(), 1, positions), 0u);
    // An empty base removes nothing, so the one message remains.
    test.removeError(QString(), positions, 1);
    EXPECT_EQ(list.size(), 1);
    // A row outside the table has no identity and matches nothing either.
    EXPECT_EQ(test.findRowError(QStringLiteral("что"), 99, positions), 0u);
}

TEST_F(MessagePrimitives, IdenticalFieldMessagesExistOnceAndAreFoundWithoutRegardToCase)
{
    test.addFieldError(QString(), QStringLiteral("Не заполнено поле \"Номер\""), TEditFields::fNum, 1);
    // The prefix and base join to the same text as the first message, so no second item is added;
    // removal by text then ignores case.
    test.addFieldError(QStringLiteral("Не заполнено "), QStringLiteral("поле \"Номер\""), TEditFields::fNum, 1);
    EXPECT_EQ(list.size(), 1);
    test.removeErrorByText(QStringLiteral("НЕ ЗАПОЛНЕНО ПОЛЕ \"НОМЕР\""));
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(MessagePrimitives, RemovingAllMessagesOfARowLeavesOthers)
{
    test.addError(QStringLiteral("a"), QStringLiteral("1"), 2, 2, positions, CheckMessages::KindOfTable);
    test.addError(QStringLiteral("b"), QStringLiteral("2"), 3, 2, positions, CheckMessages::KindOfTable);
    test.addError(QStringLiteral("c"), QStringLiteral("1"), 2, 3, positions, CheckMessages::KindOfTable);
    test.addFieldError(QString(), QStringLiteral("поле"), TEditFields::fName, 1);
    // Only the two row 2 messages go; row 3 and the field message remain.
    test.removeErrorsForAllString(positions, 2);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Позиции шт. расписания, строка 3: c1"), QStringLiteral("поле")}));
}

TEST_F(MessagePrimitives, ClickOnAFieldOrSubdivisionMessage)
{
    const auto field = test.addFieldError(QString(), QStringLiteral("x"), TEditFields::fNav1Beg, 1);
    const auto whole = test.addFieldError(QString(), QStringLiteral("y"), QString(), 4);
    // A field message locates to page 0 and its field; one without a field has no page, -1.
    const TMessageTarget target = list.locate(field);
    EXPECT_EQ(target.page, 0);
    EXPECT_EQ(target.field, TEditFields::fNav1Beg);
    EXPECT_EQ(list.locate(whole).page, -1);
}

TEST_F(MessagePrimitives, CollectingModeGathersEachLineOnceAndChangesNothing)
{
    test.addError(QStringLiteral("старое "), QStringLiteral("сообщение"), 2, 1, positions, CheckMessages::KindOfTable);
    TCollectedLines lines;
    test.setCollecting(&lines);
    EXPECT_TRUE(test.lightMode());
    test.addError(QStringLiteral("a "), QStringLiteral("b"), 2, 1, positions, CheckMessages::KindOfTable);
    test.addError(QStringLiteral("a "), QStringLiteral("b"), 2, 2, positions, CheckMessages::KindOfTable);
    test.addFieldError(QString(), QStringLiteral("поле"), TEditFields::fNum, 1);
    test.setRowError(false, QStringLiteral("b"), 2, 3, positions, QStringLiteral("c "));
    test.removeError(QStringLiteral("сообщение"), positions, 1);
    test.removeErrorByText(QStringLiteral("старое сообщение"));
    // While collecting, each line is kept once as "- " and the text without row prefix, and the
    // list is left unchanged, removals included.
    EXPECT_EQ(lines.lines(), (QStringList{QStringLiteral("- a b"), QStringLiteral("- поле"), QStringLiteral("- c b")}));
    EXPECT_TRUE(texts().contains(QStringLiteral("Позиции шт. расписания, строка 1: старое сообщение")));
    // Bare items carry no locator, so they are never found for a row.
    EXPECT_EQ(test.findRowError(QStringLiteral("b"), 1, positions), 0u);
    test.setCollecting(nullptr);
    EXPECT_FALSE(test.lightMode());
}

TEST_F(MessagePrimitives, WarningsAreToldFromErrorsByTheirText)
{
    test.addFieldError(QString(), QStringLiteral("[Предупреждение] осторожно"), QString(), 1);
    // Only the "[Предупреждение]" prefix makes a warning; "[Ошибка]" counts as an error.
    EXPECT_EQ(list.warningCount(), 1);
    EXPECT_EQ(list.errorCount(), 0);
    test.addFieldError(QString(), QStringLiteral("[Ошибка] нельзя"), QString(), 1);
    EXPECT_EQ(list.errorCount(), 1);
}

TEST(EditorTable, RowIdentitiesAreDistinctAndRowsKeepHeaderAndEntryRow)
{
    TEditorTable table = TEditorTable::nameList();
    EXPECT_EQ(table.columnCount(), 27);
    EXPECT_EQ(TEditorTable::positions().columnCount(), 20);
    // An empty table has two rows; removing at row 1 three times still leaves two, so those rows
    // are kept.
    EXPECT_EQ(table.rowCount(), 2);
    const int a = addRow(table, {{2, QStringLiteral("x")}});
    const int b = addRow(table, {{2, QStringLiteral("y")}});
    EXPECT_NE(table.rowIdOf(a), table.rowIdOf(b));
    EXPECT_EQ(table.rowOfRowId(table.rowIdOf(b)), b);
    EXPECT_TRUE(table.hasDataInRow(a));
    EXPECT_FALSE(table.hasDataInRow(table.rowCount() - 1));
    table.removeRow(1);
    table.removeRow(1);
    table.removeRow(1);
    EXPECT_EQ(table.rowCount(), 2);
}

TEST(EditorTable, UtTicksFromText)
{
    TDBData data;
    data.setSelectedUT(QStringLiteral("В3.2; О4"));
    // The text sets one tick per named class out of five: "В3.2" is the second and "О4" the fifth.
    EXPECT_EQ(data.SelectedUT, (std::vector<bool>{false, true, false, false, true}));
    data.clearSelectedUT();
    EXPECT_EQ(data.SelectedUT, std::vector<bool>(5, false));
}

TEST(FoldedText, FoldsEveryCharacterAsQtDoes)
{
    // Texts are found without regard to case by this key, so it must never part from Qt's folding.
    for (char32_t code = 0; code <= 0xFFFF; ++code) {
        // Lone surrogate code units are skipped; the pair for "𐐀" is checked in a text below.
        if (QChar::isSurrogate(code))
            continue;
        const QString single{QChar(char16_t(code))};
        ASSERT_EQ(foldedText(single), single.toCaseFolded()) << int(code);
    }
    for (const char16_t *text : {u"Поименный список, строка 12: Значения \"В3.1\" ", u"ЁЛКА Ѐ Ѓ Џ ǅ ß ΣΑΣ Ⅻ 𐐀x",
                                 u"", u"abc 123 ДТ*"}) {
        const QString value = QString::fromUtf16(text);
        EXPECT_EQ(foldedText(value), value.toCaseFolded()) << value.toStdString();
    }
}
