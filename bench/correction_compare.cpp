// The comparison of the generated list (2,000 positions, 20,000 employees) with its submitted
// copy in which every tenth position's actual count and every tenth employee's surname changed and
// one subdivision was renumbered: the rows are paired through their keys, so the time grows with
// the rows, not with their square.
#include "SampleList.h"

#include "correction/CorrectingList.h"
#include "correction/ListComparison.h"

#include <benchmark/benchmark.h>

namespace {
TTheList changedCopy(const TTheList &submitted)
{
    TTheList current = submitted;
    int row = 0;
    for (TSubdivision &subdivision : current.subdiv) {
        for (TListPosition &position : subdivision.pos)
            if (row++ % 10 == 0)
                position.fact = QStringLiteral("7");
        for (TEmployee &employee : subdivision.empl)
            if (row++ % 10 == 0)
                employee.fam += QStringLiteral("а");
    }
    current.subdiv.front().num = QStringLiteral("1000");
    return current;
}

void compareWithSubmitted(benchmark::State &state)
{
    const TTheList submitted = SampleList::generate({.subdivisions = int(state.range(0))});
    const TTheList current = changedCopy(submitted);
    for (auto _ : state)
        benchmark::DoNotOptimize(ListComparison::compare(submitted, current));
    state.counters["positions"] = double(current.getPosCount());
    state.counters["employees"] = double(current.getEmplCount());
}

void makeCorrectingList(benchmark::State &state)
{
    const TTheList submitted = SampleList::generate();
    const TTheList current = changedCopy(submitted);
    const ListComparison::Result comparison = ListComparison::compare(submitted, current);
    for (auto _ : state)
        benchmark::DoNotOptimize(CorrectingList::make(current, submitted, comparison));
}
}

// 50 and 200 subdivisions: four times the rows should take about four times as long.
BENCHMARK(compareWithSubmitted)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(makeCorrectingList)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
