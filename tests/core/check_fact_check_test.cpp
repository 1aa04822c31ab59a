/*
 * Exercises TFactCheck, which compares a staff position's actual headcount (Fact) and staff number
 * (Staff) with the employees in the name list. The fixture builds rows through two helpers:
 * position() adds a welder position with fixed basis and list codes, and employee() adds a
 * name-list row with the same codes, and the tests expect those rows to be counted against that
 * position. Each test fills the tables, runs checkFact on one row or checkAll on every row, and
 * compares texts() with strings rebuilt by countMessage and staffMessage. The ctx flags isAutoFact
 * and isOriginal decide whether the count is written into the table, compared or left as typed.
 */
#include "check/TFactCheck.h"
#include "check_test_support.h"

namespace {
struct FactCheck : CheckFixture
{
    // Shares test and ctx with the fixture, so a flag a test sets on ctx, such as isAutoFact,
    // applies to the next call.
    TFactCheck checks{test, ctx};

    // The defaults give a staff number of 5, an introduction on 01.01.2020 and no withdrawal, so
    // the position covers all of 2021 unless a test passes other dates. The returned row number is
    // the one the messages quote as the line number.
    int position(const QString &fact, const QString &staff = QStringLiteral("5"),
                 const QString &introduced = QStringLiteral("01.01.2020"), const QString &withdrawn = QString())
    {
        return addRow(positions, {{PosCol::Profession, QStringLiteral("Сварщик")},
                                  {PosCol::Staff, staff},
                                  {PosCol::Fact, fact},
                                  {PosCol::Basis1, QStringLiteral("27-1")},
                                  {PosCol::List12, QStringLiteral("1010100а")},
                                  {PosCol::DateIn, introduced},
                                  {PosCol::DateOut, withdrawn}});
    }
    // An empty rate leaves the cell blank; the first test counts such a row at a full rate when it
    // weights the days.
    int employee(const QString &surname, const QString &begin, const QString &end, const QString &rate = QString())
    {
        return addRow(nameList, {{NameCol::Surname, surname},
                                 {NameCol::PostStaff, QStringLiteral("сварщик")},
                                 {NameCol::Basis1, QStringLiteral("27-1")},
                                 {NameCol::List12, QStringLiteral("1010100а")},
                                 {NameCol::PeriodBeg, begin},
                                 {NameCol::PeriodEnd, end},
                                 {NameCol::Rate, rate}});
    }
    // QString::arg fills the lowest-numbered placeholder on each call: the first call puts the row
    // into %1, the second puts expected into both %2 spots, and the third puts given into %3. When
    // rows is given, it names the group of identical positions, as in "1,2".
    QString countMessage(int row, int expected, int given, const QString &rows = QString()) const
    {
        QString text = QStringLiteral("Позиции шт. расписания, строка %1: Ожидалось %2. Фактическая численность (%3 чел.) "
                                      "не совпадает с численностью, расчитанной по поименному списку (%2 чел.)")
                           .arg(row)
                           .arg(expected)
                           .arg(given);
        if (!rows.isEmpty())
            text += QStringLiteral(" (Рассчитано по одинаковым позициям в строках: ") + rows + QLatin1Char(')');
        return text + QStringLiteral(" (фактическая численность должна соответствовать поименному списку)");
    }
    // The two-argument arg fills %2 and %3 in one pass: need goes into both %2 spots and staff
    // into %3. Both are passed as text so that decimals such as 1.4 appear exactly as the check
    // prints them.
    QString staffMessage(int row, const QString &need, const QString &staff) const
    {
        return QStringLiteral("Позиции шт. расписания, строка %1: [Предупреждение] Ожидалось %2. Количество ставок по "
                              "штатному расписанию (%3 ставки) не совпадает с количеством ставок, расчитанным по "
                              "поименному списку (%2 ставки) (количество ставок по штатному расписанию должно "
                              "соответствовать поименному списку)")
            .arg(row)
            .arg(need, staff);
    }
};
}

TEST_F(FactCheck, DistinctEmployeesAreCountedAndTheirDaysWeighted)
{
    // Fact 2 matches the two distinct surnames, so the only message expected is about the staff
    // number 0.1.
    const int row = position(QStringLiteral("2"), QStringLiteral("0.1"));
    // Иванов appears twice: the surname counts once toward the headcount, but both of his periods
    // add days.
    employee(QStringLiteral("Иванов"), QStringLiteral("01.01.2021"), QStringLiteral("31.03.2021"));
    // This period runs past 31.12.2021, and the part after that date is not counted.
    employee(QStringLiteral("Иванов"), QStringLiteral("01.10.2021"), QStringLiteral("31.12.2022"), QStringLiteral("0.5"));
    // Starts before the year, so only its 2021 days count.
    employee(QStringLiteral("Петров"), QStringLiteral("01.12.2020"), QStringLiteral("31.12.2021"));
    checks.checkFact(positions, nameList, row);
    // 90 + 92 * 0.5 + 365 = 501 weighted days over 365 days: 1.37..., rounded up to 1.4.
    EXPECT_EQ(texts(), QStringList{staffMessage(row, QStringLiteral("1.4"), QStringLiteral("0.1"))});

    // Fact 3 against two distinct employees now gives a count message. A staff number of 1.5,
    // above the computed 1.4, raises no warning.
    positions.setCell(row, PosCol::Fact, QStringLiteral("3"));
    positions.setCell(row, PosCol::Staff, QStringLiteral("1.5"));
    // Emptied so that texts() holds only the messages of the second run.
    list.clear();
    checks.checkFact(positions, nameList, row);
    EXPECT_EQ(texts(), QStringList{countMessage(row, 2, 3)});
}

TEST_F(FactCheck, EmployeesOutsideThePositionsLifetimeAreNotCounted)
{
    // The employee's period ends on 31.03.2021, before either position starts on 01.04.2021, so
    // neither position counts them and Fact 0 matches.
    employee(QStringLiteral("Иванов"), QStringLiteral("01.01.2021"), QStringLiteral("31.03.2021"));
    const int open = position(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("01.04.2021"));
    const int closed = position(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("01.04.2021"),
                                QStringLiteral("30.06.2021"));
    // A second basis code makes the closed row differ from the open one, so the two are not
    // grouped as identical positions that share a count.
    positions.setCell(closed, PosCol::Basis2, QStringLiteral("27-2"));
    checks.checkAll(positions, nameList);
    EXPECT_TRUE(texts().isEmpty());

    // A position that ended before the period holds no comparison at all.
    positions.setCell(open, PosCol::DateIn, QStringLiteral("01.01.2019"));
    positions.setCell(open, PosCol::DateOut, QStringLiteral("31.12.2020"));
    positions.setCell(open, PosCol::Fact, QStringLiteral("5"));
    // Only the open row is checked; although Fact is now 5, no message is expected.
    checks.checkFact(positions, nameList, open);
    EXPECT_TRUE(texts().isEmpty());
}

TEST_F(FactCheck, IdenticalPositionsShareTheirCount)
{
    // The two rows have the same profession and codes, so checkAll groups them: their Fact values
    // 1 and 2 add up to 3, which matches the three employees.
    const int first = position(QStringLiteral("1"));
    const int second = position(QStringLiteral("2"));
    employee(QStringLiteral("Иванов"), QStringLiteral("01.01.2021"), QStringLiteral("31.12.2021"));
    employee(QStringLiteral("Петров"), QStringLiteral("01.01.2021"), QStringLiteral("31.12.2021"));
    employee(QStringLiteral("Сидоров"), QStringLiteral("01.01.2021"), QStringLiteral("31.12.2021"));
    checks.checkAll(positions, nameList);
    EXPECT_TRUE(texts().isEmpty());

    // The sum is now 1 + 1 = 2 against 3 employees. Each of the two rows gets its own message, and
    // both messages name rows 1 and 2 as the group.
    positions.setCell(second, PosCol::Fact, QStringLiteral("1"));
    checks.checkAll(positions, nameList);
    EXPECT_EQ(texts(), (QStringList{countMessage(first, 3, 2, QStringLiteral("1,2")),
                                    countMessage(second, 3, 2, QStringLiteral("1,2"))}));
}

TEST_F(FactCheck, StaffNumberTooSmallForFullYearEmployees)
{
    // Two employees who work the whole year give 365 + 365 weighted days over 365, so 2 staff
    // units are needed against the 1 given. Fact 2 matches, so only the warning remains.
    const int row = position(QStringLiteral("2"), QStringLiteral("1"));
    employee(QStringLiteral("Иванов"), QStringLiteral("01.01.2021"), QStringLiteral("31.12.2021"));
    employee(QStringLiteral("Петров"), QStringLiteral("01.01.2021"), QStringLiteral("31.12.2021"));
    checks.checkFact(positions, nameList, row);
    EXPECT_EQ(texts(), QStringList{staffMessage(row, QStringLiteral("2"), QStringLiteral("1"))});
}

TEST_F(FactCheck, AutomaticCountingWritesTheCount)
{
    // With isAutoFact, the empty Fact cell is filled with the computed headcount instead of being
    // reported; the staff number is still compared.
    ctx.isAutoFact = true;
    const int row = position(QString(), QStringLiteral("1"));
    employee(QStringLiteral("Иванов"), QStringLiteral("01.01.2021"), QStringLiteral("31.12.2021"));
    employee(QStringLiteral("Петров"), QStringLiteral("01.01.2021"), QStringLiteral("31.12.2021"));
    checks.checkFact(positions, nameList, row);
    EXPECT_EQ(positions.cell(row, PosCol::Fact), QStringLiteral("2"));
    EXPECT_EQ(texts(), QStringList{staffMessage(row, QStringLiteral("2"), QStringLiteral("1"))});
}

TEST_F(FactCheck, WithoutAnOriginalListOrEmployeesOnlyTheCountItselfIsChecked)
{
    // There are no employees and Fact is empty, so the missing count is the only message.
    const int row = position(QString());
    checks.checkFact(positions, nameList, row);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Позиции шт. расписания, строка 1: Не указана фактическая численность")});

    // With Fact 3 and no employees, the count is reported as not matching the name list, without
    // any computed figures.
    list.clear();
    positions.setCell(row, PosCol::Fact, QStringLiteral("3"));
    checks.checkFact(positions, nameList, row);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Позиции шт. расписания, строка 1: фактическая численность должна "
                                                  "соответствовать поименному списку")});
    // Automatic counting writes 0 for a position with no employees and then reports nothing.
    ctx.isAutoFact = true;
    checks.checkFact(positions, nameList, row);
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_EQ(positions.cell(row, PosCol::Fact), QStringLiteral("0"));

    // A list of another type with employees: the count stays as typed and is not compared.
    ctx.isOriginal = false;
    positions.setCell(row, PosCol::Fact, QStringLiteral("7"));
    employee(QStringLiteral("Иванов"), QStringLiteral("01.01.2021"), QStringLiteral("31.12.2021"));
    checks.checkFact(positions, nameList, row);
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_EQ(positions.cell(row, PosCol::Fact), QStringLiteral("7"));
}
