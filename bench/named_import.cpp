// The named-list import of a 2017 individual-records file of 20,000 people with three service
// periods each, against its floors: the same file walked by a bare libxml2 reader, and the rows it
// gives inserted with bare prepared statements in one transaction. Besides, the reading of a text
// file of 200,000 lines, whose memory must not grow with the file.
#include "app/IProgress.h"
#include "app/TLogger.h"
#include "db/SqlTransaction.h"
#include "db/TListDBModule.h"
#include "named/NameListImport.h"
#include "named/NameListStore.h"
#include "named/NewPdReader.h"
#include "named/TextListReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <libxml/xmlreader.h>
#include <sys/resource.h>

namespace {
// The generated file holds 20,000 person blocks with three service periods each, so 60,000 periods
// in all.
constexpr int kPeople = 20000;
constexpr int kPeriodsEach = 3;

// Pads the number to nine digits and groups them three by three with " 00" appended, so each
// person gets a distinct number: person 1234 gives "000001234", then "000-001-234 00".
QString snils(int person)
{
    const QString digits = QStringLiteral("%1").arg(person, 9, 10, QLatin1Char('0'));
    return digits.left(3) + QLatin1Char('-') + digits.mid(3, 3) + QLatin1Char('-') + digits.mid(6, 3) + QStringLiteral(" 00");
}

// The four strings fill %1 to %4 in one call. The two later arg calls then take the lowest markers
// left, %5 and %6, so months land in ВсеМесяцы and days in ВсеДни. The ИС basis is always СЕЗОН,
// and each element ends with a newline.
QByteArray privileged(const char *code, const char *position, const char *service, const char *rate, int months, int days)
{
    return QStringLiteral("<ИС5:ЛьготныйСтаж><ИС5:ОУТ><ИС5:Код>%1</ИС5:Код><ИС5:ПозицияСписка>%2</ИС5:ПозицияСписка></ИС5:ОУТ>"
                          "<ИС5:ВЛ><ИС5:Основание>%3</ИС5:Основание><ИС5:ДоляСтавки>%4</ИС5:ДоляСтавки></ИС5:ВЛ>"
                          "<ИС5:ИС><ИС5:Основание>СЕЗОН</ИС5:Основание><ВС2:ВыработкаКалендарная><ВС2:ВсеМесяцы>%5"
                          "</ВС2:ВсеМесяцы><ВС2:ВсеДни>%6</ВС2:ВсеДни></ВС2:ВыработкаКалендарная></ИС5:ИС>"
                          "</ИС5:ЛьготныйСтаж>\n")
        .arg(QString::fromUtf8(code), QString::fromUtf8(position), QString::fromUtf8(service), QString::fromUtf8(rate))
        .arg(months)
        .arg(days)
        .toUtf8();
}

// Each period has a privileged-service element; the first period has a second one, merged into its row.
const QString &bigFile()
{
    // The directory and name are static, so the file is written once per process, shared by every
    // benchmark here, and removed when the program exits.
    static QTemporaryDir folder;
    static const QString name = folder.path() + QStringLiteral("/КЦВ_СЗВ-СТАЖ_bench.xml");
    // Later calls, including the ones from addPeakMemory, return the existing file without
    // rewriting it.
    if (QFile::exists(name))
        return name;
    QFile file(name);
    file.open(QIODevice::WriteOnly);
    // The root declares the default namespace and the four prefixes that the person and period
    // elements use.
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ЭДКЦВ xmlns=\"urn:bench:szv\" xmlns:УТ2=\"urn:bench:ut\" "
               "xmlns:ИС5=\"urn:bench:is\" xmlns:ВС2=\"urn:bench:vs\" xmlns:АФ5=\"urn:bench:af\">\n<СЗВ-СТАЖ>\n");
    // Each person is built in memory as one block and written with a single write call.
    for (int person = 0; person < kPeople; ++person) {
        QByteArray block = QStringLiteral("<ЗЛ><СНИЛС>%1</СНИЛС><ФИО><УТ2:Фамилия>Фамилия%2</УТ2:Фамилия><УТ2:Имя>Имя"
                                          "</УТ2:Имя><УТ2:Отчество>Отчество</УТ2:Отчество></ФИО>\n")
                               .arg(snils(person))
                               .arg(person)
                               .toUtf8();
        for (int period = 0; period < kPeriodsEach; ++period) {
            // Periods 0, 1 and 2 start in months 01, 05 and 09 and end on the 28th of months 03,
            // 07 and 11, so the three periods of a person never overlap.
            const int month = period * 4 + 1;
            block += QStringLiteral("<СтажевыйПериод><ИС5:Период><УТ2:С>2023-%1-01</УТ2:С><УТ2:По>2023-%2-28</УТ2:По></ИС5:Период>\n")
                         .arg(month, 2, 10, QLatin1Char('0'))
                         .arg(month + 2, 2, 10, QLatin1Char('0'))
                         .toUtf8();
            // Every period gets this element: rate 0.5, 2 months and 10 days.
            block += privileged("27-1", "1010100а-1753а", "27-ГД", "0.5", 2, 10);
            if (period == 0)
                block += privileged("27-1", "1010100а-1753а", "27-ГД", "0.25", 1, 5);
            block += "</СтажевыйПериод>\n";
        }
        block += "</ЗЛ>\n";
        file.write(block);
    }
    // The section is closed, and an ОДВ-1 part with Тип 0 follows it before the root ends.
    file.write("</СЗВ-СТАЖ>\n<ОДВ-1><Тип>0</Тип></ОДВ-1>\n</ЭДКЦВ>\n");
    return name;
}

// ru_maxrss is in kilobytes on Linux, so dividing by 1024 gives megabytes. It is the whole
// process's peak so far, so it includes what earlier benchmarks in this process used.
void addPeakMemory(benchmark::State &state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["file_MB"] = static_cast<double>(QFile(bigFile()).size()) / (1024.0 * 1024.0);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Each run loads the whole file, then rows hands the rows over one by one to be moved into grid.
// The reported row count is that of the last run.
void BM_Read2017File(benchmark::State &state)
{
    const QString &file = bigFile();
    size_t rows = 0;
    for (auto _ : state) {
        const NewPdReader::Result result = NewPdReader::LoadFromNewPD(file);
        std::vector<TEmplData> grid;
        NewPdReader::rows(result.records, [&](TEmplData &&row) { grid.push_back(std::move(row)); });
        rows = grid.size();
        benchmark::DoNotOptimize(grid.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
    addPeakMemory(state);
}

// The floor: libxml2's reader walking every node of the same file, with the same options.
void BM_BareLibxml2Read(benchmark::State &state)
{
    // The path is converted to the local 8-bit encoding that libxml2's C API takes, outside the
    // timed loop.
    const QByteArray file = QFile::encodeName(bigFile());
    for (auto _ : state) {
        xmlTextReaderPtr reader = xmlReaderForFile(file.constData(), nullptr, XML_PARSE_NONET | XML_PARSE_COMPACT);
        int nodes = 0;
        // xmlTextReaderRead returns 1 for each node read, 0 at the end and -1 on error, so the
        // loop stops on either of the last two.
        while (xmlTextReaderRead(reader) == 1)
            ++nodes;
        xmlFreeTextReader(reader);
        benchmark::DoNotOptimize(nodes);
    }
}

// The rows of the file assigned to one subdivision of a stored list.
struct Database
{
    // The folder is declared before the module, so it exists when the module opens its database
    // there and is removed only after the module is destroyed.
    QTemporaryDir folder;
    std::unique_ptr<TListDBModule> module{std::make_unique<TListDBModule>(folder.path() + QLatin1Char('/'), TLogger::instance())};
    // Holds one subdivision filled with the file's rows, the input that both store benchmarks
    // write.
    std::vector<TNameListOnSubdiv> subdivs;

    SqliteConnection &db() { return module->connection(); }

    // Runs once per benchmark, outside timing: it seeds a fresh database and reads the whole 2017
    // file.
    Database()
    {
        // The position's list code and the basis '27-1' are the values the generated file uses for
        // every period.
        db().exec(QStringLiteral("insert into List (regNum, name, lstYear, lstPeriod) values ('000-000-000001', 'ООО Тест', 2023, 12);"
                                 "insert into Subdivision (list_id, num, name) values (1, '1', 'Цех');"
                                 "insert into ListPos (subdiv_id, profession, list1_2) values (1, 'Сварщик', '1010100а-1753а');"
                                 "insert into PrivilegeBasis (position_id, name) values (1, '27-1');"));
        NameListImport import(db());
        import.reset(1);
        const NewPdReader::Result result = NewPdReader::LoadFromNewPD(bigFile());
        TNameListOnSubdiv subdiv = import.subdivs().front();
        // Each row is rebuilt from its cells before it is added to the subdivision copy.
        NewPdReader::rows(result.records, [&](TEmplData &&row) { subdiv.AddEmployee(TEmplData::From(row.cells())); });
        subdivs.push_back(std::move(subdiv));
    }

    // Only the bases that have a period_id go, so the seeded position's basis stays. The list,
    // subdivision and position rows are kept too, so every iteration stores into the same starting
    // state.
    void clear() { db().exec(QStringLiteral("delete from PrivilegeBasis where period_id is not null; delete from WorkPeriod; delete from Employee")); }
};

void BM_StoreRows(benchmark::State &state)
{
    Database database;
    for (auto _ : state) {
        NullProgress progress;
        NameListStore(database.db()).store(database.subdivs, QStringLiteral("2023"), [](const QString &) {}, progress);
        // Clearing is untimed, so only the store counts.
        state.PauseTiming();
        database.clear();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(database.subdivs.front().EmplDatas.size());
}

// The floor: an employee per person, a work period and its two bases per row, prepared once and
// inserted in one transaction, without lookups.
void BM_BareInsertRows(benchmark::State &state)
{
    Database database;
    SqliteConnection &db = database.db();
    for (auto _ : state) {
        {
            SqlTransaction transaction(db);
            // Statements are prepared once per iteration and reused with reset and bind for every
            // row.
            auto employee = db.prepare(QStringLiteral("insert into Employee (subdiv_id, num, fam, nam, ot, pensionDate, address, "
                                                      "birthDate, fired) values (?,?,?,?,?,?,?,?,?)"));
            auto period = db.prepare(QStringLiteral("insert into WorkPeriod (begDate, endDate, empl_id, post, post_staff, list1_2, "
                                                    "rate, factMH, factDM, stagCalcBasis, comment, hours, utClass, dopTariff, "
                                                    "terr_cond) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
            auto basis = db.prepare(QStringLiteral("insert into PrivilegeBasis (period_id, name) values (?,?)"));
            // Relies on a person's rows coming one after another: a new Employee is inserted only
            // when InsNum changes. Three rows of one person therefore give one Employee and three
            // WorkPeriods.
            QString lastNumber;
            int emplId = -1;
            for (const TEmplData &row : database.subdivs.front().EmplDatas) {
                if (row.InsNum != lastNumber) {
                    employee->reset();
                    employee->bindAll(1, row.InsNum, row.Surname, row.Name, row.Patronymic, row.PensionDate, row.Address,
                                      row.BirthDate, 0)
                        .exec();
                    // The new employee's id is kept for all of that person's following periods.
                    emplId = db.lastInsertId();
                    lastNumber = row.InsNum;
                }
                period->reset();
                // Profession fills both post and post_staff, and the hours, utClass and dopTariff
                // columns are bound as null.
                period->bindAll(row.Start, row.Finish, emplId, row.Profession, row.Profession, row.ListCode, row.Rate.toDouble(),
                                row.MonthsOrHours.toInt(), row.DaysOrMinutes.toInt(), row.ServiceBase, row.Comment, QVariant(),
                                QVariant(), QVariant(), row.TerrCond)
                    .exec();
                const int periodId = db.lastInsertId();
                // Each period gets two basis rows, one for Code and one for AddCode.
                for (const QString &code : {row.Code, row.AddCode}) {
                    basis->reset();
                    basis->bindAll(periodId, code).exec();
                }
            }
            // Committing once at the end is what keeps all the inserts in a single transaction.
            transaction.commit();
        }
        state.PauseTiming();
        database.clear();
        state.ResumeTiming();
    }
}
}

namespace {
constexpr int kTextLines = 200000;

const QString &bigTextFile()
{
    static QTemporaryDir folder;
    static const QString name = folder.path() + QStringLiteral("/list.txt");
    if (QFile::exists(name))
        return name;
    QFile file(name);
    file.open(QIODevice::WriteOnly);
    // One comma-separated row per line ending in CRLF; only the number and the surname suffix
    // change from line to line.
    for (int line = 0; line < kTextLines; ++line)
        file.write(QStringLiteral("%1,Фамилия%2,Имя,Отчество,01.01.2023,31.12.2023,1,,27-1 27-ГД,1010100а-1753а,Сварщик,"
                                  "В3.1,0.5,12,0,,,г. Город,15.03.1970,,СЕЗОН,\r\n")
                       .arg(snils(line))
                       .arg(line)
                       .toUtf8());
    return name;
}

// Reading a text file hands its rows over one at a time: the peak memory is that of one line, not
// of the file.
void BM_ReadTextFile(benchmark::State &state)
{
    const QString &file = bigTextFile();
    size_t rows = 0;
    for (auto _ : state) {
        // Reset on every run, so the counter reports one file's rows rather than a sum.
        rows = 0;
        TextListReader([&](TextListReader::Row &&row) {
            ++rows;
            // Touching the number keeps the row delivery from being optimized away.
            benchmark::DoNotOptimize(row.data.InsNum.data());
        }).read(file);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["text_file_MB"] = static_cast<double>(QFile(file).size()) / (1024.0 * 1024.0);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
}

// Benchmarks run in the order they are registered, so this one reads its peak memory before the
// 2017-file benchmarks have grown the process.
BENCHMARK(BM_ReadTextFile)->Unit(benchmark::kMillisecond)->Iterations(3);
// Each benchmark makes exactly three runs and reports in milliseconds.
BENCHMARK(BM_Read2017File)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareLibxml2Read)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StoreRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareInsertRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
