/*
 * Checks, case by case, which editor cellEditorOf gives a cell: none, a check box, free text or a
 * choice list. The answer depends on the table, on the row (header, data, entry row or period row)
 * and, for some columns, on what the row already holds. The positions table gets one plain row and
 * one row with a list code and a tariff. The name list gets an employee's first row and a period
 * row.
 */
#include "check_test_support.h"
#include "session/CellEditor.h"

TEST(CellEditor, HowEachCellIsChanged)
{
    TEditorTable positions = TEditorTable::positions();
    const int plain = addRow(positions, {{PosCol::Profession, "Токарь"}});
    // Compared with the plain row, this row turns Okpdtr from text into a choice and UtClasses
    // from no editor into a choice. In both rows DopTariff has no editor.
    const int coded = addRow(positions, {{PosCol::List12, "1010100а"}, {PosCol::DopTariff, "ДТ*"}});
    TEditorTable names = TEditorTable::nameList();
    const int first = addRow(names, {{NameCol::Surname, "Петров"}});
    const int period = addRow(names, {{NameCol::Surname, "Петров"}});
    // rowType 2 makes the row a further period. On it the employee cells such as surname and birth
    // date get no editor, while the period begin stays typable and the mark stays a check box.
    names.data(period).rowType = 2;

    // Row 0 is the header and gets no editor. The last row is the entry row and takes typed text.
    // Number and Count cells never get an editor here.
    const struct
    {
        const TEditorTable *table;
        int row;
        int column;
        CellEditor editor;
    } cases[] = {
        {&positions, 0, PosCol::Profession, CellEditor::None}, // the header
        {&positions, plain, PosCol::Mark, CellEditor::CheckBox},
        {&positions, plain, PosCol::Number, CellEditor::None},
        {&positions, plain, PosCol::Okpdtr, CellEditor::Text},
        {&positions, coded, PosCol::Okpdtr, CellEditor::Choice},
        {&positions, plain, PosCol::DopTariff, CellEditor::None},
        {&positions, plain, PosCol::UtClasses, CellEditor::None},
        {&positions, coded, PosCol::UtClasses, CellEditor::Choice},
        {&positions, plain, PosCol::Basis3, CellEditor::Choice},
        {&positions, plain, PosCol::ChangeType, CellEditor::Choice},
        {&positions, plain, PosCol::Staff, CellEditor::Text},
        {&positions, positions.rowCount() - 1, PosCol::Profession, CellEditor::Text}, // the entry row
        {&positions, plain, PosCol::Count, CellEditor::None},
        {&names, first, NameCol::Mark, CellEditor::CheckBox},
        {&names, first, NameCol::Fired, CellEditor::CheckBox},
        {&names, first, NameCol::Surname, CellEditor::Text},
        {&names, period, NameCol::Surname, CellEditor::None},
        {&names, period, NameCol::BirthDate, CellEditor::None},
        {&names, period, NameCol::PeriodBeg, CellEditor::Text},
        {&names, period, NameCol::Mark, CellEditor::CheckBox},
        {&names, first, NameCol::DopTariff, CellEditor::None},
        {&names, first, NameCol::PostStaff, CellEditor::Choice},
        {&names, first, NameCol::Stag, CellEditor::Choice},
        {&names, first, NameCol::Rate, CellEditor::Text},
    };
    // The streamed row and column name the failing case, because the table itself is not printed.
    for (const auto &c : cases)
        EXPECT_EQ(cellEditorOf(*c.table, c.row, c.column), c.editor) << c.row << ", " << c.column;
}
