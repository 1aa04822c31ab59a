// Speed of the subdivision session against a stored list: opening a subdivision of 500 positions
// and 5,000 employees with three work periods each (load and full check), saving it unchanged
// (full check, nothing to write), saving one changed cell, and the whole-list check over 20,000
// employees in 40 subdivisions. Targets: opening under 1 s, the unchanged save under 0.2 s, a save
// of one changed cell under 0.1 s, the whole-list check under 3 s.
#include "StoredListBench.h"
#include "editor/TableColumns.h"
#include "session/WholeListCheck.h"

#include <benchmark/benchmark.h>

namespace {

using StoredListBench::StoredList;

StoredList &oneBigSubdivision()
{
    static StoredList stored(1, 500, 5000);
    return stored;
}

void BM_OpenSubdivision(benchmark::State &state)
{
    StoredList &stored = oneBigSubdivision();
    for (auto _ : state) {
        TSubdivisionSession session(stored.module->connection(), stored.buffer, stored.ref);
        session.prepareSubdivToOpen(stored.list, stored.list.subdiv[0].subdiv_id, -1, -1, stored.switches);
        const TFieldCheckResult result = session.show(stored.progress);
        if (!result.ok() || session.messages().errorCount() > 0)
            state.SkipWithError("the generated subdivision does not pass its check");
        benchmark::DoNotOptimize(session.messages().size());
    }
}

void BM_SaveUnchangedSubdivision(benchmark::State &state)
{
    StoredList &stored = oneBigSubdivision();
    TSubdivisionSession session(stored.module->connection(), stored.buffer, stored.ref);
    session.prepareSubdivToOpen(stored.list, stored.list.subdiv[0].subdiv_id, -1, -1, stored.switches);
    session.show(stored.progress);
    for (auto _ : state) {
        if (!session.save(true, stored.progress).saved())
            state.SkipWithError("the save was refused");
    }
}

// One typed cell of the named list, then "Сохранить": the full check, one row written.
void BM_SaveOneChangedCell(benchmark::State &state)
{
    StoredList &stored = oneBigSubdivision();
    TSubdivisionSession session(stored.module->connection(), stored.buffer, stored.ref);
    session.prepareSubdivToOpen(stored.list, stored.list.subdiv[0].subdiv_id, -1, -1, stored.switches);
    session.show(stored.progress);
    int typed = 0;
    for (auto _ : state) {
        session.finishCellEdit(session.nameList(), 7000, NameCol::Comment, QStringLiteral("примечание %1").arg(++typed));
        if (!session.saveOnly(true, stored.progress).saved())
            state.SkipWithError("the save was refused");
    }
}

void BM_WholeListCheck(benchmark::State &state)
{
    static StoredList stored(40, 50, 500);
    for (auto _ : state) {
        const WholeListCheckResult result = WholeListCheck(stored.module->connection(), stored.ref)
                                          .run(stored.list.list_id, stored.progress, stored.switches);
        if (result.hasErrors())
            state.SkipWithError("the generated list does not pass its check");
    }
}

} // namespace

BENCHMARK(BM_OpenSubdivision)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SaveUnchangedSubdivision)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SaveOneChangedCell)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_WholeListCheck)->Unit(benchmark::kMillisecond)->MinTime(5.0);
BENCHMARK_MAIN();
