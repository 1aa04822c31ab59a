/*
 * Tests the editing layer of TSubdivisionSession, working on an opened session. Covered are cell
 * edits, adding and deleting employees and periods, marks, search, period clipping, combo choices,
 * recalculated counts, undo, and how the messages list follows rows. Each test changes the tables
 * only through session calls, such as finishCellEdit, clickBox, deleteRows and undo. It then reads
 * names() and positions() cell by cell, together with the texts of the current messages. An empty
 * table holds only the header and the entry row, two rows in all.
 */
#include "opened_session_test.h"
#include "app/IProgress.h"
#include "db/SqliteConnection.h"
#include "session/RowClipboard.h"
#include "session/TSubdivisionSession.h"
#include "session/TypingFilter.h"

namespace {

class SessionEditsTest : public OpenedSessionTest
{
protected:
    // Both accessors return the session's own tables, so reads here see every change the session
    // made.
    TEditorTable &names() { return session->nameList(); }
    TEditorTable &positions() { return session->positions(); }

    // An employee in the entry row with a period; returns the row.
    int addEmployeeRow(const QString &snils, const QString &surname, const QString &beg, const QString &end)
    {
        // The row is the entry row, and every field goes through finishCellEdit, so each edit runs
        // the checks and the undo recording that typing would. The first edit turns the row into
        // data and appends a new entry row, so the same index stays valid for the later edits.
        // Empty begin and end dates are passed too, which leaves those cells empty.
        const int row = names().rowCount() - 1;
        session->finishCellEdit(names(), row, NameCol::Snils, snils);
        session->finishCellEdit(names(), row, NameCol::Surname, surname);
        session->finishCellEdit(names(), row, NameCol::PeriodBeg, beg);
        session->finishCellEdit(names(), row, NameCol::PeriodEnd, end);
        return row;
    }

    // Collects the texts of all messages the session currently lists, in the order of their ids.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (auto id : session->messages().ids())
            texts << session->messages().message(id)->text;
        return texts;
    }

    // Reads surnames from row 1 through the last data row, leaving out the header and the entry
    // row.
    QStringList surnames()
    {
        QStringList result;
        for (int row = 1; row <= names().lastDataRow(); ++row)
            result << names().cell(row, NameCol::Surname);
        return result;
    }
};

} // namespace

TEST_F(SessionEditsTest, EmployeeCellsOfTheFirstRowAreCopiedToItsPeriodRows)
{
    const int first = addEmployeeRow(QStringLiteral("112-233-445 95"), QStringLiteral("Петров"),
                                     QStringLiteral("01.01.2021"), QStringLiteral("30.06.2021"));
    // The copy in the period row is expected to hold the double quotes of this address as single
    // quotes.
    session->finishCellEdit(names(), first, NameCol::Address, QStringLiteral("ул. \"Мира\""));
    // A new period goes directly below its employee, at row 2, with the employee cells copied in
    // and the period begin left empty.
    const int period = session->addPeriod(first);
    ASSERT_EQ(period, 2);
    EXPECT_EQ(names().data(period).rowType, 2);
    EXPECT_EQ(names().cell(period, NameCol::Surname), QStringLiteral("Петров"));
    EXPECT_EQ(names().cell(period, NameCol::Address), QStringLiteral("ул. 'Мира'"));
    EXPECT_TRUE(names().cell(period, NameCol::PeriodBeg).isEmpty());
    // The entry row is now row 3, so the second employee lands there.
    const int other = addEmployeeRow(QStringLiteral("112-233-446 96"), QStringLiteral("Сидоров"),
                                     QStringLiteral("01.01.2021"), QStringLiteral("30.06.2021"));

    // Changing the surname in the first row updates its period row and leaves the other employee
    // alone.
    session->finishCellEdit(names(), first, NameCol::Surname, QStringLiteral("Петровский"));
    EXPECT_EQ(names().cell(period, NameCol::Surname), QStringLiteral("Петровский"));
    EXPECT_EQ(names().cell(other, NameCol::Surname), QStringLiteral("Сидоров"));
    // Period rows do not count as employees.
    EXPECT_EQ(session->employeeCount(), 2);
    // Row 3 shows the number "3", and the entry row, now 4, shows none.
    EXPECT_EQ(names().cell(3, NameCol::Number), QStringLiteral("3"));
    EXPECT_TRUE(names().cell(4, NameCol::Number).isEmpty());
    // addPeriod refuses the entry row and returns -1.
    EXPECT_EQ(session->addPeriod(names().rowCount() - 1), -1);
}

TEST_F(SessionEditsTest, NewEmployeeGoesBelowTheCurrentEmployeesLastPeriod)
{
    const int first = addEmployeeRow(QStringLiteral("1"), QStringLiteral("А"), QString(), QString());
    session->addPeriod(first);
    addEmployeeRow(QStringLiteral("2"), QStringLiteral("Б"), QString(), QString());
    // Rows are 1 (first employee), 2 (its period) and 3 (second employee). The new employee goes
    // to row 3, below the period, as a first row with id -1, and the second employee moves to 4.
    const int added = session->addEmployee(first);
    EXPECT_EQ(added, 3);
    EXPECT_EQ(names().data(added).rowType, 1);
    EXPECT_EQ(names().data(added).id, -1);
    EXPECT_EQ(names().cell(4, NameCol::Surname), QStringLiteral("Б"));
}

TEST_F(SessionEditsTest, DeleteQuestionsAndWhatIsDeleted)
{
    const int first = addEmployeeRow(QStringLiteral("1"), QStringLiteral("А"), QString(), QString());
    session->addPeriod(first);
    addEmployeeRow(QStringLiteral("2"), QStringLiteral("Б"), QString(), QString());
    // Rows are 1 (first employee), 2 (its period), 3 (a second employee with no periods) and 4
    // (the entry row). The first row asks about the employee and all periods, row 3 gets the plain
    // single-row question, and the entry row asks nothing.
    EXPECT_EQ(session->deleteQuestion(names(), 1),
              QStringLiteral("Вы действительно хотите удалить информацию об этом сотруднике и всех его периодах работы?"));
    EXPECT_EQ(session->deleteQuestion(names(), 3), QStringLiteral("Вы действительно хотите удалить эту строчку?"));
    EXPECT_EQ(session->deleteQuestion(names(), 4), QString());
    session->clickBox(names(), 2, NameCol::Mark, false);
    session->clickBox(names(), 3, NameCol::Mark, false);
    // With rows 2 and 3 marked, the marks decide over the clicked row 1. Two rows are counted, and
    // only the second employee goes whole, listed by surname with its SNILS "2" in parentheses.
    EXPECT_EQ(session->deleteQuestion(names(), 1),
              QStringLiteral("Вы действительно хотите удалить выбранные строки (2 шт.)?\nСотрудники, которые будут "
                             "удалены вместе со всеми периодами работы:\n- Б (2)"));
    // Deletes the marked rows 2 and 3, so only the first employee's first row remains.
    session->deleteRows(names(), 1);
    ASSERT_EQ(names().lastDataRow(), 1);
    EXPECT_EQ(names().cell(1, NameCol::Surname), QStringLiteral("А"));
    EXPECT_FALSE(names().isMarked(1));
    // The positions table has no data rows, so there is nothing to ask.
    EXPECT_EQ(session->deleteQuestion(positions(), 1), QString());
    EXPECT_EQ(TSubdivisionSession::clearNameListQuestion(),
              QStringLiteral("Очистить поименный список (все строчки с работниками будут удалены)?"));
    // Clearing leaves the header and a new entry row.
    session->clearNameList();
    EXPECT_EQ(names().rowCount(), 2);
}

TEST_F(SessionEditsTest, ShiftClickGivesTheRangeTheStateOfTheFirstClickAndUndoesThePreviousRange)
{
    for (int i = 0; i < 6; ++i)
        session->finishCellEdit(positions(), positions().rowCount() - 1, PosCol::Profession, QStringLiteral("П"));
    const auto marks = [this] {
        QString text;
        for (int row = 1; row <= positions().lastDataRow(); ++row)
            text += positions().isMarked(row) ? QLatin1Char('x') : QLatin1Char('.');
        return text;
    };
    // Six positions occupy rows 1 to 6. An unshifted click ticks row 2 and makes it the anchor.
    // Shift-click on 5 gives rows 2 to 5 that same ticked state.
    session->clickBox(positions(), 2, PosCol::Mark, false);
    session->clickBox(positions(), 5, PosCol::Mark, true);
    EXPECT_EQ(marks(), QStringLiteral(".xxxx."));
    // Shift-click on 3 first undoes the earlier range 2 to 5 and then ticks 2 to 3. Shift-click on
    // 1 then gives 1 to 2.
    session->clickBox(positions(), 3, PosCol::Mark, true);
    EXPECT_EQ(marks(), QStringLiteral(".xx..."));
    session->clickBox(positions(), 1, PosCol::Mark, true);
    EXPECT_EQ(marks(), QStringLiteral("xx...."));
    // Two plain clicks on row 6 tick and untick it, making 6 the anchor with the unticked state.
    // Shift-click on 4 therefore unticks 4 to 6 and leaves rows 1 to 2 as they are.
    session->clickBox(positions(), 6, PosCol::Mark, false);
    session->clickBox(positions(), 6, PosCol::Mark, false);
    session->clickBox(positions(), 4, PosCol::Mark, true); // the first click of this range unticked
    EXPECT_EQ(marks(), QStringLiteral("xx...."));

    const int row = addEmployeeRow(QStringLiteral("1"), QStringLiteral("А"), QString(), QString());
    // Ticking the Fired box marks the employee as fired and leaves the row's mark off.
    session->clickBox(names(), row, NameCol::Fired, false);
    EXPECT_TRUE(names().isFired(row));
    EXPECT_FALSE(names().isMarked(row));
}

TEST_F(SessionEditsTest, SearchFromTheLastHitAndRestartAfterAMiss)
{
    addEmployeeRow(QStringLiteral("112-233-445 95"), QStringLiteral("Петров"), QString(), QString());
    addEmployeeRow(QStringLiteral("112-233-446 96"), QStringLiteral("Петренко"), QString(), QString());
    addEmployeeRow(QStringLiteral("212-233-446 96"), QStringLiteral("Сидоров"), QString(), QString());
    TEmployeeSearchCriteria criteria;
    // Criteria with nothing filled in find nothing and return -1.
    EXPECT_EQ(session->searchChanged(criteria), -1);
    criteria.surname = QStringLiteral("пет");
    // The lowercase "пет" matches the capitalised surname on row 1, and searching on reaches row
    // 2.
    EXPECT_EQ(session->searchChanged(criteria), 1);
    EXPECT_EQ(session->searchNext(criteria), 2);
    // The search after a change starts at the last hit, row 2, which still matches. After
    // searchNext finds nothing, the next change starts again from row 1.
    EXPECT_EQ(session->searchChanged(criteria), 2); // a change searches from the last hit
    EXPECT_EQ(session->searchNext(criteria), -1);
    EXPECT_EQ(session->searchChanged(criteria), 1); // after a miss from row 1 again
    criteria = {};
    criteria.snils = QStringLiteral("112-233-446");
    EXPECT_EQ(session->searchChanged(criteria), 2);
    // "2" does not match the SNILS on rows 1 and 2, although both contain that digit. It does
    // match row 3, the one whose SNILS starts with it, so SNILS criteria here behave as a prefix.
    criteria.snils = QStringLiteral("2");
    EXPECT_EQ(session->searchChanged(criteria), 3);
}

TEST_F(SessionEditsTest, UpdatePeriodsClipsToTheReportingPeriod)
{
    addEmployeeRow(QStringLiteral("1"), QStringLiteral("А"), QStringLiteral("01.06.2019"), QStringLiteral("31.03.2022"));
    addEmployeeRow(QStringLiteral("2"), QStringLiteral("Б"), QStringLiteral("не дата"), QStringLiteral("31.03.2022"));
    EXPECT_EQ(session->updatePeriodsQuestion(),
              QStringLiteral("Периоды работы будут обновлены в соответствии с установленным\n\rдля Перечня отчетным "
                             "периодом (с 01.01.2021 по 31.12.2021).\n\rПродолжить?"));
    // The reporting period here is 2021. The period 01.06.2019 to 31.03.2022 is clipped to
    // 01.01.2021 to 31.12.2021, while a begin cell that is not a date is left as it was.
    session->updatePeriods();
    EXPECT_EQ(names().cell(1, NameCol::PeriodBeg), QStringLiteral("01.01.2021"));
    EXPECT_EQ(names().cell(1, NameCol::PeriodEnd), QStringLiteral("31.12.2021"));
    EXPECT_EQ(names().cell(2, NameCol::PeriodBeg), QStringLiteral("не дата"));
}

TEST_F(SessionEditsTest, StagChoiceKeepsWorkedTimeOnlyForSeasonsAndShowsItsColumns)
{
    const int row = addEmployeeRow(QStringLiteral("1"), QStringLiteral("А"), QString(), QString());
    EXPECT_FALSE(session->workedTimeColumnsVisible());
    session->finishCellEdit(names(), row, NameCol::FactMH, QStringLiteral("5"));
    // Choosing "СЕЗОН" keeps the worked hours of 5, and the worked-time columns stay hidden.
    session->chooseFromCombo(names(), row, NameCol::Stag, QStringLiteral("СЕЗОН"));
    EXPECT_EQ(names().cell(row, NameCol::FactMH), QStringLiteral("5"));
    EXPECT_FALSE(session->workedTimeColumnsVisible());
    // Choosing "ВОДОЛАЗ" empties the worked hours and shows the columns. A later "ДОГОВОР" hides
    // the columns again.
    session->chooseFromCombo(names(), row, NameCol::Stag, QStringLiteral("ВОДОЛАЗ"));
    EXPECT_TRUE(names().cell(row, NameCol::FactMH).isEmpty());
    EXPECT_TRUE(session->workedTimeColumnsVisible());
    session->chooseFromCombo(names(), row, NameCol::Stag, QStringLiteral("ДОГОВОР"));
    EXPECT_FALSE(session->workedTimeColumnsVisible());
}

TEST_F(SessionEditsTest, StaffProfessionFillsBasesListCodeAndTerritorialCondition)
{
    const int pos = positions().rowCount() - 1;
    session->finishCellEdit(positions(), pos, PosCol::Profession, QStringLiteral("Сварщик"));
    session->chooseFromCombo(positions(), pos, PosCol::Basis1, QStringLiteral("27-1"));
    session->chooseFromCombo(positions(), pos, PosCol::List12, QStringLiteral("1010100а"));
    session->chooseFromCombo(positions(), pos, PosCol::TerrCond, QStringLiteral("РКС"));
    // The tariff cell is derived from the choices just made, not typed.
    EXPECT_EQ(positions().cell(pos, PosCol::DopTariff), QStringLiteral("ДТ*"));
    EXPECT_EQ(session->comboChoices(positions(), pos, PosCol::UtClasses),
              (QStringList{QStringLiteral("В3.1"), QStringLiteral("В3.2")}));
    // toggleUtClass returns the ticked classes in the order of the choices, whatever order they
    // were ticked in. Ticking "В3.2" and then "В3.1" gives "В3.1; В3.2", and ticking "В3.2" again
    // leaves "В3.1".
    EXPECT_EQ(session->toggleUtClass(pos, QStringLiteral("В3.2")), QStringLiteral("В3.2"));
    EXPECT_EQ(session->toggleUtClass(pos, QStringLiteral("В3.1")), QStringLiteral("В3.1; В3.2"));
    EXPECT_EQ(session->tickedUtClasses(pos), (QStringList{QStringLiteral("В3.1"), QStringLiteral("В3.2")}));
    EXPECT_EQ(session->toggleUtClass(pos, QStringLiteral("В3.2")), QStringLiteral("В3.1"));
    session->chooseFromCombo(positions(), pos, PosCol::UtClasses, QStringLiteral("В3.1"));
    // A combo choice of "В3.1" ticks the first of the five UT slots only.
    EXPECT_EQ(positions().data(pos).SelectedUT, (std::vector<bool>{true, false, false, false, false}));

    const int row = names().rowCount() - 1;
    // The staff post choices in the name list are the professions of the positions table.
    EXPECT_EQ(session->comboChoices(names(), row, NameCol::PostStaff), QStringList{QStringLiteral("Сварщик")});
    // Choosing the post fills the row's staff post and copies that position's basis, list code,
    // territorial condition and tariff into the row.
    session->chooseFromCombo(names(), row, NameCol::Post, QStringLiteral("Сварщик"));
    EXPECT_EQ(names().cell(row, NameCol::Post), QStringLiteral("Сварщик"));
    EXPECT_EQ(names().cell(row, NameCol::PostStaff), QStringLiteral("Сварщик"));
    EXPECT_EQ(names().cell(row, NameCol::Basis1), QStringLiteral("27-1"));
    EXPECT_EQ(names().cell(row, NameCol::List12), QStringLiteral("1010100а"));
    EXPECT_EQ(names().cell(row, NameCol::TerrCond), QStringLiteral("РКС"));
    EXPECT_EQ(names().cell(row, NameCol::DopTariff), QStringLiteral("ДТ*"));

    // Without a required tariff a chosen UT class is emptied again.
    session->chooseFromCombo(positions(), pos, PosCol::Basis1, QStringLiteral("27-2"));
    session->chooseFromCombo(positions(), pos, PosCol::UtClasses, QStringLiteral("В3.1"));
    EXPECT_TRUE(positions().cell(pos, PosCol::UtClasses).isEmpty());
    // All five UT slots are cleared together with the cell text.
    EXPECT_EQ(positions().data(pos).SelectedUT, (std::vector<bool>(5, false)));
}

TEST_F(SessionEditsTest, CellTextCopyAndPaste)
{
    const int row = addEmployeeRow(QStringLiteral("1"), QStringLiteral("Петров"), QString(), QString());
    // The cell text goes into the session's own string clipboard, the one strClipBoard returns.
    session->copyCellText(names(), row, NameCol::Surname);
    EXPECT_EQ(session->strClipBoard(), QStringLiteral("Петров"));
    // Pasting onto the entry row turns it into data row 2 and appends a new entry row, giving four
    // rows: header, two data rows and the entry row.
    session->pasteCellText(names(), names().rowCount() - 1, NameCol::Surname);
    EXPECT_EQ(names().cell(2, NameCol::Surname), QStringLiteral("Петров"));
    EXPECT_EQ(names().rowCount(), 4);
}

TEST_F(SessionEditsTest, RecalculatedActualCountsFollowTheNamedListWithAutomaticCounting)
{
    // Reopens the subdivision with both switches on, which the test expects to show automatic
    // counting of the actual number.
    session->prepareSubdivToOpen(list, -1, -1, -1, TSubdivisionSession::Switches{true, true});
    session->show(progress);
    EXPECT_TRUE(session->autoFactShown());
    const int pos = positions().rowCount() - 1;
    session->finishCellEdit(positions(), pos, PosCol::Profession, QStringLiteral("Сварщик"));
    session->finishCellEdit(positions(), pos, PosCol::DateIn, QStringLiteral("01.01.2000"));
    for (const char *snils : {"112-233-445 95", "112-233-446 96"}) {
        const int row = addEmployeeRow(QString::fromLatin1(snils), QStringLiteral("А"), QStringLiteral("01.01.2021"),
                                       QStringLiteral("31.12.2021"));
        session->finishCellEdit(names(), row, NameCol::PostStaff, QStringLiteral("Сварщик"));
    }
    // The actual count is emptied, so only the recalculation below can set it to 2.
    positions().setCell(pos, PosCol::Fact, QString());
    EXPECT_EQ(TSubdivisionSession::recalcFactQuestion(), QStringLiteral("Обновить значения в графе фактическая численность?"));
    // Two named-list rows point at the "Сварщик" position through their staff post, so its actual
    // count becomes 2.
    session->recalcFact();
    EXPECT_EQ(positions().cell(pos, PosCol::Fact), QStringLiteral("2"));
}

TEST_F(SessionEditsTest, NewSubdivisionOfAnUnsavedListIsRefused)
{
    // The session's list has not been saved yet, so saving with true as the first argument is
    // refused with this message.
    const TSaveResult result = session->save(true, progress);
    EXPECT_EQ(result.status, TSaveResult::Refused);
    EXPECT_EQ(result.message, QStringLiteral("Перед добавлением подразделения сохраните общие данные о Перечне"));
}

TEST_F(SessionEditsTest, OkpdtrNamesOfTheListCodeFromTheClassifier)
{
    // An in-memory classifier table: two names share the list code "1010100а" and a third has
    // another code.
    SqliteConnection classifier(QStringLiteral(":memory:"));
    classifier.exec(QStringLiteral("create table OKPDTR (kod TEXT, name TEXT);"
                                   "insert into OKPDTR values ('1010100а', 'Горнорабочий'), ('1010100а', 'Бурильщик'),"
                                   " ('2010100а', 'Сварщик')"));
    const int pos = positions().rowCount() - 1;
    // With no list code in the row there are no names to offer.
    EXPECT_TRUE(session->okpdtrChoices(classifier, pos).isEmpty());
    session->finishCellEdit(positions(), pos, PosCol::List12, QStringLiteral("1010100а"));
    // Only names with the row's exact code are returned, in the table's row order.
    EXPECT_EQ(session->okpdtrChoices(classifier, pos), (QStringList{QStringLiteral("Горнорабочий"), QStringLiteral("Бурильщик")}));
}

TEST_F(SessionEditsTest, ClosingEmptiesTheTables)
{
    addEmployeeRow(QStringLiteral("1"), QStringLiteral("А"), QString(), QString());
    // close returns false here, and the tables go back to the header and an empty entry row.
    EXPECT_FALSE(session->close());
    EXPECT_EQ(names().rowCount(), 2);
    EXPECT_FALSE(names().hasDataInRow(1));
}

TEST_F(SessionEditsTest, ChosenBasisIsCheckedForTheYearEvenWithCheckingOff)
{
    session->setCheckBeforeSave(false);
    const int pos = positions().rowCount() - 1;
    // Even with checking before save switched off, choosing this basis for the list's year must
    // add a warning about it.
    session->chooseFromCombo(positions(), pos, PosCol::Basis2, QStringLiteral("27-СТАР"));
    QStringList texts;
    for (auto id : session->messages().ids())
        texts << session->messages().message(id)->text;
    EXPECT_TRUE(texts.contains(QStringLiteral("Позиции шт. расписания, строка 1: [Предупреждение] Вместо основания "
                                              "льготы 27-СТАР в 2021 году должно быть использовано 27-НОВ (Неверно "
                                              "заполнено поле \"Код основания льготы 2\")")))
        << texts.join(QLatin1Char('\n')).toStdString();
}

// The list-code cell offers the classifier's codes and takes a typed code beyond them; with the
// shipped (incomplete) classifier a code of the right form is then a warning, not an error.
TEST_F(SessionEditsTest, TypedListCodeBeyondAnIncompleteClassifierIsKeptWithAWarning)
{
    // Marks the reference classifier of list codes as incomplete, which is what turns an unknown
    // code of the right form into a warning.
    reference.list12Incomplete = true;
    const int pos = positions().rowCount() - 1;
    session->chooseFromCombo(positions(), pos, PosCol::Basis1, QStringLiteral("27-2"));
    // With basis "27-2" the list-code choices are exactly the reference's list2only codes.
    EXPECT_EQ(session->comboChoices(positions(), pos, PosCol::List12), reference.list2only);
    for (const QChar key : QStringLiteral("2140000а-18455"))
        EXPECT_TRUE(TypingFilter::filterKey(positions(), pos, PosCol::List12, QString(), key, reference.partRateWarnings) == key);

    // The typing filter passed every key, and the finished edit keeps the code the classifier
    // lacks.
    session->finishCellEdit(positions(), pos, PosCol::List12, QStringLiteral("2140000а-18455"));
    EXPECT_EQ(positions().cell(pos, PosCol::List12), QStringLiteral("2140000а-18455"));
    QStringList texts;
    for (auto id : session->messages().ids())
        texts << session->messages().message(id)->text;
    const QString warning = QStringLiteral("Позиции шт. расписания, строка 1: [Предупреждение] Значение "
                                           "\"2140000а-18455\" отсутствует в поставляемом классификаторе; проверьте "
                                           "код по Спискам № 1 и № 2 или обновите справочники (столбец \"Позиция по "
                                           "спискам 1,2\")");
    EXPECT_TRUE(texts.contains(warning)) << texts.join(QLatin1Char('\n')).toStdString();
    // The plain error for an unknown code must not appear next to the warning.
    EXPECT_FALSE(texts.join(QLatin1Char('\n')).contains(QStringLiteral("\" отсутствует в классификаторе")));

    // A typed code of a wrong form is kept as well and stays an error.
    session->finishCellEdit(positions(), pos, PosCol::List12, QStringLiteral("2140000a-18455"));
    // The code of the wrong form is also kept as typed in the cell.
    EXPECT_EQ(positions().cell(pos, PosCol::List12), QStringLiteral("2140000a-18455"));
    texts.clear();
    for (auto id : session->messages().ids())
        texts << session->messages().message(id)->text;
    EXPECT_TRUE(texts.contains(QStringLiteral("Позиции шт. расписания, строка 1: Значение \"2140000a-18455\" "
                                              "отсутствует в классификаторе (столбец \"Позиция по спискам 1,2\")")))
        << texts.join(QLatin1Char('\n')).toStdString();
    // For this code only the error appears, without the wording about the supplied classifier.
    EXPECT_FALSE(texts.join(QLatin1Char('\n')).contains(QStringLiteral("поставляемом")));
}

// Ticking rows of the named list: the question counts every row that goes (an employee's first row
// takes the employee's further periods along) and names the employees that go whole.
struct TickedDeletion
{
    // Rows ticked before asking, the exact question expected, and the surnames left afterwards
    // joined by commas.
    std::vector<int> ticked;
    const char *question;
    const char *left;
};

class DeleteTickedRows : public SessionEditsTest, public ::testing::WithParamInterface<TickedDeletion>
{
};

TEST_P(DeleteTickedRows, QuestionCountsAndNamesWhatGoes)
{
    // 1 Петров, 2 and 3 his further periods, 4 Сидоров, 5 Козлов.
    const int petrov = addEmployeeRow(QStringLiteral("112-233-445 95"), QStringLiteral("Петров"), QString(), QString());
    // The first name is filled only for this employee, so the question lists it as surname, first
    // name and SNILS. The last employee has no SNILS and is listed by surname alone.
    session->finishCellEdit(names(), petrov, NameCol::FirstName, QStringLiteral("Пётр"));
    session->addPeriod(petrov);
    session->addPeriod(petrov);
    addEmployeeRow(QStringLiteral("112-233-446 96"), QStringLiteral("Сидоров"), QString(), QString());
    addEmployeeRow(QString(), QStringLiteral("Козлов"), QString(), QString());
    for (int row : GetParam().ticked)
        session->clickBox(names(), row, NameCol::Mark, false);

    // The clicked row 5 is ignored because marks exist, and deletion takes the same rows the
    // question counted.
    EXPECT_EQ(session->deleteQuestion(names(), 5), QString::fromUtf8(GetParam().question));
    session->deleteRows(names(), 5);
    EXPECT_EQ(surnames().join(QLatin1Char(',')), QString::fromUtf8(GetParam().left));
}

// Worked cases. Ticking row 1 removes rows 1 to 3, since the first row takes the employee's
// periods. Ticking row 2 removes one period only. Ticking 1 and 3 counts 3 rows, not 4, because
// row 3 already goes with row 1. Ticking 3, 4 and 5 removes one period and two whole employees.
INSTANTIATE_TEST_SUITE_P(
    Rows, DeleteTickedRows,
    ::testing::Values(
        TickedDeletion{{1}, "Вы действительно хотите удалить выбранные строки (3 шт.)?\nСотрудники, которые будут удалены "
                            "вместе со всеми периодами работы:\n- Петров Пётр (112-233-445 95)",
                       "Сидоров,Козлов"},
        TickedDeletion{{2}, "Вы действительно хотите удалить выбранные строки (1 шт.)?", "Петров,Петров,Сидоров,Козлов"},
        TickedDeletion{{2, 3}, "Вы действительно хотите удалить выбранные строки (2 шт.)?", "Петров,Сидоров,Козлов"},
        TickedDeletion{{1, 3}, "Вы действительно хотите удалить выбранные строки (3 шт.)?\nСотрудники, которые будут "
                               "удалены вместе со всеми периодами работы:\n- Петров Пётр (112-233-445 95)",
                       "Сидоров,Козлов"},
        TickedDeletion{{3, 4, 5}, "Вы действительно хотите удалить выбранные строки (3 шт.)?\nСотрудники, которые будут "
                                  "удалены вместе со всеми периодами работы:\n- Сидоров (112-233-446 96)\n- Козлов",
                       "Петров,Петров"}));

TEST_F(SessionEditsTest, DeleteQuestionNamesTenEmployeesAndCountsTheRest)
{
    // Twelve employees without SNILS, each marked as soon as it is added.
    for (int i = 0; i < 12; ++i)
        session->clickBox(names(), addEmployeeRow(QString(), QStringLiteral("Работник %1").arg(i + 1), QString(), QString()),
                          NameCol::Mark, false);
    const QStringList lines = session->deleteQuestion(names(), 1).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines.first(), QStringLiteral("Вы действительно хотите удалить выбранные строки (12 шт.)?"));
    EXPECT_EQ(lines.at(11), QStringLiteral("- Работник 10"));
    EXPECT_EQ(lines.last(), QStringLiteral("и еще 2"));
}

TEST_F(SessionEditsTest, UndoTakesBackACellEditWithTheCellsItCopiedDownAndItsMessages)
{
    const int first = addEmployeeRow(QStringLiteral("112-233-445 95"), QStringLiteral("Петров"), QString(), QString());
    const int period = session->addPeriod(first);
    const QString noSurname = QStringLiteral("Поименный список, строка 1: Не указана фамилия работника");
    // Emptying the surname in the first row also empties it in the period row and adds a
    // missing-surname message.
    session->finishCellEdit(names(), first, NameCol::Surname, QString());
    ASSERT_TRUE(names().cell(period, NameCol::Surname).isEmpty());
    ASSERT_TRUE(messageTexts().contains(noSurname));

    ASSERT_TRUE(session->canUndo());
    // A single undo restores the surname in both rows and removes the message, because the copy
    // down belongs to the same step.
    session->undo();
    EXPECT_EQ(names().cell(first, NameCol::Surname), QStringLiteral("Петров"));
    EXPECT_EQ(names().cell(period, NameCol::Surname), QStringLiteral("Петров"));
    EXPECT_FALSE(messageTexts().contains(noSurname));
    // The second undo removes the added period, leaving the header, one data row and the entry
    // row.
    session->undo(); // the added period
    EXPECT_EQ(surnames(), QStringList{QStringLiteral("Петров")});
    EXPECT_EQ(names().rowCount(), 3);
}

TEST_F(SessionEditsTest, UndoPutsBackDeletedAndPastedRowsExactly)
{
    const int first = addEmployeeRow(QStringLiteral("112-233-445 95"), QStringLiteral("Петров"), QStringLiteral("01.01.2021"),
                                     QStringLiteral("30.06.2021"));
    session->addPeriod(first);
    addEmployeeRow(QStringLiteral("112-233-446 96"), QStringLiteral("Сидоров"), QStringLiteral("01.01.2021"),
                   QStringLiteral("30.06.2021"));
    // Only a row with a stored id is recorded in namDeleted when deleted. An undo of that deletion
    // must take the record back out again.
    names().data(1).id = 7; // as if stored: its deletion would be written at the next save
    // A snapshot of every row, compared whole after each undo.
    const TEditorTable::Rows before = names().rows();
    const QString sidorovsMessage = QStringLiteral("Поименный список, строка 3: Не указано имя работника");
    ASSERT_TRUE(messageTexts().contains(sidorovsMessage));

    // Deleting the first employee's first row also removes its period row.
    session->deleteRows(names(), first);
    ASSERT_EQ(surnames(), QStringList{QStringLiteral("Сидоров")});
    ASSERT_EQ(session->namDeleted().size(), 1u);
    session->undo();
    EXPECT_TRUE(names().rows() == before);
    EXPECT_TRUE(session->namDeleted().empty());
    EXPECT_TRUE(messageTexts().contains(sidorovsMessage));

    // The copy holds the first employee's two rows. Pasting below row 3 adds rows 4 and 5, so five
    // data rows exist and row 5 has messages of its own.
    session->copyRows(names(), first);
    session->pasteRows(names(), 3);
    ASSERT_EQ(surnames().size(), 5);
    ASSERT_FALSE(messageTexts().filter(QStringLiteral("строка 5")).isEmpty());
    // Undoing the paste must restore the snapshot and drop the messages of the removed rows.
    session->undo();
    EXPECT_TRUE(names().rows() == before);
    EXPECT_TRUE(messageTexts().filter(QStringLiteral("строка 5")).isEmpty()) << "no message of a row gone";
}

TEST_F(SessionEditsTest, OnlyChangesOfTheTablesAreUndoSteps)
{
    // Opening the subdivision leaves nothing to undo.
    EXPECT_FALSE(session->canUndo()) << "nothing since the opening";
    const int row = addEmployeeRow(QStringLiteral("1"), QStringLiteral("А"), QString(), QString());
    while (session->canUndo())
        session->undo();
    // Undoing everything the helper did removes the added row, so only the header and entry row
    // remain.
    EXPECT_EQ(names().rowCount(), 2) << "back to the opening";

    addEmployeeRow(QStringLiteral("1"), QStringLiteral("А"), QString(), QString());
    session->clickBox(names(), row, NameCol::Mark, false);
    // The empty date edits of the helper changed nothing and so added no step. Marking a row and
    // setting the same surname "А" again add none either. The latest step is therefore the
    // helper's surname edit.
    session->finishCellEdit(names(), row, NameCol::Surname, QStringLiteral("А"));
    session->undo();
    EXPECT_EQ(names().cell(row, NameCol::Surname), QString())
        << "a mark and an edit that changed nothing are no steps: the undo took back the surname";
    session->clickBox(names(), row, NameCol::Fired, false);
    session->undo();
    // Ticking Fired is a step of its own, so undoing it unticks the box and leaves the SNILS in
    // place.
    EXPECT_FALSE(names().isFired(row));
    EXPECT_EQ(names().cell(row, NameCol::Snils), QStringLiteral("1"));
}

TEST_F(SessionEditsTest, UndoGoesBackAsFarAsTheStepsKept)
{
    const int row = addEmployeeRow(QStringLiteral("1"), QStringLiteral("А"), QString(), QString());
    // Makes five more edits than the undo stack keeps.
    const int edits = int(TUndoStack::maxSteps) + 5;
    for (int i = 1; i <= edits; ++i)
        session->finishCellEdit(names(), row, NameCol::Comment, QString::number(i));
    int undone = 0;
    while (session->canUndo()) {
        session->undo();
        ++undone;
    }
    EXPECT_EQ(undone, int(TUndoStack::maxSteps));
    // Only the last maxSteps edits can be undone, so the comment ends at 5, the value of the last
    // edit that was dropped.
    EXPECT_EQ(names().cell(row, NameCol::Comment), QString::number(edits - int(TUndoStack::maxSteps)));
}

TEST_F(SessionEditsTest, DeleteEmptiesACellThroughTheChecksOfAnEmptyEntry)
{
    const int first = addEmployeeRow(QStringLiteral("112-233-445 95"), QStringLiteral("Петров"), QString(), QString());
    const int period = session->addPeriod(first);
    session->chooseFromCombo(names(), first, NameCol::Basis1, QStringLiteral("27-1"));

    // Clearing goes through the same path as typing an empty value: the period row is emptied too
    // and the missing-surname message appears.
    session->clearCell(names(), first, NameCol::Surname);
    EXPECT_TRUE(names().cell(first, NameCol::Surname).isEmpty());
    EXPECT_TRUE(names().cell(period, NameCol::Surname).isEmpty()) << "copied down as a typed surname is";
    EXPECT_TRUE(messageTexts().contains(QStringLiteral("Поименный список, строка 1: Не указана фамилия работника")));

    session->clearCell(names(), first, NameCol::Basis1);
    EXPECT_TRUE(names().cell(first, NameCol::Basis1).isEmpty());

    // Cells the user cannot type into keep their text.
    session->clearCell(names(), period, NameCol::Snils);
    EXPECT_EQ(names().cell(period, NameCol::Snils), QStringLiteral("112-233-445 95"));
    session->clearCell(names(), first, NameCol::Number);
    EXPECT_EQ(names().cell(first, NameCol::Number), QStringLiteral("1"));

    session->undo();
    EXPECT_EQ(names().cell(first, NameCol::Basis1), QStringLiteral("27-1"));
    session->undo();
    EXPECT_EQ(names().cell(period, NameCol::Surname), QStringLiteral("Петров"));
}

TEST_F(SessionEditsTest, MessagesAfterDeletingHoldOnlyWhatTheTablesStillShow)
{
    // The first two employees share a SNILS, which raises the repeated-number message. The third
    // has no surname.
    addEmployeeRow(QStringLiteral("112-233-445 95"), QStringLiteral("Петров"), QString(), QString());
    addEmployeeRow(QStringLiteral("112-233-445 95"), QStringLiteral("Сидоров"), QString(), QString());
    const int third = addEmployeeRow(QStringLiteral("112-233-446 96"), QString(), QString(), QString());
    const auto repeated = [this] {
        return messageTexts().filter(QStringLiteral("встречается в списке более одного раза")).size();
    };
    ASSERT_GE(repeated(), 1) << messageTexts().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(messageTexts().contains(QStringLiteral("Поименный список, строка 3: Не указана фамилия работника")));

    // Deleting row 1 ends the repetition. The third employee moves up to row 2, and its message is
    // renumbered to match.
    session->deleteRows(names(), 1);
    EXPECT_EQ(repeated(), 0) << "the number is no longer repeated";
    EXPECT_TRUE(messageTexts().contains(QStringLiteral("Поименный список, строка 2: Не указана фамилия работника")));
    EXPECT_TRUE(messageTexts().filter(QStringLiteral("строка 3")).isEmpty()) << "no row 3 any more";

    session->undo();
    // After the undo, the repetition is reported once for each of the two rows again.
    EXPECT_EQ(repeated(), 2);
    EXPECT_TRUE(messageTexts().contains(QStringLiteral("Поименный список, строка 3: Не указана фамилия работника")));
    EXPECT_EQ(names().cell(third, NameCol::Snils), QStringLiteral("112-233-446 96"));
}

TEST_F(SessionEditsTest, MessagesFollowTheirRowsWhenRowsAreInsertedAbove)
{
    const int pos = positions().rowCount() - 1;
    session->finishCellEdit(positions(), pos, PosCol::Profession, QStringLiteral("Сварщик"));
    const QString noStaff = QStringLiteral("Не указана численность по штатному расписанию");
    ASSERT_EQ(messageTexts().filter(noStaff), QStringList{QStringLiteral("Позиции шт. расписания, строка 1: ") + noStaff});
    // A row inserted below the header pushes the position to row 2, and its message is renumbered
    // with it.
    session->addPositionRowBelow(0);
    EXPECT_EQ(messageTexts().filter(noStaff), QStringList{QStringLiteral("Позиции шт. расписания, строка 2: ") + noStaff});
    // Filling the staff count on row 2 removes the message, because the message is found through
    // its row as it stands now.
    session->finishCellEdit(positions(), 2, PosCol::Staff, QStringLiteral("1"));
    EXPECT_TRUE(messageTexts().filter(noStaff).isEmpty()) << "found by its row as it is now";
}

TEST_F(SessionEditsTest, TheSameMessageOfTwoRowsNamesEachRow)
{
    for (int i = 0; i < 2; ++i)
        session->finishCellEdit(positions(), positions().rowCount() - 1, PosCol::Profession, QStringLiteral("Сварщик"));
    // The full check reports the same text for both positions, each prefixed with its own row
    // number.
    session->CheckFields();
    EXPECT_EQ(messageTexts().filter(QStringLiteral("Не указана фактическая численность")),
              (QStringList{QStringLiteral("Позиции шт. расписания, строка 1: Не указана фактическая численность"),
                           QStringLiteral("Позиции шт. расписания, строка 2: Не указана фактическая численность")}));
}
