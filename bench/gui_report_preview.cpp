// The named list of 3,000 employees (30 subdivisions of 100, three work periods each) from the
// print command to the preview window showing its first page: the report prepared from the stored
// list, the window made, shown and painted. Wall time, as the clerk waits it. Target: under 2 s.
#include "SampleList.h"

#include "preview/ReportPageView.h"
#include "preview/ReportPreview.h"

#include "app/IProgress.h"
#include "app/ProgramDir.h"
#include "app/ProgramSettings.h"
#include "app/TLogger.h"
#include "db/ListStore.h"
#include "db/TListDBModule.h"
#include "report/StoredListReports.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
struct StoredNamedList
{
    QTemporaryDir folder;
    std::unique_ptr<TListDBModule> module;
    int listId = -1;

    // Fills the folder with the program's data files, opens the database there, then stores 30
    // subdivisions at the generator's other default sizes. The id is read from the list after
    // saving.
    StoredNamedList()
    {
        ProgramDir::installMissingDataFiles(folder.path() + QLatin1Char('/'));
        module = std::make_unique<TListDBModule>(folder.path() + QLatin1Char('/'), TLogger::instance());
        TTheList list = SampleList::generate({.subdivisions = 30});
        NullProgress progress;
        ListStore(module->connection()).saveListToDB(list, QString(), progress);
        listId = list.list_id;
    }
};

void BM_NameList3000EmployeesToPreview(benchmark::State &state)
{
    // Made on the first call, outside the timed loop, and kept for all iterations.
    static StoredNamedList stored;
    int pages = 0;
    double prepare = 0, window = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        NullProgress progress;
        RenderedReport report = StoredListReports::make(QStringLiteral("nameList"), stored.module->connection(),
                                                        stored.listId, progress, stored.module->folder());
        // restart returns the time so far and starts again, so prepare holds the report's time and
        // window holds the rest.
        prepare += static_cast<double>(clock.restart());
        ReportPreview preview(std::move(report), QStringLiteral("pdf"), nullptr);
        preview.resize(1000, 720);
        preview.show();
        // grab renders the window into a pixmap, which forces it to paint.
        benchmark::DoNotOptimize(preview.grab());
        window += static_cast<double>(clock.elapsed());
        pages = preview.pageView()->pageCount();
    }
    // Sums divided by the iteration count give the average per run.
    const double runs = static_cast<double>(state.iterations());
    state.counters["prepare_ms"] = prepare / runs;
    state.counters["window_ms"] = window / runs;
    state.counters["pages"] = pages;
}
} // namespace

BENCHMARK(BM_NameList3000EmployeesToPreview)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char **argv)
{
    // Uses the offscreen platform unless one is set, so the benchmark runs without a display.
    // QApplication must exist before any widget is made.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
