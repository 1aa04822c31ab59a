// The named list read from a spreadsheet of 20,000 rows (one work period each, fourteen columns,
// dates as spreadsheet dates, names in shared strings), as the import reads it: the sheet streamed,
// the columns mapped by their headers, every row through the row check. Besides, the same rows
// from a CSV file. The peak memory is the process's: run one benchmark per process
// (--benchmark_filter) to read a format's own.
#include "named/SheetListReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <xlsxwriter.h>

namespace {
constexpr int kRows = 20000;

// These fourteen titles form both the sheet's first row and the CSV header line.
const char *const kHeaders[]{"СНИЛС", "Фамилия", "Имя", "Отчество", "Дата начала", "Дата окончания", "Основание льготы",
                             "Позиция списка", "Должность", "Ставка", "Месяцев", "Дней", "Дата рождения", "Примечание"};

QString snils(int row)
{
    const QString digits = QStringLiteral("%1").arg(row, 9, 10, QLatin1Char('0'));
    return digits.left(3) + QLatin1Char('-') + digits.mid(3, 3) + QLatin1Char('-') + digits.mid(6, 3) + QStringLiteral(" 00");
}

// A function-local static shared by both generators, so the book and the CSV sit in one temporary
// directory that is removed at exit.
QTemporaryDir &folder()
{
    static QTemporaryDir made;
    return made;
}

// Written by libxlsxwriter, as a spreadsheet program writes a book: texts shared, dates as numbers
// with a date format.
const QString &bigBook()
{
    static const QString name = folder().path() + QStringLiteral("/list.xlsx");
    if (QFile::exists(name))
        return name;
    // libxlsxwriter writes nothing to disk until workbook_close.
    lxw_workbook *book = workbook_new(QFile::encodeName(name).constData());
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Список");
    lxw_format *date = workbook_add_format(book);
    format_set_num_format(date, "dd.mm.yyyy");
    // Row 0 holds the headers, and data starts at row 1.
    for (lxw_col_t column = 0; column < std::size(kHeaders); ++column)
        worksheet_write_string(sheet, 0, column, kHeaders[column], nullptr);
    for (int row = 1; row <= kRows; ++row) {
        const lxw_row_t at = static_cast<lxw_row_t>(row);
        // row % 12 + 1 cycles the months 1 to 12, so row 1 covers 1 to 28 February 2023. The birth
        // year cycles from 1970 to 1999.
        lxw_datetime start{2023, (row % 12) + 1, 1, 0, 0, 0};
        lxw_datetime finish{2023, (row % 12) + 1, 28, 0, 0, 0};
        lxw_datetime born{1970 + row % 30, 5, 17, 0, 0, 0};
        worksheet_write_string(sheet, at, 0, snils(row).toUtf8().constData(), nullptr);
        worksheet_write_string(sheet, at, 1, QStringLiteral("Фамилия%1").arg(row).toUtf8().constData(), nullptr);
        worksheet_write_string(sheet, at, 2, "Иван", nullptr);
        worksheet_write_string(sheet, at, 3, "Петрович", nullptr);
        worksheet_write_datetime(sheet, at, 4, &start, date);
        worksheet_write_datetime(sheet, at, 5, &finish, date);
        worksheet_write_string(sheet, at, 6, "27-1", nullptr);
        worksheet_write_string(sheet, at, 7, "1010100а-1753а", nullptr);
        worksheet_write_string(sheet, at, 8, "Электросварщик ручной сварки", nullptr);
        // Rate, months and days are written as numbers; only the three date columns get the date
        // format.
        worksheet_write_number(sheet, at, 9, 0.5, nullptr);
        worksheet_write_number(sheet, at, 10, 1, nullptr);
        worksheet_write_number(sheet, at, 11, 27, nullptr);
        worksheet_write_datetime(sheet, at, 12, &born, date);
        worksheet_write_string(sheet, at, 13, "", nullptr);
    }
    // Writes the .xlsx file and frees the book.
    workbook_close(book);
    return name;
}

const QString &bigCsv()
{
    static const QString name = folder().path() + QStringLiteral("/list.csv");
    if (QFile::exists(name))
        return name;
    QFile file(name);
    file.open(QIODevice::WriteOnly);
    QStringList header;
    for (const char *text : kHeaders)
        header << QString::fromUtf8(text);
    file.write(header.join(QLatin1Char(';')).toUtf8() + '\n');
    for (int row = 1; row <= kRows; ++row) {
        // Gives the same months as the sheet, zero-padded: row 1 gives "02".
        const QString month = QStringLiteral("%1").arg((row % 12) + 1, 2, 10, QLatin1Char('0'));
        // Same values as the sheet, written as text: dates as dd.mm.yyyy and the rate with a
        // decimal comma.
        file.write(QStringLiteral("%1;Фамилия%2;Иван;Петрович;01.%3.2023;28.%3.2023;27-1;1010100а-1753а;"
                                  "Электросварщик ручной сварки;0,5;1;27;17.05.%4;\n")
                       .arg(snils(row))
                       .arg(row)
                       .arg(month)
                       .arg(1970 + row % 30)
                       .toUtf8());
    }
    return name;
}

// Both formats go through the same SheetListReader by file name. Each accepted row's data is moved
// into read, and a failed read or any refused row marks the benchmark as failed.
void readAll(benchmark::State &state, const QString &fileName)
{
    size_t rows = 0;
    for (auto _ : state) {
        std::vector<TEmplData> read;
        const NamedReadResult result = SheetListReader([&](TextListReader::Row &&row) { read.push_back(std::move(row.data)); })
                                           .read(fileName);
        if (!result.ok() || result.rowsRefused != 0)
            state.SkipWithError(result.message.toStdString().c_str());
        // The reported count is that of the last run.
        rows = read.size();
        benchmark::DoNotOptimize(read.data());
    }
    // This peak covers the whole process, including any benchmark that ran before in it.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["file_MB"] = static_cast<double>(QFile(fileName).size()) / (1024.0 * 1024.0);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ReadXlsx20000Rows(benchmark::State &state)
{
    readAll(state, bigBook());
}

void BM_ReadCsv20000Rows(benchmark::State &state)
{
    readAll(state, bigCsv());
}
}

// Both make exactly three runs and report in milliseconds.
BENCHMARK(BM_ReadXlsx20000Rows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadCsv20000Rows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
