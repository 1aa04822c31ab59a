#include "opened_session_test.h"
#include "app/IProgress.h"
#include "db/SqliteConnection.h"
#include "session/TBuffer.h"
#include "session/TSubdivisionSession.h"
#include "session/TypingFilter.h"

namespace {

class SessionEditsTest : public OpenedSessionTest
{
protected:
    TEditorTable &names() { return session->nameList(); }
    TEditorTable &positions() { return session->positions(); }

    // An employee in the entry row with a period; returns the row.
    int addEmployeeRow(const QString &snils, const QString &surname, const QString &beg, const QString &end)
    {
        const int row = names().rowCount() - 1;
        session->finishCellEdit(names(), row, NameCol::Snils, snils);
        session->finishCellEdit(names(), row, NameCol::Surname, surname);
        session->finishCellEdit(names(), row, NameCol::PeriodBeg, beg);
        session->finishCellEdit(names(), row, NameCol::PeriodEnd, end);
        return row;
    }

};

} // namespace

TEST_F(SessionEditsTest, EmployeeCellsOfTheFirstRowAreCopiedToItsPeriodRows)
{
    const int first = addEmployeeRow(QStringLiteral("112-233-445 95"), QStringLiteral("Петров"),
                                     QStringLiteral("01.01.2021"), QStringLiteral("30.06.2021"));
    session->finishCellEdit(names(), first, NameCol::Address, QStringLiteral("ул. \"Мира\""));
    const int period = session->addPeriod(first);
    ASSERT_EQ(period, 2);
    EXPECT_EQ(names().data(period).rowType, 2);
    EXPECT_EQ(names().cell(period, NameCol::Surname), QStringLiteral("Петров"));
    EXPECT_EQ(names().cell(period, NameCol::Address), QStringLiteral("ул. 'Мира'"));
    EXPECT_TRUE(names().cell(period, NameCol::PeriodBeg).isEmpty());
    const int other = addEmployeeRow(QStringLiteral("112-233-446 96"), QStringLiteral("Сидоров"),
                                     QStringLiteral("01.01.2021"), QStringLiteral("30.06.2021"));

    session->finishCellEdit(names(), first, NameCol::Surname, QStringLiteral("Петровский"));
    EXPECT_EQ(names().cell(period, NameCol::Surname), QStringLiteral("Петровский"));
    EXPECT_EQ(names().cell(other, NameCol::Surname), QStringLiteral("Сидоров"));
    EXPECT_EQ(session->employeeCount(), 2);
    EXPECT_EQ(names().cell(3, NameCol::Number), QStringLiteral("3"));
    EXPECT_TRUE(names().cell(4, NameCol::Number).isEmpty());
    EXPECT_EQ(session->addPeriod(names().rowCount() - 1), -1);
}

TEST_F(SessionEditsTest, NewEmployeeGoesBelowTheCurrentEmployeesLastPeriod)
{
    const int first = addEmployeeRow(QStringLiteral("1"), QStringLiteral("А"), QString(), QString());
    session->addPeriod(first);
    addEmployeeRow(QStringLiteral("2"), QStringLiteral("Б"), QString(), QString());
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
    EXPECT_EQ(session->deleteQuestion(names(), 1),
              QStringLiteral("Вы действительно хотите удалить информацию об этом сотруднике и всех его периодах работы?"));
    EXPECT_EQ(session->deleteQuestion(names(), 3), QStringLiteral("Вы действительно хотите удалить эту строчку?"));
    EXPECT_EQ(session->deleteQuestion(names(), 4), QString());
    session->clickBox(names(), 2, NameCol::Mark, false);
    session->clickBox(names(), 3, NameCol::Mark, false);
    EXPECT_EQ(session->deleteQuestion(names(), 1), QStringLiteral("Вы действительно хотите удалить выбранные строки (2 шт.)?"));
    session->deleteRows(names(), 1);
    ASSERT_EQ(names().lastDataRow(), 1);
    EXPECT_EQ(names().cell(1, NameCol::Surname), QStringLiteral("А"));
    EXPECT_FALSE(names().isMarked(1));
    EXPECT_EQ(session->deleteQuestion(positions(), 1), QString());
    EXPECT_EQ(TSubdivisionSession::clearNameListQuestion(),
              QStringLiteral("Очистить поименный список (все строчки с работниками будут удалены)?"));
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
    session->clickBox(positions(), 2, PosCol::Mark, false);
    session->clickBox(positions(), 5, PosCol::Mark, true);
    EXPECT_EQ(marks(), QStringLiteral(".xxxx."));
    session->clickBox(positions(), 3, PosCol::Mark, true);
    EXPECT_EQ(marks(), QStringLiteral(".xx..."));
    session->clickBox(positions(), 1, PosCol::Mark, true);
    EXPECT_EQ(marks(), QStringLiteral("xx...."));
    session->clickBox(positions(), 6, PosCol::Mark, false);
    session->clickBox(positions(), 6, PosCol::Mark, false);
    session->clickBox(positions(), 4, PosCol::Mark, true); // the first click of this range unticked
    EXPECT_EQ(marks(), QStringLiteral("xx...."));

    const int row = addEmployeeRow(QStringLiteral("1"), QStringLiteral("А"), QString(), QString());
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
    EXPECT_EQ(session->searchChanged(criteria), -1);
    criteria.surname = QStringLiteral("пет");
    EXPECT_EQ(session->searchChanged(criteria), 1);
    EXPECT_EQ(session->searchNext(criteria), 2);
    EXPECT_EQ(session->searchChanged(criteria), 2); // a change searches from the last hit
    EXPECT_EQ(session->searchNext(criteria), -1);
    EXPECT_EQ(session->searchChanged(criteria), 1); // after a miss from row 1 again
    criteria = {};
    criteria.snils = QStringLiteral("112-233-446");
    EXPECT_EQ(session->searchChanged(criteria), 2);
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
    session->chooseFromCombo(names(), row, NameCol::Stag, QStringLiteral("СЕЗОН"));
    EXPECT_EQ(names().cell(row, NameCol::FactMH), QStringLiteral("5"));
    EXPECT_FALSE(session->workedTimeColumnsVisible());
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
    EXPECT_EQ(positions().cell(pos, PosCol::DopTariff), QStringLiteral("ДТ*"));
    EXPECT_EQ(session->comboChoices(positions(), pos, PosCol::UtClasses),
              (QStringList{QStringLiteral("В3.1"), QStringLiteral("В3.2")}));
    EXPECT_EQ(session->toggleUtClass(pos, QStringLiteral("В3.2")), QStringLiteral("В3.2"));
    EXPECT_EQ(session->toggleUtClass(pos, QStringLiteral("В3.1")), QStringLiteral("В3.1; В3.2"));
    EXPECT_EQ(session->tickedUtClasses(pos), (QStringList{QStringLiteral("В3.1"), QStringLiteral("В3.2")}));
    EXPECT_EQ(session->toggleUtClass(pos, QStringLiteral("В3.2")), QStringLiteral("В3.1"));
    session->chooseFromCombo(positions(), pos, PosCol::UtClasses, QStringLiteral("В3.1"));
    EXPECT_EQ(positions().data(pos).SelectedUT, (std::vector<bool>{true, false, false, false, false}));

    const int row = names().rowCount() - 1;
    EXPECT_EQ(session->comboChoices(names(), row, NameCol::PostStaff), QStringList{QStringLiteral("Сварщик")});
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
    EXPECT_EQ(positions().data(pos).SelectedUT, (std::vector<bool>(5, false)));
}

TEST_F(SessionEditsTest, CellTextCopyAndPaste)
{
    const int row = addEmployeeRow(QStringLiteral("1"), QStringLiteral("Петров"), QString(), QString());
    session->copyCellText(names(), row, NameCol::Surname);
    EXPECT_EQ(session->strClipBoard(), QStringLiteral("Петров"));
    session->pasteCellText(names(), names().rowCount() - 1, NameCol::Surname);
    EXPECT_EQ(names().cell(2, NameCol::Surname), QStringLiteral("Петров"));
    EXPECT_EQ(names().rowCount(), 4);
}

TEST_F(SessionEditsTest, RecalculatedActualCountsFollowTheNamedListWithAutomaticCounting)
{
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
    positions().setCell(pos, PosCol::Fact, QString());
    EXPECT_EQ(TSubdivisionSession::recalcFactQuestion(), QStringLiteral("Обновить значения в графе фактическая численность?"));
    session->recalcFact();
    EXPECT_EQ(positions().cell(pos, PosCol::Fact), QStringLiteral("2"));
}

TEST_F(SessionEditsTest, NewSubdivisionOfAnUnsavedListIsRefused)
{
    const TSaveResult result = session->save(true, progress);
    EXPECT_EQ(result.status, TSaveResult::Refused);
    EXPECT_EQ(result.message, QStringLiteral("Перед добавлением подразделения сохраните общие данные о Перечне"));
}

TEST_F(SessionEditsTest, OkpdtrNamesOfTheListCodeFromTheClassifier)
{
    SqliteConnection classifier(QStringLiteral(":memory:"));
    classifier.exec(QStringLiteral("create table OKPDTR (kod TEXT, name TEXT);"
                                   "insert into OKPDTR values ('1010100а', 'Горнорабочий'), ('1010100а', 'Бурильщик'),"
                                   " ('2010100а', 'Сварщик')"));
    const int pos = positions().rowCount() - 1;
    EXPECT_TRUE(session->okpdtrChoices(classifier, pos).isEmpty());
    session->finishCellEdit(positions(), pos, PosCol::List12, QStringLiteral("1010100а"));
    EXPECT_EQ(session->okpdtrChoices(classifier, pos), (QStringList{QStringLiteral("Горнорабочий"), QStringLiteral("Бурильщик")}));
}

TEST_F(SessionEditsTest, ClosingEmptiesTheTables)
{
    addEmployeeRow(QStringLiteral("1"), QStringLiteral("А"), QString(), QString());
    EXPECT_FALSE(session->close());
    EXPECT_EQ(names().rowCount(), 2);
    EXPECT_FALSE(names().hasDataInRow(1));
}

TEST_F(SessionEditsTest, ChosenBasisIsCheckedForTheYearEvenWithCheckingOff)
{
    session->setCheckBeforeSave(false);
    const int pos = positions().rowCount() - 1;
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
    reference.list12Incomplete = true;
    const int pos = positions().rowCount() - 1;
    session->chooseFromCombo(positions(), pos, PosCol::Basis1, QStringLiteral("27-2"));
    EXPECT_EQ(session->comboChoices(positions(), pos, PosCol::List12), reference.list2only);
    for (const QChar key : QStringLiteral("2140000а-18455"))
        EXPECT_TRUE(TypingFilter::filterKey(positions(), pos, PosCol::List12, QString(), key, reference.partRateWarnings) == key);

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
    EXPECT_FALSE(texts.join(QLatin1Char('\n')).contains(QStringLiteral("\" отсутствует в классификаторе")));

    // A typed code of a wrong form is kept as well and stays an error.
    session->finishCellEdit(positions(), pos, PosCol::List12, QStringLiteral("2140000a-18455"));
    EXPECT_EQ(positions().cell(pos, PosCol::List12), QStringLiteral("2140000a-18455"));
    texts.clear();
    for (auto id : session->messages().ids())
        texts << session->messages().message(id)->text;
    EXPECT_TRUE(texts.contains(QStringLiteral("Позиции шт. расписания, строка 1: Значение \"2140000a-18455\" "
                                              "отсутствует в классификаторе (столбец \"Позиция по спискам 1,2\")")))
        << texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(texts.join(QLatin1Char('\n')).contains(QStringLiteral("поставляемом")));
}
