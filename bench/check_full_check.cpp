// Speed of the full check of one subdivision: 500 positions and a named list of N employees with
// three work periods each, every row check, the cross-check and the actual head count.
#include "InsuranceNumbers.h"
#include "check/TCheckContext.h"
#include "check/TEditorChecks.h"
#include "check/CheckMessages.h"
#include "editor/TEditFields.h"
#include "editor/TEditorTable.h"
#include "editor/TMessageList.h"
#include "editor/TPostList.h"
#include "editor/TableColumns.h"

#include <benchmark/benchmark.h>

namespace {
// Builds 400 list codes, "10101" followed by 000 to 399 and a suffix, that the rows cycle through.
// It also builds one tariff rule for basis code 27-1 with a period and the classes В3.1 and В3.2.
// These are the same code and classes the rows below carry.
TReferenceData reference()
{
    TReferenceData r;
    for (int i = 0; i < 400; ++i)
        r.list12.append(QStringLiteral("10101%1а").arg(i, 3, 10, QLatin1Char('0')));
    r.allUtClasses = {QStringLiteral("В3.1"), QStringLiteral("В3.2"), QStringLiteral("В3.3"), QStringLiteral("В3.4"),
                      QStringLiteral("О4")};
    r.basisCodes = {QStringLiteral("27-1"), QStringLiteral("27-2"), QStringLiteral("27-ГД"), QStringLiteral("27-СМ")};
    r.changeTypes = {QStringLiteral("НОВАЯ"), QStringLiteral("УДАЛЕНА")};
    r.dopTariffs = {QStringLiteral("ДТ")};
    r.dopTariffRules.addLgot(TLgot{QStringLiteral("27-1"), TPeriod(QStringLiteral("01.01.2013"), QStringLiteral("01.01.2070")),
                                   {}, {QStringLiteral("В3.1"), QStringLiteral("В3.2")}});
    r.dopTariffRules.fValues = r.dopTariffs;
    return r;
}

// Writes the pairs into one row in the order given.
void setRow(TEditorTable &table, int row, const std::initializer_list<std::pair<int, QString>> &cells)
{
    for (const auto &[column, text] : cells)
        table.setCell(row, column, text);
}

// Members are built in declaration order, so ref exists before ctx, list before test, and the
// tables before checks, which hold references to them. Reordering the fields would hand those
// constructors members that are not built yet.
struct Subdivision
{
    TReferenceData ref = reference();
    TCheckContext ctx{ref};
    TMessageList list;
    CheckMessages test{list};
    TEditFields fields;
    TEditorTable positions = TEditorTable::positions();
    TEditorTable nameList = TEditorTable::nameList();
    TPostList posts;
    TEditorChecks checks{test, ctx, fields, positions, nameList, posts};

    explicit Subdivision(int employees)
    {
        ctx.boundPeriod = TPeriod(QStringLiteral("01.01.2021"), QStringLiteral("31.12.2021"));
        ctx.year = 2021;
        fields.setValue(TEditFields::fNum, QStringLiteral("1"));
        fields.setValue(TEditFields::fName, QStringLiteral("Цех"));
        const int positionCount = 500;
        for (int p = 0; p < positionCount; ++p) {
            // Each new row goes in just before the table's last row, which therefore stays last.
            const int row = positions.insertRow(positions.rowCount() - 1);
            // Staff and actual count are the employees divided by 500. For example, 5,000
            // employees give 10 per position and 10,000 give 20.
            setRow(positions, row,
                   {{PosCol::Profession, QStringLiteral("Профессия %1").arg(p)},
                    {PosCol::Staff, QString::number(employees / positionCount)},
                    {PosCol::Fact, QString::number(employees / positionCount)},
                    {PosCol::Basis1, QStringLiteral("27-1")},
                    {PosCol::List12, ref.list12[p % ref.list12.size()]},
                    {PosCol::DopTariff, QStringLiteral("ДТ")},
                    {PosCol::UtClasses, QStringLiteral("В3.1; В3.2")},
                    {PosCol::Docs, QStringLiteral("Приказ")},
                    {PosCol::DateIn, QStringLiteral("01.01.2020")},
                    {PosCol::SpecDate, QStringLiteral("01.02.2020")}});
        }
        // Three periods that together cover 2021 without a gap, inside the bound period set above.
        const char *periods[][2] = {{"01.01.2021", "30.04.2021"}, {"01.05.2021", "31.08.2021"},
                                    {"01.09.2021", "31.12.2021"}};
        for (int e = 0; e < employees; ++e) {
            const int p = e % positionCount;
            for (int k = 0; k < 3; ++k) {
                const int row = nameList.insertRow(nameList.rowCount() - 1);
                // Each employee gets three rows: the first has type 1 and its two periods have
                // type 2. So 5,000 employees give 15,000 rows.
                nameList.data(row).rowType = k == 0 ? 1 : 2;
                // Every tenth employee has a wrong insurance number, so the list is not empty.
                setRow(nameList, row,
                       {{NameCol::Snils, insuranceNumber(e, e % 10 == 0)},
                        {NameCol::Surname, QStringLiteral("Фамилия %1").arg(e)},
                        {NameCol::FirstName, QStringLiteral("Имя")},
                        {NameCol::PeriodBeg, QString::fromUtf8(periods[k][0])},
                        {NameCol::PeriodEnd, QString::fromUtf8(periods[k][1])},
                        {NameCol::PostStaff, QStringLiteral("Профессия %1").arg(p)},
                        {NameCol::Basis1, QStringLiteral("27-1")},
                        {NameCol::List12, ref.list12[p % ref.list12.size()]},
                        {NameCol::DopTariff, QStringLiteral("ДТ")},
                        {NameCol::UtClass, k == 1 ? QStringLiteral("В3.2") : QStringLiteral("В3.1")}});
            }
        }
    }
};

void BM_FullCheck(benchmark::State &state)
{
    Subdivision s(int(state.range(0)));
    for (auto _ : state) {
        // Cleared on each pass so messages do not pile up. The counter after the loop reports the
        // last pass only.
        s.list.clear();
        benchmark::DoNotOptimize(s.checks.CheckFields());
    }
    state.counters["messages"] = s.list.size();
    // Counts the table's rows less two.
    state.counters["rows"] = s.nameList.rowCount() - 2;
}

void BM_CheckFactAll(benchmark::State &state)
{
    Subdivision s(int(state.range(0)));
    for (auto _ : state) {
        s.list.clear();
        s.checks.checkFactAll();
    }
    state.counters["messages"] = s.list.size();
}
}

// Each argument is a number of employees, so 15,000 or 30,000 named-list rows. MinTime keeps each
// one running for at least two seconds.
BENCHMARK(BM_FullCheck)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CheckFactAll)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
