/*
 * Exercises TPositionChecks, the per-row checks of the staff positions table. They cover the
 * introduction and withdrawal dates against the reporting period 01.01.2021-31.12.2021, the
 * required cells and the count rule for a position marked deleted. Each test adds one row, runs
 * one or more checks and compares texts() with the expected messages. It then fills or changes
 * cells and runs the same checks again to see the messages withdrawn.
 */
#include "check/TPositionChecks.h"
#include "check_test_support.h"

namespace {
struct PositionChecks : CheckFixture
{
    TPositionChecks checks{test, ctx};
};
}

TEST_F(PositionChecks, IntroductionDateAgainstTheReportingPeriod)
{
    // An introduction one day after the period starts is only a warning; 01.01.2021 itself passes.
    const int row = addRow(positions, {{PosCol::DateIn, QStringLiteral("02.01.2021")}});
    const QString late = QStringLiteral("Позиции шт. расписания, строка 1: [Предупреждение] Дата ввода профессии в "
                                        "штатное расписание установлена после начала учетного периода");
    checks.testDateIn(positions, row);
    EXPECT_EQ(texts(), QStringList{late});
    positions.setCell(row, PosCol::DateIn, QStringLiteral("01.01.2021"));
    checks.testDateIn(positions, row);
    EXPECT_TRUE(texts().isEmpty());

    // Introduced after the period ends and withdrawn before it starts: each date is reported with
    // the bound it crosses.
    positions.setCell(row, PosCol::DateIn, QStringLiteral("01.01.2022"));
    positions.setCell(row, PosCol::DateOut, QStringLiteral("31.12.2020"));
    checks.testPosDates(positions, row);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Позиции шт. расписания, строка 1: Дата ввода в штатное расписание "
                                                   "01.01.2022 не может быть позднее, чем конец отчетного периода "
                                                   "(31.12.2021), указанного для Перечня"),
                                    QStringLiteral("Позиции шт. расписания, строка 1: Дата вывода из штатного расписания "
                                                   "31.12.2020 не может быть ранее начала отчетного периода (01.01.2021), "
                                                   "указанного для данного Перечня")}));
    // Both dates now lie inside the period. Withdrawal before introduction is not reported by
    // testPosDates.
    positions.setCell(row, PosCol::DateIn, QStringLiteral("31.12.2021"));
    positions.setCell(row, PosCol::DateOut, QStringLiteral("01.01.2021"));
    checks.testPosDates(positions, row);
    EXPECT_TRUE(texts().isEmpty());
}

TEST_F(PositionChecks, RequiredCellsAndWarnings)
{
    // Only UtClasses is filled, so the profession, staff number and document are reported as
    // missing, and the special assessment date is asked for as a warning.
    const int row = addRow(positions, {{PosCol::UtClasses, QStringLiteral("В3.1")}});
    checks.testPost(positions, row);
    checks.testStaff(positions, row);
    checks.testDataW(positions, row);
    checks.testSpecDate(positions, row);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Позиции шт. расписания, строка 1: Не указано наименование профессии"),
                                    QStringLiteral("Позиции шт. расписания, строка 1: Не указана численность по штатному "
                                                   "расписанию"),
                                    QStringLiteral("Позиции шт. расписания, строка 1: [Предупреждение] Поле "
                                                   "\"Подтверждающий документ\" рекомендовано к заполнению"),
                                    QStringLiteral("Позиции шт. расписания, строка 1: [Предупреждение]  Не указана дата проведения "
                                                   "специальной оценки")}));
    // The fourth message points at the SpecDate column.
    EXPECT_EQ(list.message(list.idAt(3))->locator->column, PosCol::SpecDate);
    positions.setCell(row, PosCol::Profession, QStringLiteral("Сварщик"));
    positions.setCell(row, PosCol::Staff, QStringLiteral("1"));
    positions.setCell(row, PosCol::Docs, QStringLiteral("Приказ"));
    positions.setCell(row, PosCol::SpecDate, QStringLiteral("01.02.2020"));
    checks.testPost(positions, row);
    checks.testStaff(positions, row);
    checks.testDataW(positions, row);
    checks.testSpecDate(positions, row);
    EXPECT_TRUE(texts().isEmpty());
}

TEST_F(PositionChecks, DeletedPositionNeedsNoActualCount)
{
    // A deleted position with Fact 2 is reported; Fact 0 clears the message.
    const int row = addRow(positions, {{PosCol::ChangeType, QStringLiteral("УДАЛЕНА")}, {PosCol::Fact, QStringLiteral("2")}});
    checks.testDelPosition(positions, row);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Позиции шт. расписания, строка 1: Позиция помечена как удаленная. "
                                                  "Фактическая численность по позиции должна быть нулевая (Для удаленной "
                                                  "позиции не должно быть поименного списка)")});
    positions.setCell(row, PosCol::Fact, QStringLiteral("0"));
    checks.testDelPosition(positions, row);
    EXPECT_TRUE(texts().isEmpty());
    // Another change type with an empty Fact still gives exactly one message, whose text is not
    // checked.
    positions.setCell(row, PosCol::ChangeType, QStringLiteral("ДТ-НЕТ"));
    positions.setCell(row, PosCol::Fact, QString());
    checks.testDelPosition(positions, row);
    EXPECT_EQ(list.size(), 1);
}
