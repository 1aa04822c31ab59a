// Speed of the subdivision editor's window over a stored subdivision of 500 positions and 5,000
// employees with three work periods each: from the opening to a painted window (load, full check,
// both tables and the message list shown), and one typed cell taken and painted again. Targets:
// the opening under 1 s, a typed cell without visible delay (well under 50 ms).
#include "StoredListBench.h"
#include "progress/TProcessForm.h"
#include "editor/TSubdivisionForm.h"
#include "ui_TSubdivisionForm.h"

#include "editor/TableColumns.h"
#include "workspace/EditorTableModel.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using StoredListBench::StoredList;

StoredList &oneBigSubdivision()
{
    static StoredList stored(1, 500, 5000);
    return stored;
}

struct EditorWindow
{
    StoredList &stored = oneBigSubdivision();
    TProcessForm progress{nullptr};
    TSubdivisionForm form{stored.module->connection(), stored.module->classifConnection(), stored.buffer,
                          stored.ref, progress, ProgramSettings::inFolder(stored.module->folder())};

    void open()
    {
        form.prepareSubdivToOpen(stored.list, QStringLiteral("000-000-065754 ООО Ромашка"),
                                 stored.list.subdiv[0].subdiv_id);
        form.loadSubdivision();
        form.resize(1100, 760);
        form.show();
        benchmark::DoNotOptimize(form.grab());
    }
};

void BM_OpenEditorToPaintedWindow(benchmark::State &state)
{
    EditorWindow window;
    for (auto _ : state) {
        window.open();
        state.PauseTiming();
        window.form.hide();
        state.ResumeTiming();
    }
}

void BM_TypedCellTakenAndPainted(benchmark::State &state)
{
    EditorWindow window;
    window.open();
    QAbstractItemModel *model = window.form.controls()->tNameList->model();
    const QModelIndex cell = model->index(7000, NameCol::Comment);
    int typed = 0;
    for (auto _ : state) {
        model->setData(cell, QStringLiteral("примечание %1").arg(++typed));
        benchmark::DoNotOptimize(window.form.grab());
    }
}

} // namespace

BENCHMARK(BM_OpenEditorToPaintedWindow)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TypedCellTakenAndPainted)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
