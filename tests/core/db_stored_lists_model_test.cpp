/*
 * Checks StoredListsModel, the table of stored lists, against lists written through ListStore into
 * the DbTest database. The store helper makes a sampleList with a chosen name, registration
 * number, year, period and type, and returns its key. shownRows reads every cell back as the user
 * sees it. The tests cover the three orders given to reload, the period names and headers, the
 * mapping between rows and list keys, and that rows change only on reload, which resets the model.
 */
#include "db_test_support.h"

#include "db/ListQueries.h"
#include "db/ListStore.h"
#include "workspace/StoredListsModel.h"

namespace {
class StoredListsModelTest : public DbTest
{
protected:
    // Returns the key ListStore gave the list, for matching against listAt and rowOfList.
    int store(const QString &name, const QString &regNum, const QString &year, int period,
              const QString &listType = QStringLiteral("ИСХОДНЫЙ"))
    {
        TTheList list = sampleList();
        list.listType = listType;
        list.name = name;
        list.num = regNum;
        list.year = year;
        list.period = period;
        NullProgress progress;
        // A correcting list is stored beside the list it corrects, as it is made.
        if (listType == QStringLiteral("КОРРЕКТИРУЮЩИЙ"))
            ListStore(db()).saveAsNewList(list, QString(), progress);
        else
            ListStore(db()).saveListToDB(list, QString(), progress);
        return list.list_id;
    }

    // Each row as the user reads it: "regNum | name | year | period | type".
    static QStringList shownRows(const StoredListsModel &model)
    {
        QStringList rows;
        // Walks every row and column the model reports, so the check sees exactly the columns a
        // view would show.
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(); ++column)
                cells << model.data(model.index(row, column)).toString();
            rows << cells.join(QStringLiteral(" | "));
        }
        return rows;
    }
};
}

TEST_F(StoredListsModelTest, EachOrderShowsTheListsInItsSequenceWithTheirPeriodNames)
{
    // Period numbers 3, 6, 9 and 12 come out as 'I квартал', 'полугодие', '9 месяцев' and 'год' in
    // the expected rows.
    store(QStringLiteral("Яблоко"), QStringLiteral("001-001-000001"), QStringLiteral("2023"), 3);
    store(QStringLiteral("арбуз"), QStringLiteral("071-001-000123"), QStringLiteral("2024"), 9);
    store(QStringLiteral("Арбуз"), QStringLiteral("002-001-000001"), QStringLiteral("2023"), 12);
    store(QStringLiteral("Вишня"), QStringLiteral("003-001-000001"), QStringLiteral("2022"), 6);
    const QString apple = QStringLiteral("001-001-000001 | Яблоко | 2023 | I квартал | ИСХОДНЫЙ");
    const QString melon2024 = QStringLiteral("071-001-000123 | арбуз | 2024 | 9 месяцев | ИСХОДНЫЙ");
    const QString melon2023 = QStringLiteral("002-001-000001 | Арбуз | 2023 | год | ИСХОДНЫЙ");
    const QString cherry = QStringLiteral("003-001-000001 | Вишня | 2022 | полугодие | ИСХОДНЫЙ");

    // ByName puts 'Арбуз' and 'арбуз' next to each other, 2023 before 2024. ByYear runs from 2022
    // to 2024. ByRegnum follows the number text, with '071-…' last.
    const struct
    {
        ListQueries::ListOrder order;
        QStringList rows;
    } cases[] = {
        {ListQueries::ListOrder::ByName, {melon2023, melon2024, cherry, apple}},
        {ListQueries::ListOrder::ByYear, {cherry, melon2023, apple, melon2024}},
        {ListQueries::ListOrder::ByRegnum, {apple, melon2023, cherry, melon2024}},
    };
    StoredListsModel model(db());
    for (const auto &c : cases) {
        model.reload(c.order);
        // The order printed on failure tells which case broke.
        EXPECT_EQ(shownRows(model), c.rows) << int(c.order);
    }
}

// A list and its correcting list share organisation, year and period: the type tells them apart.
TEST_F(StoredListsModelTest, AListAndItsCorrectingListAreToldApartByTheirType)
{
    store(QStringLiteral("Арбуз"), QStringLiteral("002-001-000001"), QStringLiteral("2023"), 12);
    // Same number, name, year and period, stored beside the first through saveAsNewList, so the
    // model shows two rows.
    store(QStringLiteral("Арбуз"), QStringLiteral("002-001-000001"), QStringLiteral("2023"), 12, QStringLiteral("КОРРЕКТИРУЮЩИЙ"));
    StoredListsModel model(db());
    model.reload(ListQueries::ListOrder::ByName);
    EXPECT_EQ(shownRows(model), (QStringList{QStringLiteral("002-001-000001 | Арбуз | 2023 | год | ИСХОДНЫЙ"),
                                             QStringLiteral("002-001-000001 | Арбуз | 2023 | год | КОРРЕКТИРУЮЩИЙ")}));
}

TEST_F(StoredListsModelTest, HeadersNameTheFiveVisibleColumns)
{
    StoredListsModel model(db());
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column)
        headers << model.headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{QStringLiteral("Рег. номер"), QStringLiteral("Наименование"), QStringLiteral("Год"),
                                    QStringLiteral("Период"), QStringLiteral("Тип")}));
}

TEST_F(StoredListsModelTest, TheChosenRowGivesItsListKeyAndName)
{
    const int zebra = store(QStringLiteral("Зебра"), QStringLiteral("001-001-000001"), QStringLiteral("2023"), 3);
    const int aster = store(QStringLiteral("Астра"), QStringLiteral("002-001-000001"), QStringLiteral("2023"), 3);
    StoredListsModel model(db());
    model.reload(ListQueries::ListOrder::ByName);

    // ASSERT guards the dereferences on the lines that follow.
    ASSERT_TRUE(model.listAt(0).has_value());
    EXPECT_EQ(model.listAt(0)->listId, aster);
    EXPECT_EQ(model.listAt(1)->listId, zebra);
    EXPECT_EQ(model.listAt(1)->name, QStringLiteral("Зебра"));
    // rowOfList follows the current order: row 1 by name, row 0 by registration number.
    EXPECT_EQ(model.rowOfList(zebra), 1);
    model.reload(ListQueries::ListOrder::ByRegnum);
    EXPECT_EQ(model.rowOfList(zebra), 0);

    // No row chosen: nothing to open.
    EXPECT_FALSE(model.listAt(-1).has_value());
    EXPECT_FALSE(model.listAt(2).has_value());
    // A key with no row gives -1.
    EXPECT_EQ(model.rowOfList(-1), -1);
    // Row 2 lies past the two rows, so data returns an invalid QVariant.
    EXPECT_FALSE(model.data(model.index(2, 0)).isValid());
}

TEST_F(StoredListsModelTest, ReloadTellsTheViewAndSeesListsStoredSince)
{
    StoredListsModel model(db());
    int resets = 0;
    // Counts the modelReset signals that reload sends.
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    model.reload(ListQueries::ListOrder::ByName);
    EXPECT_EQ(model.rowCount(), 0);
    // Even a reload that finds no rows resets the model once.
    EXPECT_EQ(resets, 1);

    const int stored = store(QStringLiteral("Астра"), QStringLiteral("002-001-000001"), QStringLiteral("2023"), 6);
    EXPECT_EQ(model.rowCount(), 0); // the rows are read on reload only
    model.reload(ListQueries::ListOrder::ByYear);
    EXPECT_EQ(resets, 2);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.listAt(0)->listId, stored);
}
