/*
 * Checks how the search result model sorts, keeps a chosen index and sums up its rows. Sorting by
 * the text column ignores case, and sorting by the date column compares days. Rows with equal keys
 * keep the order the search gave them, in both directions. A persistent index follows its row
 * through a sort. The summary and nothingFound tell apart three states: no search yet, a search
 * with no hits, and a search that found rows. Each test builds the model from kColumns, fills it
 * with setRows and reads the order back as employee ids.
 */
#include "search/SearchResultModel.h"

#include <QPersistentModelIndex>
#include <gtest/gtest.h>

namespace {
// Column 0 is compared as text and column 1 is declared with the Date kind, so sort(1) orders rows
// by the day a cell names rather than by its characters.
const std::vector<SearchColumn> kColumns{{QStringLiteral("Фамилия")}, {QStringLiteral("Дата"), 0, SearchColumn::Kind::Date}};

// Only the two cell texts and the employee id vary between rows, and the id is the one field the
// tests read back to tell which row ended where.
SearchResultRow row(const char *name, const char *date, int employeeId)
{
    return {{QString::fromUtf8(name), QString::fromUtf8(date)}, 1, employeeId, -1};
}

// Reads the employee ids in the model's current row order, so the result of a sort can be compared
// as one list.
QList<int> employeeOrder(const SearchResultModel &model)
{
    QList<int> ids;
    for (const SearchResultRow &r : model.rows())
        ids << r.employeeId;
    return ids;
}
}

// Case 1 ascending by name gives ids 4, 3, 2, 1, 5: the lowercase "е" row sorts before the
// uppercase "Ё" row, and the two names that differ only in case keep search order 1 then 5. The
// descending case also keeps 1 before 5 instead of reversing that tie.
TEST(SearchResultModelTest, SortsNamesWithoutCaseAndDatesByDayKeepingTiesInSearchOrder)
{
    SearchResultModel model(kColumns);
    // The dates are meant to trace as follows. "1.3.2023" has no leading zeros and still sorts
    // first. The word that is not a date sorts after every date in ascending order and before them
    // all in descending order.
    model.setRows({row("жуков", "01.02.2024", 1), row("Ёлкин", "15.01.2024", 2), row("елкина", "весной", 3),
                   row("Абрамов", "1.3.2023", 4), row("Жуков", "31.12.2024", 5)});

    const struct
    {
        int column;
        Qt::SortOrder order;
        QList<int> ids;
    } cases[] = {
        {0, Qt::AscendingOrder, {4, 3, 2, 1, 5}},
        {0, Qt::DescendingOrder, {1, 5, 2, 3, 4}},
        {1, Qt::AscendingOrder, {4, 2, 1, 5, 3}},
        {1, Qt::DescendingOrder, {3, 5, 1, 2, 4}},
    };
    for (const auto &c : cases) {
        model.sort(c.column, c.order);
        EXPECT_EQ(employeeOrder(model), c.ids) << c.column << ' ' << c.order;
    }
    // After the last case (dates descending), row 0 holds id 3, and data() returns its text
    // exactly as stored, in lowercase.
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("елкина"));
}

TEST(SearchResultModelTest, TheChosenRowStaysChosenAfterASort)
{
    SearchResultModel model(kColumns);
    model.setRows({row("Борисов", "01.01.2024", 1), row("Андреев", "01.01.2024", 2), row("Вахрушев", "01.01.2024", 3)});
    // The index points at the row with id 1 in column 1. Sorting by name moves that row from 0 to
    // 1, and the persistent index must move with it without changing column.
    const QPersistentModelIndex chosen = model.index(0, 1);
    model.sort(0);
    ASSERT_TRUE(chosen.isValid());
    EXPECT_EQ(model.rowAt(chosen.row()).employeeId, 1);
    EXPECT_EQ(chosen.column(), 1);
}

TEST(SearchResultModelTest, SummaryTellsTheCountOrThatNothingWasFound)
{
    SearchResultModel model(kColumns);
    // Before any setRows the summary is empty and nothingFound is false, so a search that has not
    // run is not reported as a search without hits.
    EXPECT_EQ(model.summary(), QString());
    EXPECT_FALSE(model.nothingFound());
    model.setRows({});
    EXPECT_EQ(model.summary(), QStringLiteral("По заданным условиям поиска не найдено ни одного работника"));
    EXPECT_TRUE(model.nothingFound());
    // Three rows give the count text with the number 3. Empty date cells are allowed in rows that
    // are only counted.
    model.setRows({row("Андреев", "", 1), row("Борисов", "", 2), row("Вахрушев", "", 3)});
    EXPECT_EQ(model.summary(), QStringLiteral("Найдено 3 записей"));
    EXPECT_FALSE(model.nothingFound());
    // clear() returns to the not-yet-searched state, so the summary is empty again rather than the
    // "nothing found" text.
    model.clear();
    EXPECT_EQ(model.summary(), QString());
    EXPECT_EQ(model.rowCount(), 0);
}
