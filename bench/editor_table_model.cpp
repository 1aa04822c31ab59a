// Speed of the editor's table models over a subdivision of 500 positions and 5,000 employees with
// three work periods each (15,000 named-list rows): making both models, answering what a view asks
// for one screen (40 rows, every column, text, check box and colour) at the top and far down, and
// one edit through the model with the report of what it changed, and a row added and deleted near
// the top. Targets: a screen well under a millisecond wherever it is, an edit round trip under
// 10 ms, a row round trip under 50 ms.
#include "SampleList.h"
#include "app/IProgress.h"
#include "db/SqliteConnection.h"
#include "editor/TableColumns.h"
#include "session/RowClipboard.h"
#include "session/TSubdivisionSession.h"
#include "workspace/EditorTableModel.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

TReferenceData reference()
{
    TReferenceData r;
    r.listTypes = {QStringLiteral("ИСХОДНЫЙ"), QStringLiteral("КОРРЕКТИРУЮЩИЙ")};
    r.allUtClasses = {QStringLiteral("В3.1"), QStringLiteral("В3.2"), QStringLiteral("В3.3"), QStringLiteral("В3.4"),
                      QStringLiteral("О4")};
    r.basisCodes = {QStringLiteral("27-1"), QStringLiteral("27-2"), QStringLiteral("28-ПД")};
    r.dopTariffs = {QStringLiteral("ДТ")};
    r.dopTariffRules.fValues = r.dopTariffs;
    return r;
}

// One opened subdivision, made once for all benchmarks.
struct OpenedSubdivision
{
    OpenedSubdivision()
    {
        list = SampleList::generate({.subdivisions = 1, .positionsPerSubdivision = 500, .employeesPerSubdivision = 5000});
        list.listType = QStringLiteral("ИСХОДНЫЙ");
        session = std::make_unique<TSubdivisionSession>(connection, buffer, ref);
        session->prepareSubdivToOpen(list, -1, -1, -1, TSubdivisionSession::Switches{true, false});
        session->loadSubOnFormFromDB(list);
    }

    SqliteConnection connection{QStringLiteral(":memory:")};
    TReferenceData ref = reference();
    RowClipboard buffer;
    TTheList list;
    std::unique_ptr<TSubdivisionSession> session;
};

OpenedSubdivision &opened()
{
    static OpenedSubdivision subdivision;
    return subdivision;
}

// What a view asks of every cell it paints.
void askScreen(const EditorTableModel &model, int firstRow, int rows)
{
    for (int row = firstRow; row < firstRow + rows; ++row)
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            benchmark::DoNotOptimize(model.data(index, Qt::DisplayRole));
            benchmark::DoNotOptimize(model.data(index, Qt::CheckStateRole));
            benchmark::DoNotOptimize(model.data(index, Qt::ForegroundRole));
            benchmark::DoNotOptimize(model.flags(index));
        }
}

void BM_MakeBothModels(benchmark::State &state)
{
    OpenedSubdivision &s = opened();
    for (auto _ : state) {
        EditorTableModel positions(*s.session, s.session->positions());
        EditorTableModel names(*s.session, s.session->nameList());
        EditorTableModel::pair(positions, names);
        benchmark::DoNotOptimize(names.rowCount());
    }
}

void BM_ScreenAtTheTop(benchmark::State &state)
{
    OpenedSubdivision &s = opened();
    EditorTableModel names(*s.session, s.session->nameList());
    for (auto _ : state)
        askScreen(names, 0, 40);
}

void BM_ScreenFarDown(benchmark::State &state)
{
    OpenedSubdivision &s = opened();
    EditorTableModel names(*s.session, s.session->nameList());
    for (auto _ : state)
        askScreen(names, names.rowCount() - 41, 40);
}

void BM_OneCellFarDown(benchmark::State &state)
{
    OpenedSubdivision &s = opened();
    EditorTableModel names(*s.session, s.session->nameList());
    const QModelIndex index = names.index(names.rowCount() - 2, NameCol::Surname);
    for (auto _ : state)
        benchmark::DoNotOptimize(names.data(index));
}

void BM_EditRoundTrip(benchmark::State &state)
{
    OpenedSubdivision &s = opened();
    EditorTableModel positions(*s.session, s.session->positions());
    EditorTableModel names(*s.session, s.session->nameList());
    EditorTableModel::pair(positions, names);
    int changes = 0;
    QObject::connect(&names, &QAbstractItemModel::dataChanged, [&changes] { ++changes; });
    // An employee's first row far down: the surname is copied into its two period rows.
    const QModelIndex surname = names.index(names.rowCount() - 4, NameCol::Surname);
    int round = 0;
    for (auto _ : state)
        names.setData(surname, QStringLiteral("Фамилия%1").arg(++round % 2));
    if (changes == 0)
        state.SkipWithError("the edit reported no change");
}

// A period added below the first employee and deleted again: two row changes near the top, with
// every row below renumbered and moved.
void BM_AddAndDeleteARowRoundTrip(benchmark::State &state)
{
    OpenedSubdivision &s = opened();
    EditorTableModel positions(*s.session, s.session->positions());
    EditorTableModel names(*s.session, s.session->nameList());
    EditorTableModel::pair(positions, names);
    int rowChanges = 0;
    QObject::connect(&names, &QAbstractItemModel::rowsInserted, [&rowChanges] { ++rowChanges; });
    QObject::connect(&names, &QAbstractItemModel::rowsRemoved, [&rowChanges] { ++rowChanges; });
    const int rowsBefore = names.rowCount();
    for (auto _ : state) {
        const int added = names.addPeriod(0);
        names.deleteRows(added);
    }
    if (rowChanges == 0 || names.rowCount() != rowsBefore)
        state.SkipWithError("the rows were not reported");
}

} // namespace

BENCHMARK(BM_MakeBothModels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScreenAtTheTop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScreenFarDown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneCellFarDown)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_EditRoundTrip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddAndDeleteARowRoundTrip)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
