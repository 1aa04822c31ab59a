/*
 * Runs WholeListCheck on lists saved through ListStore into the test database and compares the
 * report lines it produces. Each test starts from sampleReference with fixed list and organisation
 * types and from the stored general data. It then adds subdivisions, edits the list or changes the
 * reference before run saves the list and checks it by list_id. The result reports whether the
 * general data passed (orgChecked and orgProblem), the problem lines, and hasErrors, which only
 * errors turn true.
 */
#include "check_test_support.h"
#include "db_test_support.h"
#include "db/ListStore.h"
#include "session/WholeListCheck.h"
#include "session_test_lists.h"

namespace {

class XmlTestTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Both sets are replaced after sampleReference, so every test checks against exactly these
        // list and organisation types.
        reference = sampleReference();
        reference.listTypes = {QStringLiteral("ИСХОДНЫЙ"), QStringLiteral("КОРРЕКТИРУЮЩИЙ")};
        reference.orgTypes = {QStringLiteral("ЧАСТНОЕ")};
        list = generalDataOfTestList();
    }

    // The check is given the database and list_id, not the list itself, so the list is saved
    // first. Later edits to list only count after another save.
    WholeListCheckResult run()
    {
        NullProgress progress;
        ListStore(db()).saveListToDB(list, QString(), progress);
        // Both runs in this file pass the same switches, so results from the fixture and from a
        // direct run compare alike.
        return WholeListCheck(db(), reference).run(list.list_id, progress, TSubdivisionSession::Switches{true, false});
    }

    TReferenceData reference;
    TTheList list;
};

} // namespace

TEST_F(XmlTestTest, CleanListGivesNoLine)
{
    list.subdiv.push_back(cleanSubdivision());
    const WholeListCheckResult result = run();
    EXPECT_TRUE(result.orgChecked());
    EXPECT_EQ(result.lines, QStringList()) << result.lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(result.hasErrors());
}

// Subdivision 1 has no problems and gets no header, so only subdivision 2 appears, followed by its
// own lines. The heating-season line caused by setOt1 belongs to the organisation and comes after
// all subdivision blocks. The "1 чел." in the count message is the single employee.
TEST_F(XmlTestTest, ProblemsOfEachSubdivisionUnderItsHeaderThenTheOrganisationLines)
{
    list.subdiv.push_back(cleanSubdivision());
    list.subdiv.push_back(faultySubdivision());
    list.setOt1(QStringLiteral("01.10.2020"), QStringLiteral("30.04.2021"));
    const WholeListCheckResult result = run();
    EXPECT_EQ(result.lines,
              (QStringList{
                  QStringLiteral("Подразделение № 2 \"\", Участок \"Участок 1\":"),
                  QStringLiteral("- Не заполнено поле \"Наименование подразделения\""),
                  QStringLiteral("- Позиции шт. расписания, строка 1: Не указано наименование профессии"),
                  QStringLiteral("- Позиции шт. расписания, строка 2: Ожидалось 1. Фактическая численность (3 чел.) не "
                                 "совпадает с численностью, расчитанной по поименному списку (1 чел.) (фактическая "
                                 "численность должна соответствовать поименному списку)"),
                  QStringLiteral("- Для организации указан отопительный сезон, но соответствующей позиции штатного "
                                 "расписания не найдено."),
              }));
    EXPECT_TRUE(result.hasErrors());
}

TEST_F(XmlTestTest, WarningsAloneAreNoErrors)
{
    // Changing the basis and list code in both the position and the work period gives one warning
    // for each of them. hasErrors staying false shows that warnings are not counted as errors.
    TSubdivision subdivision = cleanSubdivision();
    subdivision.pos[0].basis[0] = QStringLiteral("27-1");
    subdivision.pos[0].list12 = QStringLiteral("1010100а");
    subdivision.empl[0].workPeriod[0].basis[0] = QStringLiteral("27-1");
    subdivision.empl[0].workPeriod[0].list12 = QStringLiteral("1010100а");
    list.subdiv.push_back(subdivision);
    const WholeListCheckResult result = run();
    EXPECT_EQ(result.lines,
              (QStringList{QStringLiteral("Подразделение № 1 \"Сварочный цех\", Участок \"\":"),
                           QStringLiteral("- Позиции шт. расписания, строка 1: [Предупреждение]  Не указан класс условий труда"),
                           QStringLiteral("- Поименный список, строка 1: [Предупреждение]  Не указан класс условий труда")}));
    EXPECT_FALSE(result.hasErrors());
}

// A real list code beyond the shipped classifier: with the classifier marked incomplete the
// whole-list check reports a warning and no error, so the export goes on; with the complete
// classifier the same code is an error.
TEST_F(XmlTestTest, ListCodeBeyondAnIncompleteClassifierIsAWarningOnly)
{
    const QString code = QStringLiteral("2140000а-18455");
    TSubdivision subdivision = cleanSubdivision();
    subdivision.pos[0].list12 = code;
    subdivision.empl[0].workPeriod[0].list12 = code;
    list.subdiv.push_back(subdivision);
    // The stored list stays the same across both runs; only this reference flag decides between
    // warning and error.
    reference.list12Incomplete = true;
    const WholeListCheckResult result = run();
    const QString warning = QStringLiteral(": [Предупреждение] Значение \"2140000а-18455\" отсутствует в поставляемом "
                                           "классификаторе; проверьте код по Спискам № 1 и № 2 или обновите "
                                           "справочники (столбец \"Позиция по спискам 1,2\")");
    EXPECT_EQ(result.lines, (QStringList{QStringLiteral("Подразделение № 1 \"Сварочный цех\", Участок \"\":"),
                                         QStringLiteral("- Позиции шт. расписания, строка 1") + warning,
                                         QStringLiteral("- Поименный список, строка 1") + warning}));
    EXPECT_FALSE(result.hasErrors());

    reference.list12Incomplete = false;
    NullProgress progress;
    // No new save is needed before this run, because only the reference changed and the check is
    // given the reference directly.
    const WholeListCheckResult complete = WholeListCheck(db(), reference).run(list.list_id, progress,
                                                                  TSubdivisionSession::Switches{true, false});
    const QString error = QStringLiteral(": Значение \"2140000а-18455\" отсутствует в классификаторе (столбец "
                                         "\"Позиция по спискам 1,2\")");
    EXPECT_EQ(complete.lines, (QStringList{QStringLiteral("Подразделение № 1 \"Сварочный цех\", Участок \"\":"),
                                           QStringLiteral("- Позиции шт. расписания, строка 1") + error,
                                           QStringLiteral("- Поименный список, строка 1") + error}));
    EXPECT_TRUE(complete.hasErrors());
}

TEST_F(XmlTestTest, GeneralDataProblemStopsBeforeTheSubdivisions)
{
    // The faulty subdivision is added only to show that it is never reached.
    list.subdiv.push_back(faultySubdivision());
    list.bossOK->phone.clear();
    const WholeListCheckResult result = run();
    // When the general data fail, the check reports only orgProblem: no subdivision lines, yet
    // hasErrors is still true.
    EXPECT_FALSE(result.orgChecked());
    EXPECT_EQ(result.orgProblem.message, QStringLiteral("Укажите телефон начальника отдела кадров!"));
    EXPECT_TRUE(result.lines.isEmpty());
    EXPECT_TRUE(result.hasErrors());
}
