// Whether the general data a window shows are the stored ones, which the prints read.
#include "db_test_support.h"
#include "session_test_lists.h"

#include "db/ListLoader.h"
#include "db/ObjectStore.h"
#include "workspace/GeneralDataChanges.h"

#include <functional>

namespace {
// The general data stored as the main window stores them, with the nav and heating dates of the
// first period set and the second left as the empty mask; then read back as the window shows them.
class GeneralDataChangesTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        TTheList list = generalDataOfTestList();
        list.address = QStringLiteral("г. Тула");
        list.setNav1(QStringLiteral("01.05.2021"), QStringLiteral("30.09.2021"));
        list.nav2beg = list.nav2end = QStringLiteral("  .  .    ");
        list.bossPK.reset();
        ASSERT_EQ(ObjectStore(db()).saveGeneralData(list, QDate(2022, 2, 1)), QString());
        ListLoader(db(), EmployeeOrder::ByName).loadListHeader(list.list_id, shown);
        // What the window's getOrg gives: today's date, the empty mask read as empty, every
        // official present.
        shown.date = QStringLiteral("14.12.2026");
        shown.setNav2(QStringLiteral("  .  .    "), QStringLiteral("  .  .    "));
        shown.bossPK = TOfficial{};
    }

    TTheList shown;
};
}

TEST_F(GeneralDataChangesTest, theListAsStoredIsNotAChange)
{
    EXPECT_FALSE(GeneralDataChanges::unsaved(db(), shown));
}

TEST_F(GeneralDataChangesTest, everyValueTheSaveWritesCounts)
{
    struct Case
    {
        const char *what;
        std::function<void(TTheList &)> edit;
    };
    const Case cases[] = {
        {"name", [](TTheList &l) { l.name += QStringLiteral(" и К"); }},
        {"registration number", [](TTheList &l) { l.num = QStringLiteral("000-000-065755"); }},
        {"year", [](TTheList &l) { l.year = QStringLiteral("2022"); }},
        {"period", [](TTheList &l) { l.period = 9; }},
        {"progressive total", [](TTheList &l) { l.isProgrTotal = false; }},
        {"list type", [](TTheList &l) { l.listType = QStringLiteral("КОРРЕКТИРУЮЩИЙ"); }},
        {"coordination", [](TTheList &l) { l.accPK = 0; }},
        {"organisation type", [](TTheList &l) { l.orgType = QStringLiteral("ГОСУДАРСТВЕННОЕ"); }},
        {"address", [](TTheList &l) { l.address.clear(); }},
        {"activities", [](TTheList &l) { l.actTypes << QStringLiteral("02.1"); }},
        {"navigation date", [](TTheList &l) { l.setNav1(QStringLiteral("01.05.2021"), QStringLiteral("31.10.2021")); }},
        {"heating date", [](TTheList &l) { l.setOt2(QStringLiteral("01.01.2021"), QStringLiteral("31.03.2021")); }},
        {"director", [](TTheList &l) { l.dir->fio = QStringLiteral("Сидоров С.С."); }},
        {"director's telephone", [](TTheList &l) { l.dir->phone = QStringLiteral("Генеральный директор"); }},
        {"personnel head's post", [](TTheList &l) { l.bossOK->post.clear(); }},
        {"trade-union chairman", [](TTheList &l) { l.bossPK->fio = QStringLiteral("Козлов К.К."); }},
    };
    for (const Case &c : cases) {
        TTheList edited = shown;
        c.edit(edited);
        EXPECT_TRUE(GeneralDataChanges::unsaved(db(), edited)) << c.what;
    }
}

TEST_F(GeneralDataChangesTest, aNewListIsUnsavedAndAskedAboutAsSuch)
{
    TTheList fresh = shown;
    fresh.list_id = -1;
    EXPECT_TRUE(GeneralDataChanges::unsaved(db(), fresh));
    EXPECT_NE(GeneralDataChanges::printQuestion(fresh), GeneralDataChanges::printQuestion(shown));
    EXPECT_TRUE(GeneralDataChanges::printQuestion(fresh).startsWith(QStringLiteral("Перечень еще не сохранен")));
}

TEST_F(GeneralDataChangesTest, aKeyWithoutAStoredListIsUnsaved)
{
    TTheList gone = shown;
    gone.list_id += 1000;
    EXPECT_TRUE(GeneralDataChanges::unsaved(db(), gone));
}
