/*
 * Compares the positions of the staff table with the named list over the reporting period. It
 * checks or fills in each position's actual head count and checks its staff rates. prepare
 * rebuilds an Index from both tables on every call: each position's period clipped to the
 * reporting period with its condition strings, and every readable work period of the named list
 * grouped under a lookup key. checkRow reads this index for one position, counting matching
 * employees as distinct persons and weighting their overlapping days by rate. checkCount and
 * checkStaff turn these into messages, or, with automatic counting, write the count into the cell.
 */
#include "TFactCheck.h"

#include "TCheckContext.h"
#include "CheckMessages.h"
#include "app/DateFormat.h"
#include "editor/TEditorTable.h"
#include "editor/TableColumns.h"
#include "model/UtClassList.h"
#include "model/BasisCodes.h"

#include <QSet>
#include <QStringBuilder>
#include <algorithm>
#include <cmath>

namespace {
// These base texts identify messages when they are added and removed, so the same constant must be
// passed to both calls.
const QString noFactBase = QStringLiteral(" Не указана фактическая численность");
const QString emptyListBase = QStringLiteral("фактическая численность должна соответствовать поименному списку");
const QString countBase = QStringLiteral(" (фактическая численность должна соответствовать поименному списку)");
const QString staffBase =
    QStringLiteral(" (количество ставок по штатному расписанию должно соответствовать поименному списку)");

// Dates enter the condition strings as day.month.year; only valid dates reach this point.
QString shortDate(const QDate &date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

// Text that is not a whole number, including an empty cell, gives 0.
int wholeNumber(const QString &text)
{
    return text.trimmed().toInt();
}

// weighted / days rounded up to the next tenth, as a number without trailing zeros.
QString neededRates(double weightedDays, qint64 days)
{
    const double exact = weightedDays / double(days);
    // The small epsilons stop floating error from pushing an exact tenth up: 40.3 weighted days
    // over 31 days is exactly 1.3, floor gives 13 tenths and 1.3 is not below 1.3, so 1.3 stays;
    // 35 over 31 is 1.129, floor gives 11 tenths, 1.1 is below it, so 12 tenths give 1.2.
    double tenths = std::floor(exact * 10.0 + 1e-9);
    if (tenths / 10.0 < exact - 1e-9)
        tenths += 1;
    return DateFormat::floatToStr(tenths / 10.0);
}
}

// Per-run lookup tables; positions is indexed by table row, so row 0 stays an entry with hasPeriod
// false.
struct TFactCheck::Index
{
    struct Position
    {
        // False for rows prepare skipped (unreadable dates or no overlap with the reporting
        // period); checkRow ignores such rows.
        bool hasPeriod = false;
        QDate begin, end;
        QString condition, fullCondition;
        bool utFilled = false;
        QStringList classes; // the UT classes and, last, the empty class
        // keyHead joins the upper-cased profession, sorted basis codes and list code; a UT class
        // and terrCond appended to it form the same key used by employeesByKey.
        QString keyHead, terrCond;
    };
    struct Employee
    {
        QDate begin, end;
        // Starts as a full rate, kept when the rate cell is empty or unreadable.
        double rate = 1;
        bool utEmpty = true;
        QString person;
    };

    std::vector<Position> positions;
    QHash<QString, std::vector<int>> byCondition;
    QHash<QString, std::vector<int>> byFullCondition;
    // Key order is upper-cased staff profession, sorted bases, list code, UT class text,
    // territorial condition, matching keyHead + class + terrCond of a position.
    QHash<QString, std::vector<Employee>> employeesByKey;
};

TFactCheck::TFactCheck(CheckMessages &messages, const TCheckContext &context) : m_messages(messages), m_ctx(context) {}

// Defined here, where Index is a complete type, because the unique_ptr member needs its full type
// to delete it.
TFactCheck::~TFactCheck() = default;

void TFactCheck::prepare(const TEditorTable &positions, const TEditorTable &nameList)
{
    // Each call replaces the index, so a run always sees the tables as they are at the call.
    m_index = std::make_unique<Index>();
    const QDate periodBegin = CheckMessages::readDate(m_ctx.boundPeriod.fBeg);
    const QDate periodEnd = CheckMessages::readDate(m_ctx.boundPeriod.fEnd);
    m_index->positions.resize(positions.rowCount());
    // Rows start at 1, as in every loop over these tables.
    for (int row = 1; row < positions.rowCount(); ++row) {
        Index::Position &p = m_index->positions[row];
        const QString &outText = positions.cell(row, PosCol::DateOut);
        const QDate introduced = CheckMessages::readDate(positions.cell(row, PosCol::DateIn));
        const QDate withdrawn = CheckMessages::readDate(outText);
        // An unreadable introduction date, a non-empty but unreadable withdrawal date, or an
        // unreadable reporting period leaves hasPeriod false; an empty withdrawal date runs the
        // position to the period's end.
        if (!introduced.isValid() || (!outText.isEmpty() && !withdrawn.isValid()) || !periodBegin.isValid()
            || !periodEnd.isValid())
            continue;
        // Example: introduced 15.03, withdrawn 10.11, period 01.01–31.12 gives 15.03–10.11; a
        // position introduced after the period ends gets begin after end and no period.
        p.begin = std::max(introduced, periodBegin);
        p.end = withdrawn.isValid() ? std::min(withdrawn, periodEnd) : periodEnd;
        // A position that does not exist during the reporting period has nothing to compare.
        p.hasPeriod = p.begin <= p.end;
        if (!p.hasPeriod)
            continue;
        const QString bases = BasisCodes::sortedCommaText(positions.cell(row, PosCol::Basis1),
                                                          positions.cell(row, PosCol::Basis2),
                                                          positions.cell(row, PosCol::Basis3));
        const QString &profession = positions.cell(row, PosCol::Profession);
        const QString &code = positions.cell(row, PosCol::List12);
        const QString &ut = positions.cell(row, PosCol::UtClasses);
        p.terrCond = positions.cell(row, PosCol::TerrCond);
        // condition contains the clipped dates, so rows share it only if profession, bases, list
        // code, territorial condition and effective period all match; fullCondition also requires
        // identical UT class text.
        p.condition = profession % bases % code % shortDate(p.begin) % p.terrCond % shortDate(p.end);
        p.fullCondition = p.condition + ut;
        p.utFilled = !ut.isEmpty();
        p.keyHead = profession.toUpper() % bases % code;
        // Each UT class is kept once, so an employee key is looked up once per class.
        for (const QString &utClass : UtClassList::classes(ut)) {
            if (!p.classes.contains(utClass))
                p.classes.append(utClass);
        }
        // The empty class last lets employees with no UT class match this position too.
        p.classes.append(QString());
        m_index->byCondition[p.condition].push_back(row);
        m_index->byFullCondition[p.fullCondition].push_back(row);
    }

    // Many work periods share a staff profession; each is upper-cased once.
    QHash<QString, QString> upperProfessions;
    // Work periods with an unreadable begin or end are left out of every count.
    for (int row = 1; row <= nameList.lastDataRow(); ++row) {
        if (!nameList.hasDataInRow(row))
            continue;
        Index::Employee e;
        e.begin = CheckMessages::readDate(nameList.cell(row, NameCol::PeriodBeg));
        e.end = CheckMessages::readDate(nameList.cell(row, NameCol::PeriodEnd));
        if (!e.begin.isValid() || !e.end.isValid())
            continue;
        // An empty rate, or one the rate check reports as no number, counts as a full rate.
        const QString &rateText = nameList.cell(row, NameCol::Rate);
        if (!rateText.isEmpty() && !DateFormat::tryStrToFloat(rateText, e.rate))
            e.rate = 1;
        const QString &ut = nameList.cell(row, NameCol::UtClass);
        e.utEmpty = ut.isEmpty();
        const QString &staffProfession = nameList.cell(row, NameCol::PostStaff);
        auto upper = upperProfessions.constFind(staffProfession);
        if (upper == upperProfessions.constEnd())
            upper = upperProfessions.insert(staffProfession, staffProfession.toUpper());
        const QString &profession = *upper;
        // person identifies one employee for the distinct head count, so several work periods of
        // one person on a position count once.
        e.person = profession % nameList.cell(row, NameCol::Snils) % nameList.cell(row, NameCol::Surname)
                   % nameList.cell(row, NameCol::FirstName) % nameList.cell(row, NameCol::Patronymic);
        const QString key = profession
                            % BasisCodes::sortedCommaText(nameList.cell(row, NameCol::Basis1),
                                                          nameList.cell(row, NameCol::Basis2),
                                                          nameList.cell(row, NameCol::Basis3))
                            % nameList.cell(row, NameCol::List12) % ut % nameList.cell(row, NameCol::TerrCond);
        m_index->employeesByKey[key].push_back(std::move(e));
    }
}

void TFactCheck::checkFact(TEditorTable &positions, const TEditorTable &nameList, int row)
{
    // The whole index is rebuilt even for one row, because the row's result depends on other rows
    // with the same conditions.
    prepare(positions, nameList);
    checkRow(positions, nameList, row);
}

void TFactCheck::checkAll(TEditorTable &positions, const TEditorTable &nameList)
{
    prepare(positions, nameList);
    // Rows without data are skipped inside checkRow.
    for (int row = 1; row <= positions.lastDataRow(); ++row)
        checkRow(positions, nameList, row);
}

bool TFactCheck::checkWithoutNamedList(TEditorTable &positions, const TEditorTable &nameList, int row)
{
    // A named list with fewer than three rows is treated as having no employees.
    const bool hasEmployees = nameList.rowCount() >= 3;
    // Only an original list with employees goes on to the named-list comparison; every other case
    // is handled here and ends the row's check.
    if (m_ctx.isOriginal && hasEmployees)
        return false;
    const QString &fact = positions.cell(row, PosCol::Fact);
    if (fact.isEmpty())
        m_messages.addError(QString(), noFactBase, PosCol::Fact, row, positions, CheckMessages::KindOfTable);
    else
        m_messages.removeError(noFactBase, positions, row);

    // The empty-list message applies only to a positive head count while the named list has no
    // employees; with automatic counting the count is reset to 0 instead of reported.
    if (fact.isEmpty() || hasEmployees || wholeNumber(fact) <= 0) {
        m_messages.removeError(emptyListBase, positions, row);
    } else if (m_ctx.autoCounting()) {
        m_messages.removeError(emptyListBase, positions, row);
        positions.setCell(row, PosCol::Fact, QStringLiteral("0"));
    } else {
        m_messages.addError(CheckMessages::rowPrefix(positions, row), emptyListBase, PosCol::Fact, row, positions,
                        CheckMessages::KindOfTable);
    }
    return true;
}

void TFactCheck::checkRow(TEditorTable &positions, const TEditorTable &nameList, int row)
{
    if (!positions.hasDataInRow(row) || checkWithoutNamedList(positions, nameList, row))
        return;
    const Index::Position &own = m_index->positions[row];
    if (!own.hasPeriod)
        return;

    // True when another row shares this condition and either this row has UT classes and the other
    // comes later, or the other comes earlier without UT classes; then employees without a UT
    // class are not counted here unless identical rows exist.
    bool sharedCondition = false;
    for (const int other : m_index->byCondition.value(own.condition)) {
        if ((other > row && own.utFilled) || (other < row && !m_index->positions[other].utFilled))
            sharedCondition = true;
    }
    bool sameFull = false;
    int sum = 0;
    QStringList noted;
    // Rows with an identical full condition act as one position: their head counts are summed for
    // comparison, and noted collects their row numbers for the message.
    for (const int other : m_index->byFullCondition.value(own.fullCondition)) {
        if (other == row)
            continue;
        sameFull = true;
        noted.append(QString::number(other));
        const QString &fact = positions.cell(other, PosCol::Fact);
        if (!fact.isEmpty())
            sum += wholeNumber(fact);
    }
    // The own head count joins the sum only when identical rows exist; otherwise checkCount
    // compares the own cell directly.
    if (sameFull && !positions.cell(row, PosCol::Fact).isEmpty()) {
        sum += wholeNumber(positions.cell(row, PosCol::Fact));
        noted.append(QString::number(row));
    }

    QSet<QString> persons;
    double weightedDays = 0;
    for (const QString &utClass : own.classes) {
        const auto found = m_index->employeesByKey.constFind(own.keyHead + utClass + own.terrCond);
        if (found == m_index->employeesByKey.constEnd())
            continue;
        for (const Index::Employee &e : *found) {
            // Work periods that do not overlap the position's period are skipped.
            if ((!sameFull && sharedCondition && e.utEmpty) || e.begin > own.end || e.end < own.begin)
                continue;
            // Overlap days are inclusive: a work period 15.01–31.01 on a position of 01.01–31.01
            // adds 17 days, times a rate of 0.5 gives 8.5.
            const QDate begin = std::max(e.begin, own.begin);
            const QDate end = std::min(e.end, own.end);
            weightedDays += double(begin.daysTo(end) + 1) * e.rate;
            persons.insert(e.person);
        }
    }
    checkCount(positions, row, int(persons.size()), sameFull, sum, noted);
    // The position's own inclusive days are what the staff number is multiplied by.
    checkStaff(positions, row, own.begin.daysTo(own.end) + 1, weightedDays);
}

void TFactCheck::checkCount(TEditorTable &positions, int row, int count, bool sameFull, int sum, QStringList noted)
{
    const QString prefix = CheckMessages::rowPrefix(positions, row);
    const QString &fact = positions.cell(row, PosCol::Fact);
    // With automatic counting the cell is overwritten with the counted persons and the mismatch
    // message removed; nothing is compared.
    if (m_ctx.autoCounting()) {
        positions.setCell(row, PosCol::Fact, QString::number(count));
        m_messages.removeError(countBase, positions, row);
        return;
    }
    // An empty head count is reported as missing only when no identical rows exist; with them the
    // sum is compared instead.
    if (!sameFull && fact.isEmpty()) {
        m_messages.addError(prefix + QStringLiteral("Не указана фактическая численность"), countBase, PosCol::Fact, row,
                        positions, CheckMessages::KindOfTable);
        return;
    }
    const int compared = sameFull ? sum : wholeNumber(fact);
    QString info = prefix + QStringLiteral("Ожидалось ") + QString::number(count)
                   + QStringLiteral(". Фактическая численность (") + QString::number(compared)
                   + QStringLiteral(" чел.) не совпадает с численностью, расчитанной по поименному списку (")
                   + QString::number(count) + QStringLiteral(" чел.)");
    if (sameFull) {
        // Row numbers sort as text, so 10 comes before 9.
        noted.sort();
        info += QStringLiteral(" (Рассчитано по одинаковым позициям в строках: ") + noted.join(QLatin1Char(','))
                + QLatin1Char(')');
    }
    // setRowError receives whether the compared head count equals the count, together with the
    // full message.
    m_messages.setRowError(compared == count, countBase, PosCol::Fact, row, positions, info);
}

void TFactCheck::checkStaff(const TEditorTable &positions, int row, qint64 days, double weightedDays)
{
    const QString &staffText = positions.cell(row, PosCol::Staff);
    double staff = 0;
    // An unreadable staff number counts as 0 rates, so any worked day raises the warning.
    if (!DateFormat::tryStrToFloat(staffText, staff))
        staff = 0;
    // Rates times the position's days must cover the weighted days: 31 days with 1 rate cover up
    // to 31.0.
    if (double(days) * staff >= weightedDays) {
        m_messages.removeError(staffBase, positions, row);
        return;
    }
    const QString need = neededRates(weightedDays, days);
    m_messages.addError(CheckMessages::rowPrefix(positions, row) + QStringLiteral("[Предупреждение] Ожидалось ") + need
                        + QStringLiteral(". Количество ставок по штатному расписанию (") + staffText
                        + QStringLiteral(" ставки) не совпадает с количеством ставок, расчитанным по поименному "
                                         "списку (")
                        + need + QStringLiteral(" ставки)"),
                    staffBase, PosCol::Staff, row, positions, CheckMessages::KindOfTable);
}
