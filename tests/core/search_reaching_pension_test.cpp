/*
 * Checks ReachingPensionFinder, which picks the employees of one stored list whose pension date
 * falls inside a closed date range. SetUp stores a list whose pension dates lie on, just before
 * and just after the ends of 2024, next to dates written in forms that are never read. It also
 * stores a second list whose in-range employee must never appear. found turns the two dd.MM.yyyy
 * strings into QDate values and returns the surnames in the order the finder gives them.
 */
#include "db_test_support.h"
#include "search_test_lists.h"

#include "db/ListStore.h"
#include "search/ReachingPensionFinder.h"

using namespace SearchTestLists;

namespace {
class ReachingPensionTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // All the people share SNILS and names and have no work periods, so only the surname and
        // the pension date tell them apart.
        const auto person = [](const char *fam, const char *pensionDate) {
            return employee(QStringLiteral("027-040-001 01"), QString::fromUtf8(fam), QStringLiteral("Анна"), QStringLiteral("Ивановна"),
                            {}, QString::fromUtf8(pensionDate));
        };
        // The one-digit form "1.6.2024" is read. The blank date, the blank mask, the nonexistent
        // 31.02.2024, the year-first form, the two-digit year and the word are not.
        m_list = list(QStringLiteral("071-001-000001"),
                      {subdivision(QStringLiteral("Цех 2"), QString(),
                                   {person("Первого", "01.01.2024"), person("Последнего", "31.12.2024"),
                                    person("Накануне", "31.12.2023"), person("Назавтра", "01.01.2025"),
                                    person("Однозначная", "1.6.2024"), person("Пустая", ""), person("Маска", "  .  .    "),
                                    person("Тридцать", "31.02.2024"), person("Обратная", "2024-06-01"),
                                    person("Двузначный", "01.06.24"), person("Текст", "весной")}),
                       subdivision(QStringLiteral("Цех 1"), QStringLiteral("Участок 1"), {person("Ёлкина", "15.06.2024")})});
        store(m_list);
        // Чужая's date, 15.06.2024, lies inside 2024, but she is stored in another list and the
        // search takes m_list's id.
        TTheList other = list(QStringLiteral("071-001-000002"),
                              {subdivision(QStringLiteral("Цех 1"), QString(), {person("Чужая", "15.06.2024")})});
        store(other);
    }

    void store(TTheList &list)
    {
        NullProgress progress;
        ListStore(db()).saveListToDB(list, QString(), progress);
    }

    QStringList found(const char *from, const char *to)
    {
        QStringList surnames;
        // All the test strings are valid dd.MM.yyyy dates, so first and last are valid dates too.
        const QDate first = QDate::fromString(QString::fromLatin1(from), QStringLiteral("dd.MM.yyyy"));
        const QDate last = QDate::fromString(QString::fromLatin1(to), QStringLiteral("dd.MM.yyyy"));
        for (const SearchResultRow &row : ReachingPensionFinder(db()).find(m_list.list_id, first, last))
            surnames << row.cells[ReachingPensionFinder::Fam];
        return surnames;
    }

    TTheList m_list;
};
}

TEST_F(ReachingPensionTest, BothEndsOfTheRangeCountAndUnreadableDatesNever)
{
    // The whole of 2024 gives four people. Накануне and Назавтра fall one day outside the range,
    // on either side of it.
    EXPECT_EQ(found("01.01.2024", "31.12.2024"), (QStringList{QStringLiteral("Ёлкина"), QStringLiteral("Однозначная"),
                                                              QStringLiteral("Первого"), QStringLiteral("Последнего")}));
    const struct
    {
        const char *from;
        const char *to;
        QStringList surnames;
    } cases[] = {
        {"01.01.2024", "01.01.2024", {QStringLiteral("Первого")}},
        {"31.12.2024", "31.12.2024", {QStringLiteral("Последнего")}},
        {"02.01.2024", "30.12.2024", {QStringLiteral("Ёлкина"), QStringLiteral("Однозначная")}},
        {"31.12.2023", "31.12.2023", {QStringLiteral("Накануне")}},
        {"01.01.2025", "31.12.2099", {QStringLiteral("Назавтра")}},
        {"01.06.2024", "01.06.2024", {QStringLiteral("Однозначная")}},
        {"29.02.2024", "03.03.2024", {}},
        {"31.12.2024", "01.01.2024", {}},
        {"01.01.1900", "31.12.2099", {QStringLiteral("Ёлкина"), QStringLiteral("Назавтра"), QStringLiteral("Накануне"),
                                      QStringLiteral("Однозначная"), QStringLiteral("Первого"), QStringLiteral("Последнего")}},
    };
    // The cases show that both ends of the range count, and that a reversed range finds nobody.
    // 29.02–03.03.2024 finding nobody shows that 31.02.2024 is not rolled over to 02.03.2024.
    // 1900–2099 finds only the six readable dates.
    for (const auto &c : cases)
        EXPECT_EQ(found(c.from, c.to), c.surnames) << c.from << " - " << c.to;
}

TEST_F(ReachingPensionTest, ARowCarriesItsCellsAndKeysButNoWorkPeriod)
{
    // A pension row has seven cells, ending with the pension date. It keeps the subdivision part
    // "Участок 1" and sets periodId to -1, since it comes from no work period.
    const auto rows = ReachingPensionFinder(db()).find(m_list.list_id, QDate(2024, 6, 15), QDate(2024, 6, 15));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].cells, (QStringList{QStringLiteral("Цех 1"), QStringLiteral("Участок 1"), QStringLiteral("027-040-001 01"),
                                          QStringLiteral("Ёлкина"), QStringLiteral("Анна"), QStringLiteral("Ивановна"),
                                          QStringLiteral("15.06.2024")}));
    EXPECT_EQ(rows[0].subdivId, m_list.subdiv[1].subdiv_id);
    EXPECT_EQ(rows[0].employeeId, m_list.subdiv[1].empl[0].empl_id);
    EXPECT_EQ(rows[0].periodId, -1);
}

TEST(ReachingPensionTextTest, RangeStartsTodayEndsWithTheYearAndPrintsAsTheWindowShowsIt)
{
    // The default end is 31 December of the given date's year, even when the given date is itself
    // 31 December.
    EXPECT_EQ(ReachingPensionFinder::defaultTo(QDate(2024, 3, 5)), QDate(2024, 12, 31));
    EXPECT_EQ(ReachingPensionFinder::defaultTo(QDate(2024, 12, 31)), QDate(2024, 12, 31));
    EXPECT_EQ(ReachingPensionFinder::printedText(QDate(2024, 3, 5), QDate(2024, 12, 31)),
              QStringLiteral("в период с 05.03.2024 по 31.12.2024"));
}
