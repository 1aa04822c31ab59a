/*
 * Checks one row of the positions table and keeps its messages in the shared CheckMessages up to
 * date: each check either adds a message or takes back the one it added earlier, so running a
 * check again on an edited row leaves only what still applies. Dates are compared with the
 * reporting period in m_ctx.boundPeriod. Checks that only look for an empty cell go to
 * TCellChecks. The setRowError calls pass, as their first argument, whether the row passes.
 */
#include "TPositionChecks.h"

#include "TCheckContext.h"
#include "CheckMessages.h"
#include "editor/TEditorTable.h"
#include "editor/TableColumns.h"

void TPositionChecks::testDateIn(const TEditorTable &positions, int row)
{
    const QDate introduced = CheckMessages::readDate(positions.cell(row, PosCol::DateIn));
    // A date that doesn't read as valid returns before the else branch, so a warning added earlier
    // for this row stays in place.
    if (!introduced.isValid())
        return;
    // The row prefix is part of the text, so removeErrorByText below takes back only this row's
    // warning.
    const QString text = CheckMessages::rowPrefix(positions, row)
                         + QStringLiteral("[Предупреждение] Дата ввода профессии в штатное расписание установлена "
                                          "после начала учетного периода");
    // The day before introduction is checked as a one-day range. For a period 01.01–31.12, a date
    // of 01.03 gives the last day of February, which lies inside, so a warning is raised. A date
    // of 01.01 gives 31.12 of the year before, which lies outside, so there is no warning.
    const QDate dayBefore = introduced.addDays(-1);
    if (CheckMessages::periodWithin(m_ctx.boundPeriod.fBeg, m_ctx.boundPeriod.fEnd, dayBefore, dayBefore))
        m_messages.addError(QString(), text, PosCol::DateIn, row, positions, CheckMessages::KindPosition);
    else
        m_messages.removeErrorByText(text);
}

void TPositionChecks::testPost(const TEditorTable &positions, int row)
{
    // The message and the column both go to TCellChecks, which handles an empty cell.
    m_cells.testData(positions, row, QStringLiteral("Не указано наименование профессии"), PosCol::Profession);
}

void TPositionChecks::testStaff(const TEditorTable &positions, int row)
{
    m_cells.testData(positions, row, QStringLiteral("Не указана численность по штатному расписанию"), PosCol::Staff);
}

void TPositionChecks::testDataW(const TEditorTable &positions, int row)
{
    // The "[Предупреждение] " at the end of the prefix makes this a warning. It is kept while the
    // documents cell is empty and taken back once the cell is filled.
    m_messages.setRowError(!positions.cell(row, PosCol::Docs).isEmpty(),
                       QStringLiteral("Поле \"Подтверждающий документ\" рекомендовано к заполнению"), PosCol::Docs,
                       row, positions, CheckMessages::rowPrefix(positions, row) + QStringLiteral("[Предупреждение] "));
}

void TPositionChecks::testSpecDate(const TEditorTable &positions, int row)
{
    // The same string is used to add and to remove the message, so both must stay identical,
    // leading space included.
    const QString base = QStringLiteral(" Не указана дата проведения специальной оценки");
    // A warning is raised only when UT classes are filled in and the date is empty. In every other
    // case it is removed.
    if (!positions.cell(row, PosCol::UtClasses).isEmpty() && CheckMessages::isEmptyDate(positions.cell(row, PosCol::SpecDate)))
        m_messages.addError(QStringLiteral("[Предупреждение] "), base, PosCol::SpecDate, row, positions,
                        CheckMessages::KindOfTable);
    else
        m_messages.removeError(base, positions, row);
}

void TPositionChecks::testPosDates(const TEditorTable &positions, int row)
{
    const QString prefix = CheckMessages::rowPrefix(positions, row);
    const QString &inText = positions.cell(row, PosCol::DateIn);
    const QDate introduced = CheckMessages::readDate(inText);
    const QDate periodEnd = CheckMessages::readDate(m_ctx.boundPeriod.fEnd);
    // Both dates must read as valid. An unreadable date counts as "not late", so any earlier
    // message is taken back.
    const bool lateIn = introduced.isValid() && periodEnd.isValid() && introduced > periodEnd;
    // The two setRowError calls have different texts and columns, so the introduction message and
    // the withdrawal message are added and removed independently.
    m_messages.setRowError(!lateIn, QStringLiteral(", указанного для Перечня"), PosCol::DateIn, row, positions,
                       prefix + QStringLiteral("Дата ввода в штатное расписание ") + inText
                           + QStringLiteral(" не может быть позднее, чем конец отчетного периода (")
                           + m_ctx.boundPeriod.fEnd + QLatin1Char(')'));

    const QString &outText = positions.cell(row, PosCol::DateOut);
    const QDate withdrawn = CheckMessages::readDate(outText);
    const QDate periodBegin = CheckMessages::readDate(m_ctx.boundPeriod.fBeg);
    const bool earlyOut = withdrawn.isValid() && periodBegin.isValid() && withdrawn < periodBegin;
    m_messages.setRowError(!earlyOut, QStringLiteral(", указанного для данного Перечня"), PosCol::DateOut, row,
                       positions,
                       prefix + QStringLiteral("Дата вывода из штатного расписания ") + outText
                           + QStringLiteral(" не может быть ранее начала отчетного периода (")
                           + m_ctx.boundPeriod.fBeg + QLatin1Char(')'));
}

void TPositionChecks::testDelPosition(const TEditorTable &positions, int row)
{
    const QString &change = positions.cell(row, PosCol::ChangeType);
    // Either of these two change-type values counts as a deleted position. "УДАЛЕНА" is what
    // ListComparison::changeTypeText gives a deleted one.
    const bool deleted = change == QStringLiteral("УДАЛЕНА") || change == QStringLiteral("ДТ-НЕТ");
    // The head count is compared as text, so only a cell of exactly "0" passes. An empty cell does
    // not.
    m_messages.setRowError(!deleted || positions.cell(row, PosCol::Fact) == QStringLiteral("0"),
                       QStringLiteral(" (Для удаленной позиции не должно быть поименного списка)"),
                       PosCol::ChangeType, row, positions,
                       CheckMessages::rowPrefix(positions, row)
                           + QStringLiteral("Позиция помечена как удаленная. Фактическая численность по позиции "
                                            "должна быть нулевая"));
}
