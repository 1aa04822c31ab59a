// Whole-list store and load of the generated large list against their floors: the same rows
// inserted with bare prepared statements in one transaction, and read back with bare selects.
#include "SampleList.h"

#include "app/IProgress.h"
#include "app/TLogger.h"
#include "db/ListLoader.h"
#include "db/ListStore.h"
#include "db/SqlTransaction.h"
#include "db/TListDBModule.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

namespace {
// A function-local static, generated on the first call only and shared by every benchmark in the
// program.
const TTheList &bigList()
{
    static const TTheList list = SampleList::generate();
    return list;
}

// A database folder of its own for each benchmark; the module is the program's own start-up.
struct Database
{
    QTemporaryDir folder;
    // Declared after folder, so the folder already exists when the module opens it. On destruction
    // the module goes first.
    std::unique_ptr<TListDBModule> module{std::make_unique<TListDBModule>(folder.path() + QLatin1Char('/'), TLogger::instance())};
    SqliteConnection &db() { return module->connection(); }

    void clear()
    {
        // Deletes the child tables before the tables their keys point to, ending with List, so the
        // tables are empty for the next store.
        db().exec(QStringLiteral("delete from PrivilegeBasis; delete from WorkPeriod; delete from Employee; delete from ListPos;"
                                 "delete from Subdiv_ActType; delete from Subdivision; delete from Org_ActType; delete from Official;"
                                 "delete from List"));
    }
    int storeBigList()
    {
        // Works on a copy, because the store takes a modifiable list and the new id is read from
        // it after saving. The copy falls inside the timed part.
        TTheList list = bigList();
        NullProgress progress;
        ListStore(db()).saveListToDB(list, QString(), progress);
        return list.list_id;
    }
};

void insertBasis(SqliteStatement &insert, int key, const BasisSlots &owner)
{
    // Stops at the first empty slot. For example, {"27-2", "28-ПД", ""} gives two rows, and any
    // code after a gap is never written.
    for (const QString &code : owner.basis) {
        if (code.isEmpty())
            break;
        // A prepared statement is reset before each new binding so that it can run again.
        insert.reset();
        insert.bindAll(key, code).exec();
    }
}

// The floor of the store: the same rows and columns, prepared once, bound and inserted in one
// transaction, without the store's bookkeeping.
void bareInsert(SqliteConnection &db, const TTheList &list)
{
    // Every insert below shares this one transaction, which is committed only at the end.
    SqlTransaction transaction(db);
    auto listRow = db.prepare(QStringLiteral("insert into List (crDate, type, regNum, name, address, lstYear, lstPeriod, orgType) "
                                             "values (?,?,?,?,?,?,?,?)"));
    listRow->bindAll(list.date, list.listType, list.num, list.name, list.address, list.year.toInt(), list.period, list.orgType).exec();
    // Each parent's key is read right after its own insert, before any child insert changes the
    // last id. The children then carry that key.
    const int listId = db.lastInsertId();
    auto subdivRow = db.prepare(QStringLiteral("insert into Subdivision (list_id, num, name, discription, manufactureName, "
                                               "sectionName, address) values (?,?,?,?,?,?,?)"));
    auto posRow = db.prepare(QStringLiteral("insert into ListPos (subdiv_id, begDate, endDate, profession, discription, okpdtr, "
                                            "list1_2, utClass, docs, fact, staff) values (?,?,?,?,?,?,?,?,?,?,?)"));
    auto emplRow = db.prepare(QStringLiteral("insert into Employee (subdiv_id, num, fam, nam, ot, pensionDate, address, birthDate) "
                                             "values (?,?,?,?,?,?,?,?)"));
    auto periodRow = db.prepare(QStringLiteral("insert into WorkPeriod (empl_id, begDate, endDate, post, post_staff, list1_2, "
                                               "stagCalcBasis, factMH, factDM, rate, hours) values (?,?,?,?,?,?,?,?,?,?,?)"));
    auto posBasis = db.prepare(QStringLiteral("insert into PrivilegeBasis (position_id, name) values (?,?)"));
    auto periodBasis = db.prepare(QStringLiteral("insert into PrivilegeBasis (period_id, name) values (?,?)"));
    for (const TSubdivision &s : list.subdiv) {
        subdivRow->reset();
        subdivRow->bindAll(listId, s.num, s.name, s.discript, s.manufName, s.sectName, s.address).exec();
        const int subdivId = db.lastInsertId();
        for (const TListPosition &p : s.pos) {
            posRow->reset();
            // Actual and total counts are stored as numbers. For example, "1.5" becomes 1.5, and
            // total goes into the staff column.
            posRow->bindAll(subdivId, p.period.fBeg, p.period.fEnd, p.proff, p.discr, p.okpdtr, p.list12, p.utClass, p.docs,
                            p.fact.toDouble(), p.total.toDouble())
                .exec();
            insertBasis(*posBasis, db.lastInsertId(), p);
        }
        for (const TEmployee &e : s.empl) {
            emplRow->reset();
            emplRow->bindAll(subdivId, e.num, e.fam, e.nam, e.ot, e.pensionDate, e.address, e.birthDate).exec();
            const int emplId = db.lastInsertId();
            for (const TWorkPeriod &w : e.workPeriod) {
                periodRow->reset();
                periodRow->bindAll(emplId, w.period.fBeg, w.period.fEnd, w.post, w.post_staff, w.list12, w.stag, w.factMH.toInt(),
                                   w.factDM.toInt(), w.rate.toDouble(), w.hours.toDouble())
                    .exec();
                insertBasis(*periodBasis, db.lastInsertId(), w);
            }
        }
    }
    transaction.commit();
}

// The floor of the load: every row of every table read column by column as text.
qint64 bareSelect(SqliteConnection &db)
{
    // Adds up the text lengths of every column, so the reads have a result that DoNotOptimize can
    // keep.
    qint64 characters = 0;
    for (const char *table : {"List", "Official", "Org_ActType", "Subdivision", "Subdiv_ActType", "ListPos", "Employee", "WorkPeriod",
                              "PrivilegeBasis"}) {
        auto rows = db.prepare(QStringLiteral("select * from ") + QLatin1String(table));
        const int columns = rows->columnCount();
        while (rows->next()) {
            for (int c = 0; c < columns; ++c)
                characters += rows->text(c).size();
        }
    }
    return characters;
}

void BM_SaveListToDB(benchmark::State &state)
{
    Database database;
    // Generates the list before the loop, so the first timed store does not pay for it.
    bigList();
    for (auto _ : state) {
        // Only the store is timed; emptying the tables is paused out.
        state.PauseTiming();
        database.clear();
        state.ResumeTiming();
        database.storeBigList();
    }
}

void BM_BareInsertFloor(benchmark::State &state)
{
    Database database;
    const TTheList &list = bigList();
    for (auto _ : state) {
        state.PauseTiming();
        database.clear();
        state.ResumeTiming();
        bareInsert(database.db(), list);
    }
}

void BM_LoadOrgFromDB(benchmark::State &state)
{
    Database database;
    // Stored once, outside the loop. Each pass then loads the same list.
    const int listId = database.storeBigList();
    double listBytes = 0;
    for (auto _ : state) {
        // Heap bytes in use before and after the load. Their difference, from the last pass, gives
        // the list's size in memory, plus anything else allocated meanwhile.
        const size_t before = mallinfo2().uordblks;
        TTheList list;
        NullProgress progress;
        ListLoader(database.db(), EmployeeOrder::ByName).loadOrgFromDB(listId, ListLoader::allSubdivisions, list, progress);
        listBytes = static_cast<double>(mallinfo2().uordblks - before);
        benchmark::DoNotOptimize(list.subdiv.data());
        state.PauseTiming();
        list = TTheList(); // freeing is not part of the load
        state.ResumeTiming();
    }
    rusage usage{};
    // ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes. It is the peak of the whole
    // process, generation and storing included.
    getrusage(RUSAGE_SELF, &usage);
    state.counters["list_MB"] = listBytes / (1024.0 * 1024.0);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_BareSelectFloor(benchmark::State &state)
{
    Database database;
    database.storeBigList();
    for (auto _ : state)
        benchmark::DoNotOptimize(bareSelect(database.db()));
}
}

// A fixed number of iterations, since each one stores or loads the whole list.
BENCHMARK(BM_SaveListToDB)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareInsertFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadOrgFromDB)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareSelectFloor)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
