/*
 * Tests that ExportVerdict turns a whole-list check result into an export decision. The protocol
 * lines decide whether saving is allowed and which title is shown. A general-data problem refuses
 * on its own and leaves the title empty. The stored-list fixture first saves a list through
 * ListStore into the test database, then has ExportVerdict::ofStoredList judge it by its id. The
 * last test shows that ofShownList judges the general data it is given rather than the saved ones.
 */
#include "check_test_support.h"
#include "db_test_support.h"
#include "db/ListStore.h"
#include "session/ExportVerdict.h"
#include "session_test_lists.h"

namespace {
const QString header = QStringLiteral("Подразделение № 1 \"Цех\", Участок \"\":");
const QString error = QStringLiteral("- Позиции шт. расписания, строка 1: Не указано наименование профессии");
const QString warning =
    QStringLiteral("- Позиции шт. расписания, строка 1: [Предупреждение] Поле \"Подтверждающий документ\" рекомендовано к заполнению");
const QString organisationError =
    QStringLiteral("- Для организации указан навигационный период, но соответствующей позиции штатного расписания не найдено.");

// Sets only the protocol lines and leaves the general-data problem empty, so the verdict rests on
// the lines alone.
WholeListCheckResult withLines(const QStringList &lines)
{
    WholeListCheckResult result;
    result.lines = lines;
    return result;
}
}

TEST(ExportVerdictTest, ErrorsRefuseWarningsAloneAllowAndTheTitleSaysWhich)
{
    struct Case
    {
        QStringList lines;
        bool allowed;
        QString title;
    };
    // An empty protocol is allowed with no title. Warnings alone keep it allowed. Any error line
    // refuses, even an organisation-level one that has no subdivision header before it.
    const Case cases[] = {
        {{}, true, QString()},
        {{header, warning}, true, QStringLiteral("Имеются следующие предупреждения. Перечень может быть сохранен.")},
        {{header, error}, false, QStringLiteral("Имеются следующие ошибки. Перечень не может быть сохранен.")},
        {{header, warning, error}, false,
         QStringLiteral("Имеются следующие ошибки и предупреждения. Перечень не может быть сохранен.")},
        {{organisationError}, false, QStringLiteral("Имеются следующие ошибки. Перечень не может быть сохранен.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lines.join(QLatin1Char('|')).toStdString());
        const ExportVerdict verdict(withLines(c.lines));
        EXPECT_EQ(verdict.allowed(), c.allowed);
        EXPECT_EQ(verdict.title(), c.title);
        // The protocol comes back exactly as given, header lines and order included.
        EXPECT_EQ(verdict.protocol(), c.lines);
        EXPECT_TRUE(verdict.generalDataProblem().isEmpty());
    }
}

TEST(ExportVerdictTest, GeneralDataThatFailRefuseWithTheirProblem)
{
    // No protocol lines at all: the organisation problem alone must refuse, and the title stays
    // empty.
    WholeListCheckResult result;
    result.orgProblem.message = QStringLiteral("Укажите наименование организации!");
    const ExportVerdict verdict(result);
    EXPECT_FALSE(verdict.allowed());
    EXPECT_EQ(verdict.generalDataProblem(), QStringLiteral("Укажите наименование организации!"));
    EXPECT_EQ(verdict.title(), QString());
}

class StoredListVerdictTest : public DbTest
{
protected:
    // Saves the list and then judges it as stored. The reference is narrowed to one list type and
    // one organisation type for the general-data check.
    ExportVerdict verdictOf(TTheList list)
    {
        TReferenceData reference = sampleReference();
        reference.listTypes = {QStringLiteral("ИСХОДНЫЙ")};
        reference.orgTypes = {QStringLiteral("ЧАСТНОЕ")};
        NullProgress progress;
        // ofStoredList reads the list back by list.list_id, so this save has to come first.
        ListStore(db()).saveListToDB(list, QString(), progress);
        return ExportVerdict::ofStoredList(db(), reference, list.list_id, progress, TSubdivisionSession::Switches{true, false});
    }
};

TEST_F(StoredListVerdictTest, TheWholeListCheckOfTheStoredListDecides)
{
    TTheList clean = generalDataOfTestList();
    clean.subdiv.push_back(cleanSubdivision());
    EXPECT_TRUE(verdictOf(clean).allowed());

    TTheList faulty = generalDataOfTestList();
    faulty.subdiv.push_back(faultySubdivision());
    const ExportVerdict refused = verdictOf(faulty);
    EXPECT_FALSE(refused.allowed());
    // The refusal carries the whole-list check's line for the faulty subdivision.
    EXPECT_TRUE(refused.protocol().contains(
        QStringLiteral("- Позиции шт. расписания, строка 1: Не указано наименование профессии")));
}

TEST_F(StoredListVerdictTest, TheShownGeneralDataAreCheckedInsteadOfTheStoredOnes)
{
    TReferenceData reference = sampleReference();
    reference.listTypes = {QStringLiteral("ИСХОДНЫЙ")};
    reference.orgTypes = {QStringLiteral("ЧАСТНОЕ")};
    NullProgress progress;
    TTheList stored = generalDataOfTestList();
    // The empty name makes the stored general data fail, which the assertion below confirms before
    // the shown data are tried.
    stored.name.clear();
    stored.subdiv.push_back(cleanSubdivision());
    ListStore(db()).saveListToDB(stored, QString(), progress);
    const TSubdivisionSession::Switches switches{true, false};
    ASSERT_FALSE(ExportVerdict::ofStoredList(db(), reference, stored.list_id, progress, switches).allowed());

    // The user typed the missing name on the window: the window's values are what is judged.
    TTheList shown = generalDataOfTestList();
    // Sharing the stored id makes the same saved subdivisions be judged, now with the name
    // present.
    shown.list_id = stored.list_id;
    EXPECT_TRUE(ExportVerdict::ofShownList(db(), reference, shown, progress, switches).allowed());

}
