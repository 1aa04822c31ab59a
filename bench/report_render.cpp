// The printed named list of the generated 20,000-employee list (60,000 work periods) and the
// printed Перечень of its 2,000 positions, from the stored list to a PDF file: preparation and
// template, layout, and painting, each timed in CPU time (which other programs running at the same
// time hardly change), with the process's peak memory. The named list is also saved as RTF, ODT,
// HTML and XLSX, to hold each against the PDF. The peak memory is the process's: run one benchmark
// per process (--benchmark_filter) to read a format's own.
#include "SampleList.h"

#include "ReportExport.h"
#include "ReportLayout.h"
#include "ReportPainter.h"

#include "app/IProgress.h"
#include "app/ProgramDir.h"
#include "app/ProgramSettings.h"
#include "app/TLogger.h"
#include "db/ListStore.h"
#include "db/TListDBModule.h"
#include "report/StoredListReports.h"

#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <QFileInfo>
#include <ctime>
#include <sys/resource.h>

namespace {
struct StoredBigList
{
    QTemporaryDir folder;
    std::unique_ptr<TListDBModule> module;
    int listId = -1;

    StoredBigList()
    {
        ProgramDir::installMissingDataFiles(folder.path() + QLatin1Char('/'));
        module = std::make_unique<TListDBModule>(folder.path() + QLatin1Char('/'), TLogger::instance());
        TTheList list = SampleList::generate();
        NullProgress progress;
        ListStore(module->connection()).saveListToDB(list, QString(), progress);
        listId = list.list_id;
    }
};

double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// CPU time in milliseconds since the start or the last lap.
class CpuStopwatch
{
public:
    double lap()
    {
        const double now = cpuMilliseconds();
        const double elapsed = now - m_start;
        m_start = now;
        return elapsed;
    }

private:
    double m_start = cpuMilliseconds();
};

StoredBigList &bigList()
{
    static StoredBigList stored;
    return stored;
}

void countPeakMemory(benchmark::State &state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void renderToPdf(benchmark::State &state, const QString &reportName)
{
    StoredBigList &stored = bigList();
    const QString fileName = stored.folder.filePath(reportName + QStringLiteral(".pdf"));
    double prepare = 0, layout = 0, paint = 0;
    int pages = 0;
    for (auto _ : state) {
        CpuStopwatch stopwatch;
        NullProgress progress;
        const RenderedReport report =
            StoredListReports::make(reportName, stored.module->connection(), stored.listId, progress, stored.module->folder());
        prepare += stopwatch.lap();
        const QPageLayout pageLayout = ReportLayout::defaultPageLayout(report.document);
        const ReportPages laidOut = ReportLayout::layout(report.document, pageLayout);
        layout += stopwatch.lap();
        QPdfWriter writer(fileName);
        writer.setResolution(static_cast<int>(ReportPages::unitsPerInch));
        writer.setPageLayout(pageLayout);
        ReportPainter::print(laidOut, writer);
        paint += stopwatch.lap();
        pages = static_cast<int>(laidOut.pages.size());
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["prepare_ms"] = prepare / runs;
    state.counters["layout_ms"] = layout / runs;
    state.counters["pdf_ms"] = paint / runs;
    state.counters["total_ms"] = (prepare + layout + paint) / runs;
    state.counters["pages"] = pages;
    countPeakMemory(state);
}

// The named list saved in one of the other formats, through the same export as the program's.
void saveNameListAs(benchmark::State &state, const QString &format)
{
    StoredBigList &stored = bigList();
    const QString fileName = stored.folder.filePath(QStringLiteral("nameList.") + format);
    double prepare = 0, save = 0;
    for (auto _ : state) {
        CpuStopwatch stopwatch;
        NullProgress progress;
        const RenderedReport report = StoredListReports::make(QStringLiteral("nameList"), stored.module->connection(),
                                                              stored.listId, progress, stored.module->folder());
        prepare += stopwatch.lap();
        ReportExport::save(report, format, fileName);
        save += stopwatch.lap();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["prepare_ms"] = prepare / runs;
    state.counters["save_ms"] = save / runs;
    state.counters["total_ms"] = (prepare + save) / runs;
    state.counters["file_MB"] = static_cast<double>(QFileInfo(fileName).size()) / (1024.0 * 1024.0);
    countPeakMemory(state);
}

void BM_NameList20000EmployeesToPdf(benchmark::State &state)
{
    renderToPdf(state, QStringLiteral("nameList"));
}

void BM_List2000PositionsToPdf(benchmark::State &state)
{
    renderToPdf(state, QStringLiteral("list"));
}

void BM_NameList20000EmployeesToRtf(benchmark::State &state)
{
    saveNameListAs(state, QStringLiteral("rtf"));
}

void BM_NameList20000EmployeesToOdt(benchmark::State &state)
{
    saveNameListAs(state, QStringLiteral("odt"));
}

void BM_NameList20000EmployeesToHtml(benchmark::State &state)
{
    saveNameListAs(state, QStringLiteral("html"));
}

void BM_NameList20000EmployeesToXlsx(benchmark::State &state)
{
    saveNameListAs(state, QStringLiteral("xlsx"));
}
}

BENCHMARK(BM_List2000PositionsToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NameList20000EmployeesToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_NameList20000EmployeesToRtf)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_NameList20000EmployeesToOdt)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_NameList20000EmployeesToHtml)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_NameList20000EmployeesToXlsx)->Unit(benchmark::kMillisecond)->Iterations(2);

// Fonts are measured and painted through Qt Gui, on the offscreen platform when there is no display.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
