// The two searches of the "Поиск" menu over a database of 20 generated lists of 20,000 employees
// each (60,000 work periods and 120,000 basis codes per list): the employee search by a surname
// pattern, by an insurance number prefix and with no condition (every employee of a list), and the
// employees reaching pension within a year. Each searches the 11th list, so the other 19 lists'
// rows are in the tables the queries have to pass by.
#include "SampleList.h"

#include "app/IProgress.h"
#include "app/TLogger.h"
#include "db/ListStore.h"
#include "db/TListDBModule.h"
#include "search/EmployeeFinder.h"
#include "search/ReachingPensionFinder.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int kLists = 20;
constexpr int kSearchedList = 10;

struct Database
{
    QTemporaryDir folder;
    std::unique_ptr<TListDBModule> module{std::make_unique<TListDBModule>(folder.path() + QLatin1Char('/'), TLogger::instance())};
    std::vector<int> listIds;

    Database()
    {
        const TTheList generated = SampleList::generate();
        NullProgress progress;
        for (int i = 0; i < kLists; ++i) {
            TTheList list = generated;
            list.year = QString::number(2004 + i);
            ListStore(db()).saveListToDB(list, QString(), progress);
            listIds.push_back(list.list_id);
        }
    }
    SqliteConnection &db() { return module->connection(); }
    int searchedList() const { return listIds[kSearchedList]; }
};

Database &database()
{
    static Database db;
    return db;
}

void runEmployeeSearch(benchmark::State &state, const EmployeeSearchConditions &conditions)
{
    Database &db = database();
    EmployeeFinder finder(db.db());
    size_t rows = 0;
    for (auto _ : state) {
        rows = finder.find(db.searchedList(), conditions).size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// "Петров1*": the surnames Петров<n> whose number begins with 1, about 2,200 of the list's 20,000.
void BM_FindBySurnamePattern(benchmark::State &state)
{
    EmployeeSearchConditions conditions;
    conditions.fam = QStringLiteral("петров1*");
    runEmployeeSearch(state, conditions);
}

// One whole surname: a single employee.
void BM_FindByWholeSurname(benchmark::State &state)
{
    EmployeeSearchConditions conditions;
    conditions.fam = QStringLiteral("Ёлкин10001");
    runEmployeeSearch(state, conditions);
}

void BM_FindBySnilsPrefix(benchmark::State &state)
{
    EmployeeSearchConditions conditions;
    conditions.snils = QStringLiteral("000-012-*");
    runEmployeeSearch(state, conditions);
}

// No condition: every employee of the list, each with the basis codes of the row's work period.
void BM_FindEveryone(benchmark::State &state)
{
    runEmployeeSearch(state, {});
}

void runPensionSearch(benchmark::State &state, const QDate &from, const QDate &to)
{
    Database &db = database();
    ReachingPensionFinder finder(db.db());
    size_t rows = 0;
    for (auto _ : state) {
        rows = finder.find(db.searchedList(), from, to).size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// Every generated employee reaches pension on 01.01.2035.
void BM_ToPensionEveryone(benchmark::State &state)
{
    runPensionSearch(state, QDate(2035, 1, 1), QDate(2035, 12, 31));
}

void BM_ToPensionNobody(benchmark::State &state)
{
    runPensionSearch(state, QDate(2024, 1, 1), QDate(2024, 12, 31));
}
}

BENCHMARK(BM_FindBySurnamePattern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindByWholeSurname)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindBySnilsPrefix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindEveryone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToPensionEveryone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToPensionNobody)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
