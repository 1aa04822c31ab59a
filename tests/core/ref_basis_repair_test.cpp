/*
 * Tests that BasisCodeRepair finds privilege basis codes of a stored list that are not valid in
 * the list's year and replaces each with the member of its rule group that is valid then. It also
 * writes a protocol of one header line per subdivision, followed by one line per replacement or a
 * single "nothing to update" line. The fixture saves a list through ListStore into the test
 * database and runs the repair with a callback that collects the protocol lines. It then reads the
 * privilegebasis table back to see what was written.
 */
#include "db_test_support.h"

#include "SampleList.h"

#include "app/AppError.h"
#include "db/ListStore.h"
#include "ops/BasisCodeRepair.h"

namespace {
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

TLgot lgot(const char *name, const char *beg, const char *end)
{
    TLgot result;
    result.name = u(name);
    result.period = TPeriod(u(beg), u(end));
    return result;
}

// Each subdivision holds one position and one employee with one work period, and the position's
// second basis slot is always "27-1", which is why that code sits between the repairable ones in
// storedBases.
TSubdivision subdivision(const char *num, const char *name, const char *section, const char *positionBasis,
                         const char *periodBasis)
{
    return SampleList::subdivision(
        {.num = u(num),
         .name = u(name),
         .section = u(section),
         .positions = {SampleList::position({.profession = u("Учитель"), .basis = {u(positionBasis), u("27-1"), QString()}})},
         .employees = {SampleList::employee(
             {.fam = u("Петров"),
              .nam = u("Петр"),
              .ot = u("Петрович"),
              .periods = {SampleList::workPeriod(
                  {.begin = u("01.01.2024"), .end = u("31.12.2024"), .basis = {u(periodBasis), QString(), QString()}})}})}});
}

class BasisRepairTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The first two groups pair a code valid up to the end of 2008 with one valid from 2009.
        // The third holds a single code that ends in 2005, so for 2024 it has no valid member.
        rules.group.push_back(TSameLgot{{lgot("28-ПД", "", "31.12.2008"), lgot("27-ПД", "01.01.2009", "")}});
        rules.group.push_back(TSameLgot{{lgot("28-ГД", "", "31.12.2008"), lgot("27-ГД", "01.01.2009", "")}});
        rules.group.push_back(TSameLgot{{lgot("СТАРЫЙ", "01.01.2000", "31.12.2005")}});
    }

    // The list is taken by value, and saveListToDB fills list_id in that copy, which is what is
    // returned. Number, year and period are forced so that every test stores a 2024 list.
    int store(TTheList list)
    {
        list.num = u("073-001-000001");
        list.year = u("2024");
        list.period = 12;
        NullProgress progress;
        EXPECT_TRUE(ListStore(db()).saveListToDB(list, u("Сохранение данных..."), progress));
        return list.list_id;
    }

    // Lines arrive through the callback in the order the repair emits them. The count it returns
    // is the number of codes replaced and is handed back only when asked for.
    QStringList repair(int listId, int year, int *replaced = nullptr)
    {
        QStringList lines;
        const int count = BasisCodeRepair(db(), rules).run(listId, year, [&](const QString &line) { lines << line; });
        if (replaced)
            *replaced = count;
        return lines;
    }

    QStringList storedBases()
    {
        QStringList names;
        // Ordering by privbasis_id gives the rows in the order they were stored, so position and
        // period codes of each subdivision appear in a known sequence.
        auto rows = db().prepare(u("select name from privilegebasis order by privbasis_id"));
        while (rows->next())
            names << rows->text(0);
        return names;
    }

    TSameLgotGroup rules;
};
}

TEST_F(BasisRepairTest, ReplacesOutdatedCodesOfPositionsAndWorkPeriodsWithAProtocol)
{
    TTheList list;
    list.subdiv.push_back(subdivision("2", "Школа", "Начальные классы", "28-ПД", "28-ГД"));
    list.subdiv.push_back(subdivision("1", "Больница", "", "27-ПД", "27-ГД"));
    const int listId = store(list);
    int replaced = 0;
    const QStringList lines = repair(listId, BasisCodeRepair::listYear(db(), listId), &replaced);
    // Subdivisions are processed by number, "1" before "2", although "2" was pushed first. A
    // header gets no indent, the no-change line two spaces and a replacement line three spaces.
    EXPECT_EQ(lines, (QStringList{
                         u("Обработка подразделения (1) Больница"),
                         u("  Нет необходимости обновления кодов оснований льгот"),
                         u("Обработка подразделения (2) Школа, Начальные классы"),
                         u("   Учитель, код 28-ПД заменен на 27-ПД"),
                         u("   Петров Петр Петрович, код 28-ГД заменен на 27-ГД"),
                     }));
    EXPECT_EQ(replaced, 2);
    // Школа was stored first, so its three rows come first and now hold the new codes in place of
    // 28-ПД and 28-ГД. The empty slots are not stored.
    EXPECT_EQ(storedBases(), (QStringList{u("27-ПД"), u("27-1"), u("27-ГД"), u("27-ПД"), u("27-1"), u("27-ГД")}));
}

TEST_F(BasisRepairTest, NothingToChangeLeavesTheListAsItWas)
{
    TTheList list;
    list.subdiv.push_back(subdivision("1", "Больница", "", "27-ПД", "27-ГД"));
    // A code that belongs to no rule group is treated as nothing to change rather than as an
    // error.
    list.subdiv.push_back(subdivision("2", "Школа", "", "27-ПД", "НЕИЗВЕСТНЫЙ"));
    const int listId = store(list);
    const QStringList before = storedBases();
    EXPECT_EQ(repair(listId, 2024), (QStringList{u("Обработка подразделения (1) Больница"),
                                                 u("  Нет необходимости обновления кодов оснований льгот"),
                                                 u("Обработка подразделения (2) Школа"),
                                                 u("  Нет необходимости обновления кодов оснований льгот")}));
    EXPECT_EQ(storedBases(), before);
}

TEST_F(BasisRepairTest, ACodeWithoutAValidFormIsKeptAndReported)
{
    TTheList list;
    // "СТАРЫЙ" is valid only from 2000 to 2005 and its group has no other member, so nothing can
    // replace it in 2024.
    list.subdiv.push_back(subdivision("1", "Цех", "", "СТАРЫЙ", "27-1"));
    const int listId = store(list);
    EXPECT_EQ(repair(listId, 2024), (QStringList{u("Обработка подразделения (1) Цех"),
                                                 u("   Учитель, код СТАРЫЙ не действует в 2024 году, замена не найдена")}));
    EXPECT_TRUE(storedBases().contains(u("СТАРЫЙ")));
    // listYear throws AppError for an id with no stored list.
    EXPECT_THROW(BasisCodeRepair::listYear(db(), listId + 100), AppError);
}
