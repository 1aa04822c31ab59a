/*
 * Tests TCopyPaste copying rows of the positions table or the name list into a RowClipboard,
 * pasting them back and deciding the context menu state. Copying takes the marked rows if any row
 * is marked and otherwise the clicked row. A new copy replaces the earlier one, and a copy on the
 * empty entry row keeps what the buffer holds. Pasting on the entry row fills it, while pasting on
 * a data row inserts below that row, or below an employee's last period in the name list. Pasted
 * rows get id -1. The helpers fill the entry row and append a new one, so each table always ends
 * in an empty entry row.
 */
#include "editor/TEditorTable.h"
#include "editor/TableColumns.h"
#include "session/TCopyPaste.h"

#include <gtest/gtest.h>

namespace {

// Fills the entry row with a position named after the profession and appends a new entry row.
int addPosition(TEditorTable &table, const QString &profession)
{
    // The last row is the entry row and row 0 is the header, so the first position added to a
    // fresh table lands on row 1.
    const int row = table.rowCount() - 1;
    table.setCell(row, PosCol::Profession, profession);
    table.setCell(row, PosCol::Basis1, QStringLiteral("27-1"));
    // For this text the pasted copy is expected to tick the first and fifth of five UT slots, as
    // the first paste test checks.
    table.setCell(row, PosCol::UtClasses, QStringLiteral("В3.1; О4"));
    // Each id is 100 plus the row, for example 102 on row 2, so a test can tell an id kept on the
    // source row from one reset on a pasted row.
    table.data(row).id = 100 + row;
    table.appendRow();
    return row;
}

int addEmployeeRow(TEditorTable &table, const QString &snils, const QString &surname, const QString &post, int rowType)
{
    const int row = table.rowCount() - 1;
    table.setCell(row, NameCol::Snils, snils);
    table.setCell(row, NameCol::Surname, surname);
    table.setCell(row, NameCol::FirstName, QStringLiteral("Иван"));
    table.setCell(row, NameCol::Post, post);
    // rowType 1 is an employee's first row and rowType 2 a further period, as the tests use them.
    table.data(row).rowType = qint16(rowType);
    table.data(row).id = 7;
    // Every row shares id 7, but period ids differ (70 plus the row), so a reset period id shows
    // as -1 instead of a clash.
    table.data(row).period_id = 70 + row;
    table.appendRow();
    return row;
}

} // namespace

TEST(CopyPasteTest, ThreeMarkedPositionsPastedOnTheEntryRowOfAnotherSubdivision)
{
    TEditorTable source = TEditorTable::positions();
    for (const char *name : {"Токарь", "Слесарь", "Сварщик", "Маляр"})
        addPosition(source, QString::fromUtf8(name));
    // Rows 1, 2 and 4 are marked. The copy below clicks row 3, which is not marked, and still
    // copies only the three marked positions.
    for (int row : {1, 2, 4})
        source.setMarked(row, true);
    RowClipboard buffer;
    TCopyPaste::copyPositions(source, 3, buffer);
    ASSERT_EQ(buffer.positions().size(), 3u);

    TEditorTable target = TEditorTable::positions();
    // Row 1 of the new table is its entry row. The three positions fill rows 1 to 3 in their
    // source order, and a new entry row follows at 4, giving five rows.
    const auto pasted = TCopyPaste::pastePositions(target, 1, buffer);
    ASSERT_EQ(target.rowCount(), 5); // header, three positions, entry row
    EXPECT_EQ(pasted.rows, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(target.cell(3, PosCol::Profession), QStringLiteral("Маляр"));
    // Pasted positions get id -1 whatever id they had in the source table.
    EXPECT_EQ(target.data(2).id, -1);
    EXPECT_EQ(target.data(1).SelectedUT, (std::vector<bool>{true, false, false, false, true}));
    EXPECT_FALSE(target.hasDataInRow(4));
}

TEST(CopyPasteTest, PastingOnADataRowInsertsBelowIt)
{
    TEditorTable table = TEditorTable::positions();
    addPosition(table, QStringLiteral("Токарь"));
    addPosition(table, QStringLiteral("Слесарь"));
    RowClipboard buffer;
    TCopyPaste::copyPositions(table, 2, buffer);
    TCopyPaste::copyPositions(table, 2, buffer); // a second copy replaces the first
    ASSERT_EQ(buffer.positions().size(), 1u);
    // Pasting on data row 1 inserts the copy at row 2 and pushes the original second position to
    // row 3. That original keeps its id, 102.
    const auto pasted = TCopyPaste::pastePositions(table, 1, buffer);
    ASSERT_EQ(table.rowCount(), 5);
    EXPECT_EQ(pasted.rows, std::vector<int>{2});
    EXPECT_EQ(table.cell(2, PosCol::Profession), QStringLiteral("Слесарь"));
    EXPECT_EQ(table.cell(3, PosCol::Profession), QStringLiteral("Слесарь"));
    EXPECT_EQ(table.data(3).id, 102);
}

TEST(CopyPasteTest, EmployeeWithTwoPeriodsPastesAsOneEmployeeAndOnePeriodRow)
{
    TEditorTable table = TEditorTable::nameList();
    const QString snils = QStringLiteral("112-233-445 95");
    addEmployeeRow(table, snils, QStringLiteral("Петров"), QStringLiteral("Токарь"), 1);
    addEmployeeRow(table, snils, QStringLiteral("Петров"), QStringLiteral("Слесарь"), 2);
    addEmployeeRow(table, QStringLiteral("112-233-445 96"), QStringLiteral("Сидоров"), QStringLiteral("Маляр"), 1);
    RowClipboard buffer;
    // With no mark set, copying on row 1 takes both rows with that SNILS as one employee holding
    // two work periods, and leaves out the third row.
    TCopyPaste::copyEmployees(table, 1, buffer);
    ASSERT_EQ(buffer.empls().size(), 1u);
    ASSERT_EQ(buffer.empls()[0].workPeriod.size(), 2u);

    // The employee's rows are 1 and 2, so the copy goes to rows 3 and 4 and the next employee
    // moves from row 3 to 5. That gives 5 + 2 = 7 rows.
    const auto pasted = TCopyPaste::pasteEmployees(table, 1, buffer); // lands below Petrov's last period
    EXPECT_EQ(pasted.rows, (std::vector<int>{3, 4}));
    EXPECT_EQ(table.rowCount(), 7);
    EXPECT_EQ(table.cell(3, NameCol::Surname), QStringLiteral("Петров"));
    EXPECT_EQ(table.data(3).rowType, 1);
    // The pasted first row and period row both lose their stored ids: the employee id and the
    // period id become -1.
    EXPECT_EQ(table.data(3).id, -1);
    EXPECT_EQ(table.data(4).rowType, 2);
    EXPECT_EQ(table.cell(4, NameCol::Surname), QStringLiteral("Петров"));
    EXPECT_EQ(table.cell(4, NameCol::Post), QStringLiteral("Слесарь"));
    EXPECT_EQ(table.data(4).period_id, -1);
    EXPECT_EQ(table.cell(5, NameCol::Surname), QStringLiteral("Сидоров"));
}

TEST(CopyPasteTest, MarkedRowsOfTwoPeopleGiveTwoEmployees)
{
    TEditorTable table = TEditorTable::nameList();
    addEmployeeRow(table, QStringLiteral("1"), QStringLiteral("А"), QStringLiteral("p1"), 1);
    addEmployeeRow(table, QStringLiteral("1"), QStringLiteral("А"), QStringLiteral("p2"), 2);
    addEmployeeRow(table, QStringLiteral("2"), QStringLiteral("Б"), QStringLiteral("p3"), 1);
    // Marked are the first person's period row (p2) and the second person's first row. The buffer
    // gets two employees, and the first holds only the marked period.
    for (int row : {2, 3})
        table.setMarked(row, true);
    RowClipboard buffer;
    TCopyPaste::copyEmployees(table, 1, buffer);
    ASSERT_EQ(buffer.empls().size(), 2u);
    EXPECT_EQ(buffer.empls()[0].workPeriod.at(0).post, QStringLiteral("p2"));
    EXPECT_EQ(buffer.empls()[1].fam, QStringLiteral("Б"));
}

// Copying on the empty entry row of either table, with no row marked, keeps what was copied before.
TEST(CopyPasteTest, CopyingTheEmptyEntryRowKeepsTheBuffer)
{
    TEditorTable positions = TEditorTable::positions();
    addPosition(positions, QStringLiteral("Токарь"));
    TEditorTable names = TEditorTable::nameList();
    addEmployeeRow(names, QStringLiteral("112-233-445 95"), QStringLiteral("Петров"), QStringLiteral("Токарь"), 1);
    RowClipboard buffer;
    TCopyPaste::copyPositions(positions, 1, buffer);
    // Positions and employees are kept apart in the buffer, so copying employees leaves the copied
    // position in place.
    TCopyPaste::copyEmployees(names, 1, buffer);
    TCopyPaste::copyPositions(positions, positions.rowCount() - 1, buffer);
    TCopyPaste::copyEmployees(names, names.rowCount() - 1, buffer);
    ASSERT_EQ(buffer.positions().size(), 1u);
    EXPECT_EQ(buffer.positions()[0].proff, QStringLiteral("Токарь"));
    ASSERT_EQ(buffer.empls().size(), 1u);
    EXPECT_EQ(buffer.empls()[0].fam, QStringLiteral("Петров"));
}

TEST(CopyPasteTest, MenuLabelsAndStates)
{
    TEditorTable positions = TEditorTable::positions();
    addPosition(positions, QStringLiteral("Токарь"));
    RowClipboard buffer;
    // The menu opens on a data row but not on header row 0, and not when the third argument is 0.
    // With an empty buffer paste is disabled, and with no marks the copy label speaks of one
    // position.
    auto state = TCopyPaste::positionMenu(positions, 1, 2, buffer);
    EXPECT_TRUE(state.opens);
    EXPECT_FALSE(state.pasteEnabled);
    EXPECT_EQ(state.copyLabel, QStringLiteral("Копировать позицию"));
    EXPECT_FALSE(TCopyPaste::positionMenu(positions, 0, 2, buffer).opens);
    EXPECT_FALSE(TCopyPaste::positionMenu(positions, 1, 0, buffer).opens);
    // One buffered position gives the singular paste label, and a second one switches it to the
    // plural.
    buffer.addPosition({});
    EXPECT_EQ(TCopyPaste::positionMenu(positions, 1, 2, buffer).pasteLabel,
              QStringLiteral("Вставить позицию штатного расписания"));
    buffer.addPosition({});
    // Marking any row switches the copy label to the wording for selected positions.
    positions.setMarked(1, true);
    state = TCopyPaste::positionMenu(positions, 1, 2, buffer);
    EXPECT_TRUE(state.pasteEnabled);
    EXPECT_EQ(state.pasteLabel, QStringLiteral("Вставить позиции штатного расписания"));
    EXPECT_EQ(state.copyLabel, QStringLiteral("Копировать выбранные позиции"));

    TEditorTable names = TEditorTable::nameList();
    addEmployeeRow(names, QStringLiteral("1"), QStringLiteral("А"), QStringLiteral("p1"), 1);
    addEmployeeRow(names, QStringLiteral("1"), QStringLiteral("А"), QStringLiteral("p2"), 2);
    buffer.addEmpl({});
    // On an employee's first row with no marks, both copy and paste are enabled.
    state = TCopyPaste::nameListMenu(names, 1, 3, buffer);
    EXPECT_EQ(state.pasteLabel, QStringLiteral("Вставить запись о работнике"));
    EXPECT_EQ(state.copyLabel, QStringLiteral("Копировать запись о работнике"));
    EXPECT_TRUE(state.copyEnabled && state.pasteEnabled);
    // Row 2 is a period row. Without marks neither action is offered there, but once a row is
    // marked both are enabled and the copy label becomes plural.
    state = TCopyPaste::nameListMenu(names, 2, 3, buffer);
    EXPECT_FALSE(state.copyEnabled || state.pasteEnabled);
    names.setMarked(1, true);
    state = TCopyPaste::nameListMenu(names, 2, 3, buffer);
    EXPECT_TRUE(state.copyEnabled && state.pasteEnabled);
    EXPECT_EQ(state.copyLabel, QStringLiteral("Копировать выбранные записи"));
}
