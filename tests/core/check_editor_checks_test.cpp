/*
 * Tests TEditorChecks, which runs the whole-subdivision check CheckFields and the per-row checks.
 * It reads the subdivision fields, the positions, the named list and a TPostList. The fixture
 * builds a subdivision with no faults, and each test breaks some cells and compares the messages
 * that result. Besides reporting, the checks fill in derived cells such as the employee's tariff,
 * empty date masks and the position's SelectedUT flags. After setCollecting, the messages are
 * gathered as text lines in a TCollectedLines.
 */
#include "check/TCollectedLines.h"
#include "check/TEditorChecks.h"
#include "check_test_support.h"
#include "editor/TPostList.h"

namespace {
// A subdivision whose every cell is right: one welder position and its one employee.
struct EditorChecks : CheckFixture
{
    TPostList posts;
    TEditorChecks checks{test, ctx, fields, positions, nameList, posts};
    // These hold the row indices of the fixture's one position and one employee.
    int position = 0;
    int employee = 0;

    EditorChecks()
    {
        fields.setValue(TEditFields::fNum, "1");
        fields.setValue(TEditFields::fName, "Цех");
        // The attestation date is left as an empty mask, which the full check accepts.
        fields.setValue(TEditFields::fAttest, "  .  .    ");
        position = addRow(positions, {{PosCol::Profession, "Сварщик"}, {PosCol::Staff, "1"}, {PosCol::Fact, "1"},
                                      {PosCol::Basis1, "27-1"}, {PosCol::List12, "1010100а"},
                                      {PosCol::DopTariff, "ДТ"}, {PosCol::UtClasses, "В3.1"},
                                      {PosCol::Docs, "Приказ"},
                                      {PosCol::DateIn, "01.01.2020"}, {PosCol::SpecDate, "01.02.2020"},
                                      {PosCol::ChangeType, "НОВАЯ"}});
        employee = addRow(nameList, {{NameCol::Snils, "112-233-445 95"}, {NameCol::Surname, "Иванов"},
                                     {NameCol::FirstName, "Иван"}, {NameCol::PensionDate, "  .  .    "},
                                     {NameCol::PeriodBeg, "01.01.2021"}, {NameCol::PeriodEnd, "31.12.2021"},
                                     {NameCol::PostStaff, "Сварщик"}, {NameCol::Basis1, "27-1"},
                                     {NameCol::List12, "1010100а"}, {NameCol::DopTariff, "ДТ"},
                                     {NameCol::UtClass, "В3.1"}});
    }
};
}

TEST_F(EditorChecks, ASoundSubdivisionHasNoMessageAndGetsItsDerivedCells)
{
    EXPECT_EQ(checks.CheckFields(), TEditorChecks::FullCheckResult::Ok);
    EXPECT_EQ(texts(), QStringList());
    EXPECT_EQ(positions.cell(position, PosCol::DopTariff), "ДТ");
    nameList.setCell(employee, NameCol::DopTariff, "");
    checks.CheckFields();
    // An empty employee tariff is filled from the position's "ДТ" with "*" appended.
    EXPECT_EQ(nameList.cell(employee, NameCol::DopTariff), "ДТ*");
    // The empty mask in PensionDate has been emptied.
    EXPECT_TRUE(nameList.cell(employee, NameCol::PensionDate).isEmpty());
    // For class В3.1, the position's SelectedUT holds five flags with only the first set.
    EXPECT_EQ(positions.data(position).SelectedUT, (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(EditorChecks, FullCheckFindsFaultsOfEveryPart)
{
    fields.setValue(TEditFields::fName, "");
    positions.setCell(position, PosCol::Fact, "2");
    nameList.setCell(employee, NameCol::Rate, "3");
    nameList.setCell(employee, NameCol::PostStaff, "Токарь");
    // CheckFields still returns Ok despite these faults. The messages come in this order:
    // subdivision field, named-list row, cross-check, then the position's head count. A rate of 3
    // produces two separate rate messages.
    EXPECT_EQ(checks.CheckFields(), TEditorChecks::FullCheckResult::Ok);
    EXPECT_EQ(texts(),
              (QStringList{"Не заполнено поле \"Наименование подразделения\"",
                           "Поименный список, строка 1: Значение поля \"Ставка\" (3) неверное. Ставка должна быть "
                           "числом от 0 до 2",
                           "Поименный список, строка 1: Значение поля \"Ставка\" (3) неверное. Ставка не должна "
                           "указываться",
                           "Поименный список, строка 1: Профессия \"Токарь\" отсутствует в штатном расписании (Расхождение "
                           "поименного списка и позиций штатного расписания)",
                           "Позиции шт. расписания, строка 1: Ожидалось 0. Фактическая численность (2 чел.) не совпадает с "
                           "численностью, расчитанной по поименному списку (0 чел.) (фактическая численность должна "
                           "соответствовать поименному списку)"}));
}

TEST_F(EditorChecks, RowChecksOfPositions)
{
    positions.setCell(position, PosCol::Profession, "");
    positions.setCell(position, PosCol::AttDate, "32.01.2020");
    // An impossible day 32 is reported, and its date message comes before the missing-profession
    // message.
    checks.positionRowCheck(position);
    EXPECT_EQ(texts(), (QStringList{"Позиции шт. расписания, строка 1, значение \"32.01.2020\": Неверно заполнено поле "
                                    "\"Дата аттестации\". Даты заполняются в формате ДД.ММ.ГГГГ, например, 31.12.2006",
                                    "Позиции шт. расписания, строка 1: Не указано наименование профессии"}));
    // With checking switched off only the date checks run.
    ctx.checkBeforeSave = false;
    list.clear();
    checks.positionRowCheck(position);
    // Only the date message remains.
    EXPECT_EQ(texts().size(), 1);
    // A row emptied of every text loses its messages.
    for (int column = 0; column < positions.columnCount(); ++column)
        positions.setCell(position, column, QString());
    checks.positionRowCheck(position);
    EXPECT_TRUE(texts().isEmpty());
}

TEST_F(EditorChecks, RowChecksOfTheNamedList)
{
    nameList.setCell(employee, NameCol::FirstName, "");
    nameList.setCell(employee, NameCol::Stag, "ВИРУС");
    checks.doSetOfEmplTest(employee);
    // The column argument decides what is checked: from Surname only the missing first name is
    // reported.
    checks.doSetOfNameListTest(employee, NameCol::Surname);
    EXPECT_EQ(texts(), QStringList{"Поименный список, строка 1: Не указано имя работника"});
    checks.doSetOfNameListTest(employee, NameCol::Stag);
    // Passing Stag adds the code's message after the existing one.
    EXPECT_EQ(texts().size(), 2);
    // The row's period lies in 2021, outside the dates allowed for "ВИРУС".
    EXPECT_TRUE(texts().last().endsWith("Код \"ВИРУС\" проставляется для периодов работы с 01.01.2020 до 30.09.2020"));
}

TEST_F(EditorChecks, ChoosingABasisUpdatesTheTariffAndChecksTheYear)
{
    nameList.setCell(employee, NameCol::DopTariff, QString());
    nameList.setCell(employee, NameCol::Basis3, "27-СТАР");
    // Choosing a basis fills the empty tariff as the full check does and runs the year check for
    // that basis; the suffix names field 3.
    checks.basisChanged(nameList, employee, NameCol::Basis3);
    EXPECT_EQ(nameList.cell(employee, NameCol::DopTariff), "ДТ*");
    EXPECT_EQ(texts(), QStringList{"Поименный список, строка 1: [Предупреждение] Вместо основания льготы 27-СТАР в 2021 "
                                   "году должно быть использовано 27-НОВ (Неверно заполнено поле \"Код основания льготы "
                                   "3\")"});
}

TEST_F(EditorChecks, OneProfessionOnTwoPositionsAsksForTheUtClass)
{
    addRow(positions, {{PosCol::Profession, "Сварщик"}, {PosCol::UtClasses, "В3.2"}});
    // posts is rebuilt from the positions so that it knows the second welder position.
    posts.getPostList(positions);
    nameList.setCell(employee, NameCol::UtClass, "");
    // With one profession on two positions and no class chosen, a warning asks for the class.
    checks.doSetOfNameListTest(employee, NameCol::PeriodBeg);
    EXPECT_TRUE(texts().contains("Поименный список, строка 1: [Предупреждение] Не выбран класс условий труда (Расхождение "
                                 "поименного списка и позиций штатного расписания)"));
}

TEST_F(EditorChecks, CollectingModeGathersLinesAndLeavesTheListBare)
{
    TCollectedLines lines;
    // From here on, messages go to lines as text.
    test.setCollecting(&lines);
    EXPECT_EQ(checks.CheckFields(), TEditorChecks::FullCheckResult::Ok);
    EXPECT_TRUE(lines.lines().isEmpty());

    // A changed last digit makes the insurance number invalid.
    nameList.setCell(employee, NameCol::Snils, "112-233-445 96");
    fields.setValue(TEditFields::fNav1Beg, "01.05.2021");
    // Only the navigation period start is set, so the full check reports the missing end date.
    // Each collected line starts with "- ".
    checks.periodFieldsChanged(true, 1);
    checks.CheckFields();
    EXPECT_EQ(lines.lines(),
              (QStringList{"- Навигационный период: не указана дата окончания (должны быть введены как начальная, так "
                           "и конечная даты)!",
                           "- Поименный список, строка 1: Значение \"112-233-445 96\" не является верным страховым номером"}));
    // Items exist only for callers that set a text; none points anywhere.
    for (const auto id : list.ids())
        EXPECT_FALSE(list.message(id)->locator.has_value());
}

TEST_F(EditorChecks, EvaluationDatesOfTheSubdivision)
{
    fields.setValue(TEditFields::fAttest, "01.01.1949");
    // An attestation date in 1949 gives BadAttestationDate.
    EXPECT_EQ(checks.CheckFields(), TEditorChecks::FullCheckResult::BadAttestationDate);
    fields.setValue(TEditFields::fAttest, "01.01.2080");
    fields.setValue(TEditFields::fSpec, "01.01.2081");
    // With a special date in 2081, the result is BadSpecialDate.
    EXPECT_EQ(checks.CheckFields(), TEditorChecks::FullCheckResult::BadSpecialDate);
}
