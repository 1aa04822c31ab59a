/*
 * Checks the input kind cellInputOf gives each column of the two tables, and how storedTextOf
 * turns an editor's text into cell text. The same kind of data can get different input in the two
 * tables: UT classes are ticked in the positions table and typed plain in the name list. A date or
 * SNILS mask that still shows only its separators is stored as an empty cell, so the checks see an
 * empty field.
 */
#include "editor/TEditorTable.h"
#include "editor/TableColumns.h"
#include "session/CellInput.h"

#include <gtest/gtest.h>

TEST(CellInput, EachTableNamesItsMaskedAndUpperCaseColumns)
{
    const TEditorTable positions = TEditorTable::positions();
    const TEditorTable nameList = TEditorTable::nameList();
    // The case holds a reference to a table, which is valid because both tables live until the end
    // of the test.
    struct Case
    {
        const TEditorTable &table;
        int column;
        CellInput input;
    };
    const Case cases[] = {
        {positions, PosCol::DateIn, CellInput::Date},       {positions, PosCol::SpecDate, CellInput::Date},
        {positions, PosCol::Basis2, CellInput::UpperCase},  {positions, PosCol::UtClasses, CellInput::UtClassTicks},
        {positions, PosCol::Profession, CellInput::Plain},  {positions, PosCol::Staff, CellInput::Plain},
        {nameList, NameCol::Snils, CellInput::Snils},       {nameList, NameCol::BirthDate, CellInput::Date},
        {nameList, NameCol::PeriodEnd, CellInput::Date},    {nameList, NameCol::Basis3, CellInput::UpperCase},
        {nameList, NameCol::UtClass, CellInput::Plain},     {nameList, NameCol::Surname, CellInput::Plain},
    };
    // Only the column number is streamed, so a failure shows the column but not which table it
    // belongs to.
    for (const Case &c : cases)
        EXPECT_EQ(cellInputOf(c.table, c.column), c.input) << c.column;
}

// The masks' empty texts are the ones the checks treat as empty fields.
TEST(CellInput, AnUntouchedMaskStoresAnEmptyCell)
{
    // The exact separator pattern of an untouched mask becomes empty, but a partly filled date
    // such as "01.  .    " is kept as typed.
    EXPECT_EQ(storedTextOf(CellInput::Date, QStringLiteral("  .  .    ")), QString());
    EXPECT_EQ(storedTextOf(CellInput::Snils, QStringLiteral("   -   -      ")), QString());
    EXPECT_EQ(storedTextOf(CellInput::Date, QStringLiteral("01.02.2024")), QStringLiteral("01.02.2024"));
    EXPECT_EQ(storedTextOf(CellInput::Date, QStringLiteral("01.  .    ")), QStringLiteral("01.  .    "));
    // The same separator text typed into a plain cell is stored unchanged, so emptying depends on
    // the input kind.
    EXPECT_EQ(storedTextOf(CellInput::Plain, QStringLiteral("  .  .    ")), QStringLiteral("  .  .    "));
    // A pasted control character never reaches the list.
    EXPECT_EQ(storedTextOf(CellInput::Plain, QStringLiteral("Ива") + QChar(0) + QStringLiteral("нов\t")), QStringLiteral("Ива нов "));
    // Plain cells have no input mask.
    EXPECT_EQ(inputMaskOf(CellInput::Plain), QString());
}
