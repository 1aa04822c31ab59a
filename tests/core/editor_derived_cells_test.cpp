/*
 * Tests the editor's derived cells: which list codes the bases allow, the additional-tariff cell
 * of a position row, and the list of posts built from the positions table. Each test builds rows
 * with addRow and reads the results from the table cells or the returned lists.
 */
#include "check_test_support.h"
#include "editor/ListCodeChoices.h"
#include "editor/TDopTariffCells.h"
#include "editor/TPostList.h"

TEST(ListCodeChoices, ChosenByTheBases)
{
    const TReferenceData r = sampleReference();
    // "27-2" and "27-1" together choose list12; "27-1" alone in the middle gives list1only, "27-2"
    // alone at the end list2only, and "27-ГД" no choices.
    EXPECT_EQ(ListCodeChoices::forBases(r, "27-2", "", "27-1"), r.list12);
    EXPECT_EQ(ListCodeChoices::forBases(r, "", "27-1", ""), r.list1only);
    EXPECT_EQ(ListCodeChoices::forBases(r, "", "", "27-2"), r.list2only);
    EXPECT_TRUE(ListCodeChoices::forBases(r, "27-ГД", "", "").isEmpty());
}

TEST(DopTariffCells, SetWhereRequiredAndMarkedWhereNot)
{
    const TReferenceData r = sampleReference();
    const TPeriod year(QStringLiteral("01.01.2021"), QStringLiteral("31.12.2021"));
    TEditorTable table = TEditorTable::positions();
    struct Case
    {
        QString basis, code, before, row, all;
    };
    // Each case gives a basis, a list code, the cell's text before, and the expected text after
    // updateRow and after updateAll; the two differ only for "27-2".
    const Case cases[] = {
        {"27-1", "", "", "ДТ*", "ДТ*"},
        {"27-1", "", "ДТ", "ДТ", "ДТ"},
        {"27-1", "1010200а", "ДТ", "*", "*"},
        {"27-2", "", "ДТ*", "*", ""},
        {"27-2", "", "*", "*", ""},
        {"27-2", "", "", "", ""},
    };
    for (const Case &c : cases) {
        const int row = addRow(table, {{PosCol::Basis2, c.basis}, {PosCol::List12, c.code}, {PosCol::DopTariff, c.before}});
        TDopTariffCells::updateRow(table, row, r, year);
        EXPECT_EQ(table.cell(row, PosCol::DopTariff), c.row) << c.basis.toStdString() << " " << c.before.toStdString();
        // The cell is set back to its old text so updateAll starts from the same input as
        // updateRow did.
        table.setCell(row, PosCol::DopTariff, c.before);
        TDopTariffCells::updateAll(table, r, year);
        EXPECT_EQ(table.cell(row, PosCol::DopTariff), c.all) << c.basis.toStdString() << " " << c.before.toStdString();
        // Removing the row keeps each case the table's only data row for updateAll.
        table.removeRow(row);
    }
}

TEST(PostList, EntriesPerUtClassAndFullNamesWhenAProfessionRepeats)
{
    TEditorTable positions = TEditorTable::positions();
    addRow(positions, {{PosCol::Profession, "Сварщик"}, {PosCol::Basis1, "27-1"}, {PosCol::List12, "1010100а"},
                       {PosCol::UtClasses, "В3.1; В3.2"}});
    addRow(positions, {{PosCol::Profession, "Сварщик"}, {PosCol::Basis1, "27-1"}, {PosCol::List12, "1010100а"},
                       {PosCol::UtClasses, "В3.2"}});
    addRow(positions, {{PosCol::Profession, "Токарь"}, {PosCol::Basis1, "27-2"}});
    addRow(positions, {{PosCol::Basis1, "27-2"}});
    TPostList posts;
    posts.getPostList(positions);
    // Two "Сварщик" rows with one basis and code need full names; each UT class gets its own
    // entry, the row with no profession none.
    EXPECT_TRUE(posts.needFullPostName());
    EXPECT_EQ(posts.offeredNames(), (QStringList{"Сварщик (27-1,1010100а,В3.1)", "Сварщик (27-1,1010100а,В3.2)",
                                                 "Токарь (27-2)"}));
    EXPECT_EQ(posts.countOf("Сварщик"), 2);
    ASSERT_NE(posts.find("Токарь"), nullptr);
    EXPECT_EQ(posts.find("Токарь")->basis1, "27-2");

    TEditorTable nameList = TEditorTable::nameList();
    const int row = addRow(nameList, {{NameCol::PostStaff, "Сварщик"}});
    // Two classes are possible for "Сварщик", so both are returned and the cell stays empty.
    EXPECT_EQ(posts.setClassUT(nameList, row, true), (QStringList{"В3.1", "В3.2"}));
    EXPECT_TRUE(nameList.cell(row, NameCol::UtClass).isEmpty());

    positions.removeRow(1);
    posts.getPostList(positions);
    // With one "Сварщик" row left the names are short, and the single class "В3.2" is written only
    // when the last argument is true.
    EXPECT_FALSE(posts.needFullPostName());
    EXPECT_EQ(posts.offeredNames(), (QStringList{"Сварщик", "Токарь"}));
    posts.setClassUT(nameList, row, false);
    EXPECT_TRUE(nameList.cell(row, NameCol::UtClass).isEmpty());
    posts.setClassUT(nameList, row, true);
    EXPECT_EQ(nameList.cell(row, NameCol::UtClass), "В3.2");
}
