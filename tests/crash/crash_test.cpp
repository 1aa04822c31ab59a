// Crash test of the whole-list operations: each runs in a child process that is killed with SIGKILL
// at a random moment, many times; after each kill the database must pass integrity_check and hold
// every list whole or not at all (the census before the operation or the one after it).
//
// Usage: crash_test [SEED [KILLS_PER_OPERATION]]. The seed is printed, so a failure reproduces.
#include "DatabaseCensus.h"
#include "SampleList.h"

#include "app/AppError.h"
#include "app/IProgress.h"
#include "app/ProgramDir.h"
#include "app/TLogger.h"
#include "db/ListDeletion.h"
#include "db/ListStore.h"
#include "db/TListDBModule.h"
#include "exchange/PerechXmlImport.h"
#include "exchange/TListSaver.h"
#include "model/TReferenceData.h"
#include "ops/ListCarryOver.h"
#include "reference/ReferenceDataLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// An exception thrown from run makes the child print the operation's name and exit with status 1.
struct Operation
{
    const char *name;
    std::function<void(SqliteConnection &)> run;
};

// A generated list whose Перечень file passes the schema check of the import.
TTheList validList(const QString &regNum)
{
    // Twenty subdivisions with five positions and fifty employees each: 100 positions and 1000
    // employees per list.
    TTheList list = SampleList::generate({.subdivisions = 20,
                                          .positionsPerSubdivision = 5,
                                          .employeesPerSubdivision = 50,
                                          .values = SampleList::Values::SchemaValid});
    // Only the registration number differs between this test's lists, and it heads each census
    // line.
    list.num = regNum;
    return list;
}

void store(SqliteConnection &db, TTheList list)
{
    NullProgress progress;
    // The list is taken by value, so saving works on a copy and the caller's list is left as it
    // was.
    ListStore(db).saveListToDB(list, QString(), progress);
}

// Exports a list stored in a scratch folder and returns the file's name; the base database never
// holds it, so importing the file adds it whole.
QString perechFile(const TReferenceData &reference, const QString &programFolder, const QString &scratchFolder,
                   const QString &outFolder)
{
    QDir().mkpath(scratchFolder);
    QDir().mkpath(outFolder);
    // The scratch module has a database of its own, apart from the program folder's.
    TListDBModule scratch(scratchFolder, TLogger::instance());
    TTheList list = validList(QStringLiteral("071-001-000002"));
    NullProgress progress;
    ListStore(scratch.connection()).saveListToDB(list, QString(), progress);
    // save returns the bare file name, so the folder is put in front of it.
    return outFolder + QLatin1Char('/') + TListSaver(reference, progress, programFolder).save(scratch.connection(), outFolder, list.list_id, false);
}

// A copy of the base database alone in a fresh program folder.
void prepareWork(const QString &baseFile, const QString &work)
{
    // Removing the folder first drops whatever a previous run left there, so every run starts from
    // the base file alone.
    QDir(work).removeRecursively();
    QDir().mkpath(work);
    if (!QFile::copy(baseFile, TListDBModule::databaseFileIn(work)))
        throw AppError(QStringLiteral("cannot copy the base database into ") + work);
}

// Starts the program's database module on the folder and runs the operation, in a child process.
pid_t startChild(const Operation &operation, const QString &work)
{
    // fork returns the child's pid to the parent, which returns at once; the child goes on in a
    // copy of this process.
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    // The child leaves only through _exit with this status, never returning into the caller's loop
    // and without running exit handlers or static destructors inherited from the parent.
    int status = 0;
    try {
        // The child opens the work folder's database itself, as the program would on start.
        TListDBModule module(work, TLogger::instance());
        operation.run(module.connection());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s: %s\n", operation.name, e.what());
        status = 1;
    }
    ::_exit(status);
}

bool exitedCleanly(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    // True only for a normal exit with status 0; death by a signal or a thrown error gives false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class CrashRun
{
public:
    CrashRun(QString baseFile, QString work, std::uint64_t seed) : m_baseFile(std::move(baseFile)), m_work(std::move(work)), m_random(seed)
    {
        // Taken once from the base file, which every work copy starts from, so it is the before
        // state for all operations.
        m_before = DatabaseCensus::of(m_baseFile);
    }

    // Returns the number of kills after which the database was not sound.
    int killRepeatedly(const Operation &operation, int kills)
    {
        // The first run is not killed: it must succeed and must change the census, or a kill's
        // outcome could not be told apart.
        prepareWork(m_baseFile, m_work);
        QElapsedTimer timer;
        timer.start();
        if (!exitedCleanly(startChild(operation, m_work))) {
            std::printf("%s: the operation fails without a kill\n", operation.name);
            return 1;
        }
        // nsecsElapsed counts nanoseconds, so duration is in microseconds, the unit usleep takes.
        const qint64 duration = timer.nsecsElapsed() / 1000;
        const DatabaseCensus after = DatabaseCensus::of(TListDBModule::databaseFileIn(m_work));
        if (after == m_before) {
            std::printf("%s: the operation changes nothing\n", operation.name);
            return 1;
        }
        // Delays range over the clean run's time plus a tenth, for example 0 to 5500 us for a 5000
        // us run, so some kills come after the operation has already finished.
        std::uniform_int_distribution<qint64> delay(0, duration + duration / 10);
        int failures = 0, untouched = 0, done = 0;
        for (int kill = 1; kill <= kills; ++kill) {
            prepareWork(m_baseFile, m_work);
            // Drawn from the seeded generator before each fork, so a given seed gives the same
            // sequence of delays.
            const qint64 micros = delay(m_random);
            const pid_t child = startChild(operation, m_work);
            ::usleep(static_cast<useconds_t>(micros));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            // The killed child has been reaped above, so no process of this run still has the file
            // open when it is read.
            const DatabaseCensus census = DatabaseCensus::of(TListDBModule::databaseFileIn(m_work));
            // A sound file equal to the before state counts as killed before the commit, and one
            // equal to the clean run's result as killed after it; anything else, including a
            // failed integrity check, is a failure.
            if (census.integrity() == QStringLiteral("ok") && census == m_before) {
                ++untouched;
            } else if (census.integrity() == QStringLiteral("ok") && census == after) {
                ++done;
            } else {
                ++failures;
                report(operation, kill, micros, census, after);
            }
        }
        std::printf("%s: %d kills within %lld us: %d before the commit, %d after, %d inconsistent\n", operation.name, kills,
                    static_cast<long long>(duration), untouched, done, failures);
        // Only the inconsistent outcomes count toward the result.
        return failures;
    }

private:
    // Prints the census found and both acceptable ones, one indented line per list or table.
    void report(const Operation &operation, int kill, qint64 micros, const DatabaseCensus &census, const DatabaseCensus &after) const
    {
        std::printf("FAILED %s, kill %d after %lld us: integrity %s\n  found:\n    %s\n  expected either:\n    %s\n  or:\n    %s\n",
                    operation.name, kill, static_cast<long long>(micros), qPrintable(census.integrity()),
                    qPrintable(census.lines().join(QStringLiteral("\n    "))), qPrintable(m_before.lines().join(QStringLiteral("\n    "))),
                    qPrintable(after.lines().join(QStringLiteral("\n    "))));
    }

    QString m_baseFile;
    QString m_work;
    std::mt19937_64 m_random;
    DatabaseCensus m_before;
};
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // A seed given on the command line replays an earlier run; otherwise random_device supplies
    // one.
    const std::uint64_t seed = argc > 1 ? std::stoull(argv[1]) : std::random_device()();
    // atoi gives 0 for text that is not a number, and then only the clean run takes place.
    const int kills = argc > 2 ? std::atoi(argv[2]) : 20;
    std::printf("crash_test: seed %llu (repeat with: crash_test %llu %d)\n", static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(seed), kills);
    std::fflush(stdout);

    QTemporaryDir root;
    const QString program = root.path() + QStringLiteral("/program/");
    QDir().mkpath(program);
    // Reference data and the schema path are both loaded from this program folder.
    ProgramDir::installMissingDataFiles(program);
    const TReferenceData reference = ReferenceDataLoader::loadComplete(program);

    int listId = -1;
    {
        TListDBModule base(program, TLogger::instance());
        store(base.connection(), validList(QStringLiteral("071-001-000001")));
        // The base database holds just this one list, so the query returns its id.
        listId = base.connection().scalarInt(QStringLiteral("select list_id from List"));
    }
    // The exported list lives only in the scratch database, so its import adds a list the base
    // lacks.
    const QString file = perechFile(reference, program, root.path() + QStringLiteral("/scratch/"), root.path() + QStringLiteral("/xml"));
    // Captured by reference in the carry-over lambda; reference lives until main ends, past every
    // run.
    const TDopTariffLgotGroup &tariffRules = reference.dopTariffRules;

    const Operation operations[] = {
        {"import of a Перечень file",
         [file, schema = ReferenceDataLoader::schemaPath(program)](SqliteConnection &db) {
             NullProgress progress;
             PerechXmlImport import(db, progress, schema);
             // A refusal from check becomes an exception, so the child exits with status 1 and
             // nothing is loaded.
             const QStringList refusal = import.check(file);
             if (!refusal.isEmpty())
                 throw AppError(refusal.join(QLatin1Char('\n')));
             import.loadList();
         }},
        {"whole-list store", [list = validList(QStringLiteral("071-001-000003"))](SqliteConnection &db) { store(db, list); }},
        {"list deletion", [listId](SqliteConnection &db) { ListDeletion(db).deleteList(listId); }},
        {"carry-over into a new period",
         [listId, &tariffRules](SqliteConnection &db) {
             NullProgress progress;
             ListCarryOver(db, tariffRules, EmployeeOrder::ByName).copyListToNewPeriod(listId, {QStringLiteral("2024"), 12, false}, false, false, progress);
         }},
    };
    // Built after the base module has closed; its census of the base file is the before state for
    // every operation.
    CrashRun run(TListDBModule::databaseFileIn(program), root.path() + QStringLiteral("/work/"), seed);
    int failures = 0;
    for (const Operation &operation : operations) {
        // Failures of all operations add up, and any failure makes the program exit with 1.
        failures += run.killRepeatedly(operation, kills);
        std::fflush(stdout);
    }
    std::printf("crash_test: %s (seed %llu)\n", failures == 0 ? "passed" : "FAILED", static_cast<unsigned long long>(seed));
    return failures == 0 ? 0 : 1;
}
