/*
 * Searches one stored list with EmployeeFinder and checks the rows it returns, along with the text
 * EmployeeSearchConditions prints for a search. SetUp stores the employee search list and then a
 * second organisation's list whose Ёлкин has the same SNILS and names. A result leaking from that
 * list would show up as an extra Ёлкин/Токарь row. found reduces each row to "surname/profession"
 * in the order find returns them, so the tests compare both the rows and their order.
 */
#include "db_test_support.h"
#include "search_test_lists.h"

#include "db/ListStore.h"
#include "search/EmployeeFinder.h"

using namespace SearchTestLists;

namespace {
class EmployeeFinderTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        m_list = employeeSearchList();
        store(m_list);
        // Another organisation's list holds a namesake, who must never be found in ours.
        TTheList other = list(QStringLiteral("071-001-000002"),
                              {subdivision(QStringLiteral("Цех 1"), QString(),
                                           {employee(QStringLiteral("027-040-001 01"), QStringLiteral("Ёлкин"), QStringLiteral("Пётр"),
                                                     QStringLiteral("Семёнович"),
                                                     {workPeriod(QStringLiteral("Токарь"), {}, {QStringLiteral("27-2"), {}, {}})})})});
        store(other);
    }

    void store(TTheList &list)
    {
        // The list is passed by non-const reference because the stored ids are read from m_list
        // afterwards, for example list_id in every find call.
        NullProgress progress;
        ListStore(db()).saveListToDB(list, QString(), progress);
    }

    // Each found row as "surname/profession".
    QStringList found(const EmployeeSearchConditions &conditions)
    {
        QStringList rows;
        for (const SearchResultRow &row : EmployeeFinder(db()).find(m_list.list_id, conditions))
            rows << row.cells[EmployeeFinder::Fam] + QLatin1Char('/') + row.cells[EmployeeFinder::Profession];
        return rows;
    }

    TTheList m_list;
};

// Conditions with only the SNILS filled in.
EmployeeSearchConditions snils(const char *text)
{
    EmployeeSearchConditions c;
    c.snils = QString::fromUtf8(text);
    return c;
}

// Conditions with only the surname filled in.
EmployeeSearchConditions fam(const char *text)
{
    EmployeeSearchConditions c;
    c.fam = QString::fromUtf8(text);
    return c;
}
}

TEST_F(EmployeeFinderTest, EmptyConditionsFindEveryEmployeeWithABasisOncePerProfessionAndCode)
{
    // An employee appears once per profession and list code, so Иванова gives two rows: Слесарь
    // and Токарь.
    EXPECT_EQ(found({}), (QStringList{QStringLiteral("Елкина/Электрогазосварщик"), QStringLiteral("Ёлкин/Электрогазосварщик"),
                                      QStringLiteral("Иванова/Слесарь"), QStringLiteral("Иванова/Токарь")}));
    // Fields holding only spaces count as empty and find the same four rows.
    EmployeeSearchConditions blanks;
    blanks.fam = QStringLiteral("   ");
    blanks.snils = QStringLiteral(" ");
    EXPECT_EQ(found(blanks).size(), 4);
}

// Without a star, a condition must equal the whole value: "027-040-" and "Иван" find nothing. A
// star stands for any run of characters at the start, the end or both, and "*" alone finds all
// four rows.
TEST_F(EmployeeFinderTest, ConditionsMatchTheWholeValueUnlessTheyHoldAStar)
{
    const struct
    {
        EmployeeSearchConditions conditions;
        QStringList surnames;
    } cases[] = {
        {snils("027-040-*"), {QStringLiteral("Ёлкин")}},
        {snils("027-040-"), {}},
        {snils("027-040-001 01"), {QStringLiteral("Ёлкин")}},
        {snils("*040*"), {QStringLiteral("Елкина"), QStringLiteral("Ёлкин")}},
        {fam("Иван"), {}},
        {fam("Иван*"), {QStringLiteral("Иванова"), QStringLiteral("Иванова")}},
        {fam("*ова"), {QStringLiteral("Иванова"), QStringLiteral("Иванова")}},
        {fam("*"), {QStringLiteral("Елкина"), QStringLiteral("Ёлкин"), QStringLiteral("Иванова"), QStringLiteral("Иванова")}},
        {fam("Бельский"), {}},
        {fam("Сидоров"), {}},
    };
    for (const auto &c : cases) {
        QStringList surnames;
        for (const QString &row : found(c.conditions))
            surnames << row.section(QLatin1Char('/'), 0, 0);
        EXPECT_EQ(surnames, c.surnames) << c.conditions.snils.toStdString() << c.conditions.fam.toStdString();
    }
}

// Ё and Е match each other both ways: "елкин" finds Ёлкин and "ЁЛКИНА" finds Елкина. When several
// name fields are filled, a row must match all of them.
TEST_F(EmployeeFinderTest, LettersMatchWithoutRegardToCaseAndЁMatchesЕ)
{
    const struct
    {
        const char *fam;
        const char *nam;
        const char *ot;
        QStringList surnames;
    } cases[] = {
        {"иванова", "", "", {QStringLiteral("Иванова"), QStringLiteral("Иванова")}},
        {"ИВАНОВА", "анна", "СЕРГЕЕВНА", {QStringLiteral("Иванова"), QStringLiteral("Иванова")}},
        {"елкин", "", "", {QStringLiteral("Ёлкин")}},
        {"ЁЛКИНА", "", "", {QStringLiteral("Елкина")}},
        {"ёлкин*", "", "", {QStringLiteral("Елкина"), QStringLiteral("Ёлкин")}},
        {"", "петр", "семенович", {QStringLiteral("Ёлкин")}},
        {"", "*ётр", "", {QStringLiteral("Ёлкин")}},
        {"", "", "*вна", {QStringLiteral("Елкина"), QStringLiteral("Иванова"), QStringLiteral("Иванова")}},
    };
    for (const auto &c : cases) {
        EmployeeSearchConditions conditions;
        conditions.fam = QString::fromUtf8(c.fam);
        conditions.nam = QString::fromUtf8(c.nam);
        conditions.ot = QString::fromUtf8(c.ot);
        QStringList surnames;
        for (const QString &row : found(conditions))
            surnames << row.section(QLatin1Char('/'), 0, 0);
        EXPECT_EQ(surnames, c.surnames) << c.fam << ' ' << c.nam << ' ' << c.ot;
    }
}

TEST_F(EmployeeFinderTest, BasisAndListCodeChooseTheWorkPeriodsThatCount)
{
    // A list code keeps only the work periods with that code, so of Иванова's two rows only
    // Слесарь is left.
    EmployeeSearchConditions byCode;
    byCode.listCode = QStringLiteral("2130000А-18559");
    EXPECT_EQ(found(byCode), QStringList{QStringLiteral("Иванова/Слесарь")});

    // The basis 28-ПД matches only Ёлкин's second work period, and the row carries that period's
    // id.
    EmployeeSearchConditions byBasis;
    byBasis.basis = QStringLiteral("28-ПД");
    const auto rows = EmployeeFinder(db()).find(m_list.list_id, byBasis);
    ASSERT_EQ(rows.size(), 1u);
    const TEmployee &yolkin = m_list.subdiv[0].empl[0];
    EXPECT_EQ(rows[0].employeeId, yolkin.empl_id);
    EXPECT_EQ(rows[0].subdivId, m_list.subdiv[0].subdiv_id);
    // The matching work period, not the first one of the employee.
    EXPECT_EQ(rows[0].periodId, yolkin.workPeriod[1].period_id);
    // The basis cell lists the bases one after another, each followed by a space, including the
    // last one.
    EXPECT_EQ(rows[0].cells[EmployeeFinder::Basis], QStringLiteral("27-2 28-ПД "));
}

TEST_F(EmployeeFinderTest, ARowCarriesItsCellsAndTheEmployeesFirstMatchingWorkPeriod)
{
    // One row for Ёлкин. Its nine cells match the column list in count, and the row points at his
    // first work period.
    const auto rows = EmployeeFinder(db()).find(m_list.list_id, fam("Ёлкин"));
    ASSERT_EQ(rows.size(), 1u);
    const TEmployee &yolkin = m_list.subdiv[0].empl[0];
    EXPECT_EQ(rows[0].cells, (QStringList{QStringLiteral("Цех 2"), QString(), QStringLiteral("027-040-001 01"), QStringLiteral("Ёлкин"),
                                          QStringLiteral("Пётр"), QStringLiteral("Семёнович"), QStringLiteral("Электрогазосварщик"),
                                          QStringLiteral("27-2 "), QStringLiteral("23200000-19756")}));
    EXPECT_EQ(rows[0].periodId, yolkin.workPeriod[0].period_id);
    EXPECT_EQ(rows[0].employeeId, yolkin.empl_id);
    EXPECT_EQ(static_cast<int>(rows[0].cells.size()), EmployeeFinder::ColumnCount);
    EXPECT_EQ(static_cast<int>(EmployeeFinder::columns().size()), EmployeeFinder::ColumnCount);
}

TEST(EmployeeSearchConditionsTest, PrintedTextNamesTheFilledConditions)
{
    // Empty conditions, or conditions holding only blanks, print as the phrase for all records of
    // all subdivisions.
    EXPECT_EQ(EmployeeSearchConditions().printedText(), QStringLiteral("все записи о работниках всех подразделений"));
    EmployeeSearchConditions blanks;
    blanks.nam = QStringLiteral("  ");
    EXPECT_EQ(blanks.printedText(), QStringLiteral("все записи о работниках всех подразделений"));

    // The fields are given in the order snils, fam, nam, ot, basis, listCode, and printedText
    // names them in that same order. Each filled field is followed by ", ", the last one included.
    EmployeeSearchConditions all{QStringLiteral("027-*"), QStringLiteral("Ив*"), QStringLiteral("Анна"), QStringLiteral("*вна"),
                                 QStringLiteral("27-1"), QStringLiteral("23200000-19756")};
    EXPECT_EQ(all.printedText(), QStringLiteral("Стр.номер=027-*, фамилия=Ив*, имя=Анна, отчество=*вна, основание льготы=27-1, "
                                                "код по спискам 1,2=23200000-19756, "));
    EmployeeSearchConditions two;
    // The value is trimmed before it is printed: " Ильич " prints as "Ильич".
    two.ot = QStringLiteral(" Ильич ");
    two.listCode = QStringLiteral("X");
    EXPECT_EQ(two.printedText(), QStringLiteral("отчество=Ильич, код по спискам 1,2=X, "));
}
