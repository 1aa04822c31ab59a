/*
 * Drives all checks of one subdivision over its edit fields, positions table and named list, with
 * one instance of each check family, all writing to the same message list and reading the same
 * context. The row methods run the checks for a single edited row or cell. CheckFields runs a
 * whole pass: it refreshes the derived cells and the post list, checks the period fields and every
 * row's dates, and, when checking is switched on, every positions row, each named-list row with
 * its cross-check, the fact counts and the season periods. m_numberCounts points at that pass's
 * number counts only during its named-list loop.
 */
#include "TEditorChecks.h"

#include "TCheckContext.h"
#include "CheckMessages.h"
#include "app/DateFormat.h"
#include "editor/TDopTariffCells.h"
#include "editor/TEditFields.h"
#include "editor/TPostList.h"
#include "editor/TableColumns.h"
#include "model/TTheList.h"

#include <functional>
#include <memory>

namespace {
const QString navigationName = QStringLiteral("Навигационный период");
const QString heatingName = QStringLiteral("Отопительный сезон");

// Empties a cell that holds only the empty date mask, so later checks see it as empty.
void emptyMask(TEditorTable &table, int row, int column)
{
    if (table.cell(row, column) == DateFormat::emptyDateMask())
        table.setCell(row, column, QString());
}
}

TEditorChecks::TEditorChecks(CheckMessages &messages, const TCheckContext &context, TEditFields &fields,
                             TEditorTable &positions, TEditorTable &nameList, TPostList &postList)
    : m_messages(messages), m_ctx(context), m_fields(fields), m_positions(positions), m_nameList(nameList),
      m_postList(postList), m_fieldChecks(messages, fields), m_cells(messages, context), m_positionChecks(messages, context),
      m_nameListChecks(messages, context), m_fact(messages, context), m_cross(messages, context)
{
}

void TEditorChecks::positionRowCheck(int row)
{
    TEditorTable &table = m_positions;
    // An empty row drops all its messages. The date checks run even with checking switched off
    // (testDates then skips the order test); everything after the early return needs
    // checkBeforeSave.
    if (!table.hasDataInRow(row)) {
        m_messages.removeErrorsForAllString(table, row);
        return;
    }
    m_positionChecks.testDateIn(table, row);
    m_cells.testDates(table, row, !m_ctx.checkBeforeSave, PosCol::DateIn);
    m_cells.testDateFormat(table, row, QStringLiteral("Дата аттестации"), PosCol::AttDate);
    m_cells.testDateFormat(table, row, QStringLiteral("Дата спецоценки"), PosCol::SpecDate);
    if (!m_ctx.checkBeforeSave)
        return;
    m_positionChecks.testPost(table, row);
    m_positionChecks.testSpecDate(table, row);
    m_positionChecks.testStaff(table, row);
    m_cells.TestBasis(table, row, PosCol::Basis1);
    m_cells.testClassUT(table, row, PosCol::DopTariff, PosCol::UtClasses);
    m_positionChecks.testDataW(table, row);
    m_cells.testList12(table, row, m_ctx.list12, PosCol::List12, PosCol::Basis1);
    m_cells.testOnCorrectValue(table, row, PosCol::Basis1, m_ctx.basisCodes, QStringLiteral("Основания льготы"));
    m_cells.testOnCorrectValue(table, row, PosCol::Basis2, m_ctx.basisCodes,
                               QStringLiteral("Основания пенсионной льготы"));
    m_cells.testOnCorrectValue(table, row, PosCol::Basis3, m_ctx.basisCodes, QStringLiteral("Основания пенс. льготы"));
    m_cells.testOnCorrectValue(table, row, PosCol::ChangeType, m_ctx.changeTypes,
                               QStringLiteral("Тип изменения позиции Перечня"));
    m_cells.testOnCorrectValue(table, row, PosCol::UtClasses, m_ctx.allUtClasses,
                               QStringLiteral("Класс условий труда"));
    // The basis columns are consecutive; n + 1 gives the number "1" to "3" that keeps each
    // column's message apart.
    for (int n = 0; n < 3; ++n)
        m_cells.testBasisForActual(table, row, table.cell(row, PosCol::Basis1 + n), QString::number(n + 1),
                                   PosCol::Basis1 + n);
    m_positionChecks.testPosDates(table, row);
    m_positionChecks.testDelPosition(table, row);
}

void TEditorChecks::doSetOfEmplTest(int row)
{
    if (!m_ctx.checkBeforeSave)
        return;
    TEditorTable &table = m_nameList;
    const bool hasData = table.hasDataInRow(row);
    // Masks are emptied only in a row that has data; only rows of rowType 1 are checked further.
    if (hasData) {
        emptyMask(table, row, NameCol::PensionDate);
        emptyMask(table, row, NameCol::BirthDate);
    }
    if (table.data(row).rowType != 1)
        return;
    // A row of rowType 1 without data drops all its messages.
    if (!hasData) {
        m_messages.removeErrorsForAllString(table, row);
        return;
    }
    m_nameListChecks.testSNILS(table, row);
    m_cells.testData(table, row, QStringLiteral("Не указана фамилия работника"), NameCol::Surname);
    m_cells.testData(table, row, QStringLiteral("Не указано имя работника"), NameCol::FirstName);
    // m_numberCounts is set by CheckFields only during its named-list loop.
    m_nameListChecks.testSNILSUniqueness(table, row, m_numberCounts);
}

void TEditorChecks::doSetOfNameListTest(int row, int column)
{
    // Edits in columns before PeriodBeg return at once; CheckFields passes PeriodBeg so that every
    // check runs.
    if (column < NameCol::PeriodBeg)
        return;
    TEditorTable &table = m_nameList;
    if (!table.hasDataInRow(row)) {
        m_messages.removeErrorsForAllString(table, row);
        return;
    }
    // testDates and testStag run even with checking switched off; the rest need checkBeforeSave.
    m_cells.testDates(table, row, !m_ctx.checkBeforeSave, NameCol::PeriodBeg);
    m_nameListChecks.testStag(table, row);
    if (!m_ctx.checkBeforeSave)
        return;
    // Only PensionDate's mask is emptied here; in CheckFields, doSetOfEmplTest has already emptied
    // both masks of the row.
    emptyMask(table, row, NameCol::PensionDate);
    m_cells.testDateFormat(table, row, QStringLiteral("Дата выхода на пенсию"), NameCol::PensionDate);
    m_cells.testDateFormat(table, row, QStringLiteral("Дата рождения сотрудника"), NameCol::BirthDate);
    m_cells.testData(table, row, QStringLiteral("Не указана профессия работника"), NameCol::PostStaff);
    m_nameListChecks.testPeriod(table, row);
    m_cells.TestBasis(table, row, NameCol::Basis1);
    m_cells.testList12(table, row, m_ctx.list12, NameCol::List12, NameCol::Basis1);
    m_nameListChecks.testRate(table, row);
    m_nameListChecks.testFactStag(table, row);
    for (int n = 0; n < 3; ++n)
        m_cells.testBasisForActual(table, row, table.cell(row, NameCol::Basis1 + n), QString::number(n + 1),
                                   NameCol::Basis1 + n);
    m_nameListChecks.testOtAndNavigationPeriods(table, row);
    m_nameListChecks.tNameListDoHoursTest(table, row);
    m_nameListChecks.TestWrongTeacherHours(table, row);
    m_cells.testOnCorrectValue(table, row, NameCol::UtClass, m_ctx.allUtClasses, QStringLiteral("Класс условий труда"));
    m_cells.testClassUT(table, row, NameCol::DopTariff, NameCol::UtClass);
    m_nameListChecks.tNameListNoFieldTest(table, row);
    m_nameListChecks.TestTerrCond(table, row);
    staffUtClassCheck(row);
}

void TEditorChecks::staffUtClassCheck(int row)
{
    // Only for a staff profession that the post list counts more than once: a row of such a
    // profession must name a UT class, otherwise it gets a warning.
    if (m_postList.countOf(m_nameList.cell(row, NameCol::PostStaff)) <= 1)
        return;
    // This writes under TCrossCheck's suffix base, so within a row its outcome and the
    // cross-check's replace each other, and whichever runs last decides.
    m_messages.setRowError(!m_nameList.cell(row, NameCol::UtClass).isEmpty(), TCrossCheck::suffix(), NameCol::UtClass,
                       row, m_nameList,
                       CheckMessages::rowPrefix(m_nameList, row) + QStringLiteral("[Предупреждение] Не выбран класс условий труда"));
}

void TEditorChecks::crossCheck(int row)
{
    // The positions are regrouped before each single-row cross-check, since the positions may have
    // changed since the last grouping.
    m_cross.prepare(m_positions);
    m_cross.checkRow(m_positions, m_nameList, row);
}

void TEditorChecks::checkFact(int row)
{
    m_fact.checkFact(m_positions, m_nameList, row);
}

void TEditorChecks::checkFactAll()
{
    m_fact.checkAll(m_positions, m_nameList);
}

void TEditorChecks::basisChanged(TEditorTable &table, int row, int column)
{
    // The row's derived tariff cells are recomputed even in collecting mode; only the currency
    // test of the changed basis is skipped then.
    TDopTariffCells::updateRow(table, row, m_ctx.ref, m_ctx.boundPeriod);
    if (m_messages.lightMode())
        return;
    const int first = table.isPositions() ? int(PosCol::Basis1) : int(NameCol::Basis1);
    // column - first + 1 gives the basis number; for example, the second basis column gives "2".
    m_cells.testBasisForActual(table, row, table.cell(row, column), QString::number(column - first + 1), column);
}

bool TEditorChecks::periodFieldsFor(bool navigation, int periodNumber)
{
    // Picks the four field names of the navigation or heating periods and tests the chosen period
    // with the other one as its counterpart; CheckFields keeps the result as hasNavigation or
    // hasHeating.
    const QString &name = navigation ? navigationName : heatingName;
    const QString b1 = navigation ? TEditFields::fNav1Beg : TEditFields::fOt1Beg;
    const QString e1 = navigation ? TEditFields::fNav1End : TEditFields::fOt1End;
    const QString b2 = navigation ? TEditFields::fNav2Beg : TEditFields::fOt2Beg;
    const QString e2 = navigation ? TEditFields::fNav2End : TEditFields::fOt2End;
    if (periodNumber == 1)
        return m_fieldChecks.testPeriodFields(b1, e1, name, b2, e2);
    return m_fieldChecks.testPeriodFields(b2, e2, name, b1, e1);
}

void TEditorChecks::periodFieldsChanged(bool navigation, int periodNumber)
{
    // Skipped in collecting mode.
    if (m_messages.lightMode())
        return;
    periodFieldsFor(navigation, periodNumber);
    // Without a list, "/|/" goes to testPeriodOrg as the organisation's periods text.
    QString orgText = QStringLiteral("/|/");
    if (m_ctx.org) {
        const TTheList &org = *m_ctx.org;
        orgText = navigation ? TFieldChecks::periodsText(org.nav1beg, org.nav1end, org.nav2beg, org.nav2end)
                             : TFieldChecks::periodsText(org.ot1beg, org.ot1end, org.ot2beg, org.ot2end);
    }
    if (navigation)
        m_fieldChecks.testPeriodOrg(TEditFields::fNav1Beg, TEditFields::fNav1End, navigationName, orgText,
                                    TEditFields::fNav2Beg, TEditFields::fNav2End);
    else
        m_fieldChecks.testPeriodOrg(TEditFields::fOt1Beg, TEditFields::fOt1End, heatingName, orgText,
                                    TEditFields::fOt2Beg, TEditFields::fOt2End);
}

void TEditorChecks::updateDerivedCells()
{
    // Tariff cells in both tables, each position's selected UT classes and the post list are
    // refreshed before any check reads them.
    TDopTariffCells::updateAll(m_positions, m_ctx.ref, m_ctx.boundPeriod);
    TDopTariffCells::updateAll(m_nameList, m_ctx.ref, m_ctx.boundPeriod);
    for (int row = 1; row <= m_positions.lastDataRow(); ++row)
        m_positions.data(row).setSelectedUT(m_positions.cell(row, PosCol::UtClasses));
    m_postList.getPostList(m_positions);
}

TEditorChecks::FullCheckResult TEditorChecks::CheckFields()
{
    // The order matters: the derived cells come first, then the period results, which
    // testPositionPeriods and testSezonPeriods use later.
    updateDerivedCells();
    const bool hasNavigation = periodFieldsFor(true, 1);
    const bool hasHeating = periodFieldsFor(false, 1);
    // Every row's dates are tested even with checking switched off; the order test is then
    // skipped.
    for (int row = 1; row <= m_positions.lastDataRow(); ++row)
        m_cells.testDates(m_positions, row, !m_ctx.checkBeforeSave, PosCol::DateIn);
    for (int row = 1; row <= m_nameList.lastDataRow(); ++row)
        m_cells.testDates(m_nameList, row, !m_ctx.checkBeforeSave, NameCol::PeriodBeg);
    m_fieldChecks.testField(TEditFields::fNum, QStringLiteral("Номер подразделения"));

    if (m_ctx.checkBeforeSave) {
        m_fieldChecks.testField(TEditFields::fName, QStringLiteral("Наименование подразделения"));
        m_fieldChecks.testPosAndNameListCount(m_positions, m_nameList);
        // For testPositionPeriods a period counts if the subdivision has it or the list's
        // organisation data has a begin date for it; testSezonPeriods gets only the subdivision's
        // own results.
        const bool orgHeating = m_ctx.org && (!m_ctx.org->ot1beg.isEmpty() || !m_ctx.org->ot2beg.isEmpty());
        const bool orgNavigation = m_ctx.org && (!m_ctx.org->nav1beg.isEmpty() || !m_ctx.org->nav2beg.isEmpty());
        for (int row = 1; row <= m_positions.lastDataRow(); ++row) {
            positionRowCheck(row);
            m_cells.testDopTariff(m_positions, row);
        }
        m_fieldChecks.testPositionPeriods(m_positions, hasHeating || orgHeating, hasNavigation || orgNavigation);

        // The post list and the profession groups are rebuilt after the position checks and before
        // the named-list rows that read them.
        m_postList.getPostList(m_positions);
        m_cross.prepare(m_positions);
        const TNameListChecks::NumberCounts counts = TNameListChecks::countNumbers(m_nameList);
        m_numberCounts = &counts;
        // counts lives in this block; the unique_ptr's deleter only resets m_numberCounts to
        // nullptr when the block is left, also through an exception, so the pointer does not
        // outlive counts.
        const std::unique_ptr<void, std::function<void(void *)>> forgetCounts(this, [this](void *) {
            m_numberCounts = nullptr;
        });
        for (int row = 1; row <= m_nameList.lastDataRow(); ++row) {
            doSetOfEmplTest(row);
            doSetOfNameListTest(row, NameCol::PeriodBeg);
            // The cross-check runs after doSetOfNameListTest, so under the shared base its outcome
            // overrides staffUtClassCheck's.
            m_cross.checkRow(m_positions, m_nameList, row);
            m_cells.testDopTariff(m_nameList, row);
            m_nameListChecks.testStavkaADV1(m_nameList, row);
        }
        // The fact counts are checked once, for all rows, after the loop.
        m_fact.checkAll(m_positions, m_nameList);
        m_fieldChecks.testSezonPeriods(m_positions, hasHeating, hasNavigation);
    }
    // The evaluation-date result is returned even with checking switched off.
    return checkEvaluationDates();
}

TEditorChecks::FullCheckResult TEditorChecks::checkEvaluationDates() const
{
    // The attestation date is reported before the special-evaluation date; an empty field or the
    // empty mask passes, and any other text must parse.
    const auto bad = [this](const QString &field) {
        const QString &text = m_fields.value(field);
        return !CheckMessages::isEmptyDate(text) && !TFieldChecks::fieldDate(text).isValid();
    };
    if (bad(TEditFields::fAttest))
        return FullCheckResult::BadAttestationDate;
    if (bad(TEditFields::fSpec))
        return FullCheckResult::BadSpecialDate;
    return FullCheckResult::Ok;
}
