// Перечень file export and import of the generated 20,000-employee list, each beside its floors:
// export against loading the list from the database plus writing the same bytes; import (schema
// check included) against parsing the file without validation plus storing the list. The import's
// peak memory and time are measured in a child process of this program that only imports the file,
// so that the generated list and the export of this process do not count; the files spread their
// employees over many subdivisions or hold them all in one, since the import must not depend on
// how the rows are grouped.
#include "SampleList.h"

#include "app/IProgress.h"
#include "app/ProgramDir.h"
#include "app/TLogger.h"
#include "db/ListDeletion.h"
#include "db/ListLoader.h"
#include "db/ListQueries.h"
#include "db/ListStore.h"
#include "db/TListDBModule.h"
#include "exchange/PerechXmlImport.h"
#include "exchange/TListSaver.h"
#include "xml/XmlFileReader.h"
#include "reference/ReferenceDataLoader.h"
#include "model/TReferenceData.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstring>
#include <cstdio>
#include <map>
#include <memory>

namespace {
// The generated list of the given size whose file passes the schema check like a real one.
TTheList validList(int subdivisions = SampleList::Generated().subdivisions,
                   int employeesPerSubdivision = SampleList::Generated().employeesPerSubdivision)
{
    return SampleList::generate({.subdivisions = subdivisions,
                                 .employeesPerSubdivision = employeesPerSubdivision,
                                 .values = SampleList::Values::SchemaValid});
}

// A program folder with the shipped data files, a database holding the list, and its exported file.
struct Exchange
{
    QTemporaryDir folder;
    std::unique_ptr<TListDBModule> module;
    NullProgress progress;
    TReferenceData reference;
    int listId = -1;
    QString num, year;
    int period = 0;
    QString outDir;
    QString fileName;
    QByteArray bytes;

    Exchange(int subdivisions, int employeesPerSubdivision)
    {
        ProgramDir::installMissingDataFiles(home());
        reference = ReferenceDataLoader::loadComplete(home());
        module = std::make_unique<TListDBModule>(home(), TLogger::instance());
        TTheList list = validList(subdivisions, employeesPerSubdivision);
        ListStore(db()).saveListToDB(list, QString(), progress);
        listId = list.list_id;
        num = list.num;
        year = list.year;
        period = list.period;
        outDir = home() + QStringLiteral("out");
        QDir().mkpath(outDir);
        fileName = outDir + QLatin1Char('/') + TListSaver(reference, progress, home()).save(db(), outDir, listId, true);
        QFile file(fileName);
        file.open(QIODevice::ReadOnly);
        bytes = file.readAll();
    }
    SqliteConnection &db() { return module->connection(); }
    QString home() const { return folder.path() + QLatin1Char('/'); }
    // The stored list goes, so that the file's list is new to the database again.
    void forgetList() { ListDeletion(db()).deleteList(ListQueries(db()).findList(num, year, period)); }
};

// The generated list of 20,000 employees (a 34 MB file), or, for the memory figures, of
// subdivisions × employeesPerSubdivision.
Exchange &exchange(int subdivisions = SampleList::Generated().subdivisions,
                   int employeesPerSubdivision = SampleList::Generated().employeesPerSubdivision)
{
    static std::map<std::pair<int, int>, std::unique_ptr<Exchange>> instances;
    std::unique_ptr<Exchange> &instance = instances[{subdivisions, employeesPerSubdivision}];
    if (!instance)
        instance = std::make_unique<Exchange>(subdivisions, employeesPerSubdivision);
    return *instance;
}

void BM_Export(benchmark::State &state)
{
    Exchange &x = exchange();
    for (auto _ : state)
        benchmark::DoNotOptimize(TListSaver(x.reference, x.progress, x.home()).save(x.db(), x.outDir, x.listId, true));
    state.counters["file_MB"] = static_cast<double>(x.bytes.size()) / (1024.0 * 1024.0);
}

void BM_ExportFloorLoad(benchmark::State &state)
{
    Exchange &x = exchange();
    for (auto _ : state) {
        TTheList list;
        ListLoader(x.db(), EmployeeOrder::ByName).loadOrgFromDB(x.listId, ListLoader::allSubdivisions, list, x.progress);
        benchmark::DoNotOptimize(list.subdiv.data());
    }
}

void BM_ExportFloorWrite(benchmark::State &state)
{
    Exchange &x = exchange();
    for (auto _ : state) {
        QSaveFile file(x.outDir + QStringLiteral("/same-bytes.xml"));
        file.open(QIODevice::WriteOnly);
        file.write(x.bytes);
        benchmark::DoNotOptimize(file.commit());
    }
}

void BM_Import(benchmark::State &state)
{
    Exchange &x = exchange();
    for (auto _ : state) {
        state.PauseTiming();
        x.forgetList();
        state.ResumeTiming();
        PerechXmlImport loader(x.db(), x.progress, ReferenceDataLoader::schemaPath(x.home()));
        if (!loader.check(x.fileName).isEmpty())
            state.SkipWithError("the exported file was refused");
        benchmark::DoNotOptimize(loader.loadList());
    }
}

// The child's part: opens the program folder's database, forgets the peak memory of the start-up
// housekeeping, imports the file unless only the idle floor is asked for, and prints its peak
// resident memory in kilobytes.
const char kChildOption[] = "--import-child";

long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

int runImportChild(const char *folder, const char *fileName)
{
    const QString home = QString::fromLocal8Bit(folder);
    TListDBModule module(home, TLogger::instance());
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1)
        return 2;
    clearRefs.close();
    if (std::strlen(fileName) > 0) {
        NullProgress progress;
        PerechXmlImport loader(module.connection(), progress, ReferenceDataLoader::schemaPath(home));
        if (!loader.check(QString::fromLocal8Bit(fileName)).isEmpty() || loader.loadList() <= 0)
            return 1;
    }
    std::printf("%ld\n", peakKilobytes());
    return 0;
}

// The peak resident memory of a child run in megabytes; negative when the child failed.
double childPeakMegabytes(const QString &folder, const QString &fileName)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildOption), folder, fileName});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return -1;
    bool ok = false;
    const double kilobytes = child.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? kilobytes / 1024.0 : -1;
}

// Peak memory and time of a process while it imports the file, beside one that only opens the
// database; the difference is what the import needs. The arguments are the number of
// subdivisions of the generated list and of employees in each.
void BM_ImportPeakMemory(benchmark::State &state)
{
    Exchange &x = exchange(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    double peak = 0;
    double idle = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        x.forgetList();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        peak = childPeakMegabytes(x.home(), x.fileName);
        seconds = static_cast<double>(timer.elapsed()) / 1000.0;
        idle = childPeakMegabytes(x.home(), QString());
        if (peak < 0 || idle < 0)
            state.SkipWithError("the import child failed");
    }
    const double file = static_cast<double>(x.bytes.size()) / (1024.0 * 1024.0);
    state.counters["file_MB"] = file;
    state.counters["peak_MB"] = peak;
    state.counters["idle_peak_MB"] = idle;
    state.counters["import_MB_per_file_MB"] = (peak - idle) / file;
    state.counters["import_s"] = seconds;
}

void BM_ImportFloorParse(benchmark::State &state)
{
    Exchange &x = exchange();
    for (auto _ : state) {
        XmlFileReader reader;
        benchmark::DoNotOptimize(reader.read(x.fileName));
    }
}

void BM_ImportFloorStore(benchmark::State &state)
{
    Exchange &x = exchange();
    const TTheList list = validList();
    for (auto _ : state) {
        state.PauseTiming();
        x.forgetList();
        TTheList copy = list;
        state.ResumeTiming();
        ListStore(x.db()).saveListToDB(copy, QString(), x.progress);
    }
}
}

BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExportFloorLoad)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExportFloorWrite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->Iterations(3);
// The same 20,000 and 120,000 employees (34 and 205 MB) over 200 subdivisions and in one.
BENCHMARK(BM_ImportPeakMemory)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Args({200, 100})
    ->Args({1, 20000})
    ->Args({200, 600})
    ->Args({1, 120000});
BENCHMARK(BM_ImportFloorParse)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportFloorStore)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], kChildOption) == 0)
        return runImportChild(argv[2], argv[3]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
