/*
 * Tests how TTableChangeLog notes what changed in a TEditorTable and in a TMessageList. The log
 * keeps runs of changed cells per row, runs of inserted or removed rows, and the cells named by
 * messages. When there is too much to record, it falls back to flags that mark every cell changed
 * or the rows reset. LoggedTable fills five rows before attaching the log, so each test starts
 * from an empty log.
 */
#include "editor/TEditorTable.h"
#include "editor/TMessageList.h"
#include "editor/TTableChangeLog.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

struct ExpectedRun
{
    bool inserted;
    int first;
    int count;
};

// The size is asserted first so a shorter log stops the check before indexing past its runs; the
// index goes into each failure message.
void expectRuns(const TTableChangeLog &log, const std::vector<ExpectedRun> &expected)
{
    ASSERT_EQ(log.rowRuns().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log.rowRuns()[i].inserted, expected[i].inserted) << i;
        EXPECT_EQ(log.rowRuns()[i].first, expected[i].first) << i;
        EXPECT_EQ(log.rowRuns()[i].count, expected[i].count) << i;
    }
}

// A table of five data rows with a log attached after they were made.
struct LoggedTable
{
    LoggedTable()
    {
        // Column 2 of the new rows gets "1" to "5"; appendRow's result minus one is the new row's
        // index.
        for (int i = 0; i < 5; ++i)
            table.setCell(table.appendRow() - 1, 2, QString::number(i + 1));
        // Attached after the rows are made, so building them leaves no entries.
        table.setChangeLog(&log);
    }
    TEditorTable table = TEditorTable::positions();
    TTableChangeLog log;
};

} // namespace

// Writing the same text, or unmarking an unmarked row, is not noted; changes to columns 5 and 3 of
// one row form one run from 3 to 5, and marking a row is noted at column 0.
TEST(TableChangeLog, NotesOnlyCellsWhoseTextOrBoxReallyChanged)
{
    LoggedTable t;
    t.table.setCell(2, 2, QStringLiteral("2")); // the same text
    t.table.setMarked(2, false);                // already unmarked
    EXPECT_TRUE(t.log.isEmpty());

    t.table.setCell(2, 5, QStringLiteral("x"));
    t.table.setCell(2, 3, QStringLiteral("y"));
    t.table.setMarked(4, true);
    ASSERT_EQ(t.log.cellRuns().size(), 2u);
    EXPECT_EQ(t.log.cellRuns()[0].row, 2);
    EXPECT_EQ(t.log.cellRuns()[0].firstColumn, 3);
    EXPECT_EQ(t.log.cellRuns()[0].lastColumn, 5);
    EXPECT_EQ(t.log.cellRuns()[1].row, 4);
    EXPECT_EQ(t.log.cellRuns()[1].firstColumn, 0);
}

TEST(TableChangeLog, AdjacentInsertionsAndRemovalsFormOneRun)
{
    const struct
    {
        const char *what;
        std::function<void(TEditorTable &)> act;
        std::vector<ExpectedRun> runs;
    } cases[] = {
        {"inserted one below the other", [](TEditorTable &t) { t.insertRow(2); t.insertRow(3); t.insertRow(4); },
         {{true, 2, 3}}},
        {"inserted again and again at one place", [](TEditorTable &t) { t.insertRow(2); t.insertRow(2); },
         {{true, 2, 2}}},
        {"removed from the bottom up", [](TEditorTable &t) { t.removeRow(4); t.removeRow(3); t.removeRow(2); },
         {{false, 2, 3}}},
        {"removed again and again at one place", [](TEditorTable &t) { t.removeRow(2); t.removeRow(2); },
         {{false, 2, 2}}},
        {"apart", [](TEditorTable &t) { t.removeRow(5); t.removeRow(2); t.insertRow(1); },
         {{false, 5, 1}, {false, 2, 1}, {true, 1, 1}}},
        {"appended", [](TEditorTable &t) { t.appendRow(); }, {{true, 7, 1}}},
    };
    // Each case runs on a fresh LoggedTable, and SCOPED_TRACE names the case in any failure.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        LoggedTable t;
        c.act(t.table);
        expectRuns(t.log, c.runs);
    }
}

// The cell at row 2 moves to 3 on the insertion and goes with its row; "b" moves from 4 to 5 and
// back to 4, leaving one run at row 4.
TEST(TableChangeLog, CellsFollowTheirRowsWhenRowsMove)
{
    LoggedTable t;
    t.table.setCell(2, 4, QStringLiteral("a"));
    t.table.setCell(4, 4, QStringLiteral("b"));
    t.table.insertRow(1); // both move down
    t.table.removeRow(3); // the first one (now row 3) is gone
    ASSERT_EQ(t.log.cellRuns().size(), 1u);
    EXPECT_EQ(t.log.cellRuns()[0].row, 4);
    EXPECT_EQ(t.table.cell(4, 4), QStringLiteral("b"));
}

// 5000 one-cell notes pass the log's limit, so it keeps only the all-cells flag; the row flag
// stays off until 100 scattered insertions pass the row limit too.
TEST(TableChangeLog, TooMuchCollapsesIntoEverything)
{
    LoggedTable t;
    for (int i = 0; i < 5000; ++i)
        t.log.cellChanged(i, 1);
    EXPECT_TRUE(t.log.allCellsWereChanged());
    EXPECT_TRUE(t.log.cellRuns().empty());
    EXPECT_FALSE(t.log.rowsWereReset());

    for (int i = 0; i < 100; ++i)
        t.table.insertRow(1 + 2 * (i % 3)); // never adjacent to the previous one
    EXPECT_TRUE(t.log.rowsWereReset());

    LoggedTable cleared;
    // Clearing every row counts as a reset of the rows; log.clear() then empties the log.
    cleared.table.clearRows();
    EXPECT_TRUE(cleared.log.rowsWereReset());
    cleared.log.clear();
    EXPECT_TRUE(cleared.log.isEmpty());
}

TEST(TableChangeLog, MessagesAboutCellsAreNotedInTheirTablesLog)
{
    LoggedTable t;
    TEditorTable other = TEditorTable::nameList();
    TMessageList messages;
    const int rowId = t.table.rowIdOf(3);
    const auto id = messages.append(QStringLiteral("Не указан подтверждающий документ"), 2,
                                    TMessageLocator{&t.table, QString(), 3, 13, rowId});
    messages.append(QStringLiteral("Номер"), 1, TMessageLocator{nullptr, QStringLiteral("fNum"), -5, -5, -1});
    messages.append(QStringLiteral("Другая таблица"), 3, TMessageLocator{&other, QString(), 1, 2, other.rowIdOf(1)});
    // Only the message placed on this table is noted; the field message with no table and the one
    // on the other table are not.
    ASSERT_EQ(t.log.messageCells().size(), 1u);
    EXPECT_EQ(t.log.messageCells()[0].rowId, rowId);
    EXPECT_EQ(t.log.messageCells()[0].column, 13);

    messages.setText(id, QStringLiteral("[Предупреждение] Не указан подтверждающий документ"));
    messages.remove(id);
    // The text change and the removal each add an entry for the same cell, giving three.
    EXPECT_EQ(t.log.messageCells().size(), 3u);
    messages.append(QStringLiteral("Ошибка"), 2, TMessageLocator{&t.table, QString(), 3, 13, rowId});
    // Clearing the whole message list marks every cell changed rather than listing each one.
    messages.clear();
    EXPECT_TRUE(t.log.allCellsWereChanged());
}

TEST(TableChangeLog, ACellsSeverityIsItsWorstMessage)
{
    TEditorTable table = TEditorTable::positions();
    TMessageList messages;
    const int rowId = table.rowIdOf(1);
    const auto add = [&](const char *text, int column) {
        return messages.append(QString::fromUtf8(text), 2, TMessageLocator{&table, QString(), 1, column, rowId});
    };
    add("[Предупреждение] первое", 4);
    const auto error = add("второе", 4);
    add("[Предупреждение] третье", 5);
    // A text starting with "[Предупреждение]" is a warning and any other an error; column 4 holds
    // both, so the error wins, and after it is removed the warning remains.
    EXPECT_EQ(messages.cellSeverity(&table, rowId, 4), TMessageList::Severity::Error);
    EXPECT_EQ(messages.cellSeverity(&table, rowId, 5), TMessageList::Severity::Warning);
    EXPECT_EQ(messages.cellSeverity(&table, rowId, 6), TMessageList::Severity::None);
    EXPECT_EQ(messages.cellSeverity(&table, rowId + 1, 4), TMessageList::Severity::None);
    messages.remove(error);
    EXPECT_EQ(messages.cellSeverity(&table, rowId, 4), TMessageList::Severity::Warning);
}
