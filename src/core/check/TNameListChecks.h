#pragma once

#include "TCellChecks.h"

#include <QHash>

struct TNavOtPeriods;

// Checks of one row of the named list: insurance number and its uniqueness, the work period
// against the reporting period, seasons and navigation periods, the rate and part-time rules, the
// стаж basis codes (ВИРУС, worked time, ВОДОЛАЗ, ПОЛЕ), СЕЛО and teachers' hours.
class TNameListChecks
{
public:
    // Insurance number -> how many employee rows (rowType 1) hold it.
    using NumberCounts = QHash<QString, int>;

    TNameListChecks(CheckMessages &messages, const TCheckContext &context) : m_messages(messages), m_ctx(context), m_cells(messages, context) {}

    // Required and valid insurance number; the empty mask is emptied first.
    void testSNILS(TEditorTable &nameList, int row);
    // The number may appear on one employee row only. With counts made by countNumbers for the
    // whole table no other row is read.
    void testSNILSUniqueness(const TEditorTable &nameList, int row, const NumberCounts *counts = nullptr);
    static NumberCounts countNumbers(const TEditorTable &nameList);
    // The work period within the reporting period.
    void testPeriod(const TEditorTable &nameList, int row);
    // The rate: a number from 0 to 2, required or forbidden by the bases.
    void testRate(const TEditorTable &nameList, int row);
    // The стаж basis ВИРУС: its period and the bases it goes with.
    void testStag(const TEditorTable &nameList, int row);
    // The territorial condition СЕЛО only for periods from 01.01.2022.
    void TestTerrCond(const TEditorTable &nameList, int row);
    // Worked months/hours and days/minutes under ФАКТИЧЕСКИ-ОТРАБОТАННОЕ-ВРЕМЯ and ВОДОЛАЗ.
    void testFactStag(const TEditorTable &nameList, int row);
    void testNegativeTime(const TEditorTable &nameList, int row);
    static QString negativeTimeBase();
    // Bases counted by worked time need the стаж basis ФАКТИЧЕСКИ-ОТРАБОТАННОЕ-ВРЕМЯ.
    void tNameListDoHoursTest(const TEditorTable &nameList, int row);
    // The стаж basis ПОЛЕ is not allowed with some bases.
    void tNameListNoFieldTest(const TEditorTable &nameList, int row);
    // The hours cell is for teachers only.
    void TestWrongTeacherHours(const TEditorTable &nameList, int row);
    // A part-time rate (below 1) against the part-time rules.
    void testStavkaADV1(const TEditorTable &nameList, int row);
    // Heating and navigation positions' periods within the subdivision's (else the
    // organisation's) seasons and navigation periods.
    void testOtAndNavigationPeriods(const TEditorTable &nameList, int row);

    // "с <begin> по <end>", each part only when it is a date.
    static QString periodText(const QString &begin, const QString &end);

private:
    struct PeriodVerdict
    {
        bool ok = true;
        QString info;
    };
    PeriodVerdict judgePeriods(const TNavOtPeriods &subdivision, bool heating, const QString &prefix,
                               const QString &begText, const QString &endText) const;
    QString basisIn(const TEditorTable &nameList, int row, const class TCodeList &codes) const;

    CheckMessages &m_messages;
    const TCheckContext &m_ctx;
    TCellChecks m_cells;
};
