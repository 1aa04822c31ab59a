/*
 * Runs the command-line program through runCli in the test home, with two lists stored in the
 * database before each test, and checks what it prints, its error text and its exit code. The find
 * and to-pension commands print each found employee as one tab-separated line: the list,
 * subdivision and employee ids, then the row's cells. Without --list they search every stored
 * list, and with it only one. --print writes a file in a format given by --format or by the file's
 * extension, and prints the file's path after the found rows. Arguments that cannot be read end
 * with exit code 2, and a list code missing from the database ends with 1, each with a message on
 * stderr and nothing on stdout.
 */
#include "cli_test_support.h"
#include "db_test_support.h"
#include "search_test_lists.h"

#include "db/ListStore.h"

#include <QFile>

using namespace SearchTestLists;

namespace {
// Two stored lists: the employee search list, whose Ёлкин reaches pension on 31.12.2024 and
// Иванова on 01.01.2025, and, after it by name, a second organisation's list with one more Ёлкин.
class SearchCliTest : public DbTest
{
protected:
    // Each test starts from a fresh database holding both lists. The ids the tests expect are read
    // back from m_list and m_other after they are stored.
    void SetUp() override
    {
        DbTest::SetUp();
        m_list = employeeSearchList();
        // The two pension dates sit at the ends of the ranges searched below. 31.12.2024 is the
        // last day of the 15.06–31.12.2024 search, and 01.01.2025 is found only by the one-day
        // search of 1.1.2025.
        m_list.subdiv[0].empl[0].pensionDate = QStringLiteral("31.12.2024");
        m_list.subdiv[0].empl[1].pensionDate = QStringLiteral("01.01.2025");
        store(m_list);
        // A second list with another code, whose Ёлкин shares the SNILS prefix 027-040- and
        // reaches pension on 15.06.2024. That is the first day of the to-pension range, so the
        // test shows that both ends of the range count.
        m_other = list(QStringLiteral("071-001-000002"),
                       {subdivision(QStringLiteral("Цех 9"), QString(),
                                    {employee(QStringLiteral("027-040-009 09"), QStringLiteral("Ёлкин"), QStringLiteral("Иван"),
                                              QString(), {workPeriod(QStringLiteral("Токарь"), {}, {QStringLiteral("27-2"), {}, {}})},
                                              QStringLiteral("15.06.2024"))})});
        m_other.name = QStringLiteral("Яблонька");
        store(m_other);
        m_module.reset();
    }

    // The list is passed by non-const reference and the tests later read list_id, subdiv_id and
    // empl_id from it, so the save is expected to fill those ids in.
    void store(TTheList &list)
    {
        NullProgress progress;
        ListStore(db()).saveListToDB(list, QString(), progress);
    }

    // The line talven-cli prints for an employee of a stored list.
    static QString line(const TTheList &list, int subdiv, int empl, const QStringList &cells)
    {
        // Builds the expected stdout line: list id, subdivision id and employee id, then the given
        // cells, all joined by tabs and ended by a newline. The subdiv and empl indexes must exist
        // in the list.
        const TSubdivision &s = list.subdiv[static_cast<size_t>(subdiv)];
        return QStringList{QString::number(list.list_id), QString::number(s.subdiv_id),
                           QString::number(s.empl[static_cast<size_t>(empl)].empl_id)}
                   .join(QLatin1Char('\t')) +
               QLatin1Char('\t') + cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    // The list's code as text, as --list takes it.
    QString id(const TTheList &list) const { return QString::number(list.list_id); }

    TTheList m_list;
    TTheList m_other;
};
}

TEST_F(SearchCliTest, FindPrintsTheRowsOfOneListOrOfEveryList)
{
    // The find line carries nine cells: subdivision, its empty part, SNILS, surname, name,
    // patronymic, profession, basis and list code.
    const QString yolkin = line(m_list, 0, 0,
                                {QStringLiteral("Цех 2"), QString(), QStringLiteral("027-040-001 01"), QStringLiteral("Ёлкин"),
                                 QStringLiteral("Пётр"), QStringLiteral("Семёнович"), QStringLiteral("Электрогазосварщик"),
                                 QStringLiteral("27-2"), QStringLiteral("23200000-19756")});
    const QString otherYolkin = line(m_other, 0, 0,
                                     {QStringLiteral("Цех 9"), QString(), QStringLiteral("027-040-009 09"), QStringLiteral("Ёлкин"),
                                      QStringLiteral("Иван"), QString(), QStringLiteral("Токарь"), QStringLiteral("27-2"), QString()});

    // The upper-case ЕЛКИН finds Ёлкин, because letters match without regard to case and Ё matches
    // Е. --list keeps the other list's Ёлкин out.
    CliRun run = runCli(m_home.path(), {QStringLiteral("find"), QStringLiteral("--fam"), QStringLiteral("ЕЛКИН"),
                                        QStringLiteral("--list"), id(m_list)});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, yolkin);

    // Without --list every stored list is searched. The star pattern matches both Ёлкины, printed
    // with m_list's row first and m_other's after it.
    run = runCli(m_home.path(), {QStringLiteral("find"), QStringLiteral("--snils"), QStringLiteral("027-040-*")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, yolkin + otherYolkin);

    // A search that finds nothing is not an error: exit code 0 and empty output.
    run = runCli(m_home.path(), {QStringLiteral("find"), QStringLiteral("--fam"), QStringLiteral("Сидоров")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QString());
}

TEST_F(SearchCliTest, ToPensionPrintsTheEmployeesWithinTheDays)
{
    // The to-pension line carries seven cells, ending with the pension date. Иванова, whose date
    // is 01.01.2025, lies one day past the range and is not printed.
    CliRun run = runCli(m_home.path(), {QStringLiteral("to-pension"), QStringLiteral("--from"), QStringLiteral("15.06.2024"),
                                        QStringLiteral("--to"), QStringLiteral("31.12.2024")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, line(m_list, 0, 0,
                            {QStringLiteral("Цех 2"), QString(), QStringLiteral("027-040-001 01"), QStringLiteral("Ёлкин"),
                             QStringLiteral("Пётр"), QStringLiteral("Семёнович"), QStringLiteral("31.12.2024")}) +
                           line(m_other, 0, 0,
                                {QStringLiteral("Цех 9"), QString(), QStringLiteral("027-040-009 09"), QStringLiteral("Ёлкин"),
                                 QStringLiteral("Иван"), QString(), QStringLiteral("15.06.2024")}));

    // Day and month without leading zeros are accepted. Field 6 of the tab-separated line is the
    // surname, after the three ids, the subdivision, its part and the SNILS.
    run = runCli(m_home.path(), {QStringLiteral("to-pension"), QStringLiteral("--from"), QStringLiteral("1.1.2025"),
                                 QStringLiteral("--to"), QStringLiteral("1.1.2025"), QStringLiteral("--list"), id(m_list)});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.section(QLatin1Char('\t'), 6, 6), QStringLiteral("Иванова"));
}

TEST_F(SearchCliTest, BadDatesAndUnknownListsAreRefusedWithAMessage)
{
    // Each case must also leave stdout empty. 31.02.2024 is refused as a date that does not exist,
    // not rolled over into March. A missing --from is reported with a message naming it.
    const struct
    {
        QStringList args;
        int exitCode;
        const char *err;
    } cases[] = {
        {{"to-pension", "--from", "31.02.2024", "--to", "31.12.2024"}, 2, "--from ожидает дату ДД.ММ.ГГГГ, получено «31.02.2024»"},
        {{"to-pension", "--from", "01.01.2024", "--to", "2024-12-31"}, 2, "--to ожидает дату ДД.ММ.ГГГГ, получено «2024-12-31»"},
        {{"to-pension", "--from", "01.01.2025", "--to", "31.12.2024"}, 2, "дата --from позже даты --to"},
        {{"to-pension", "--to", "31.12.2024"}, 2, "--from"},
        {{"find", "--list", "999"}, 1, "Перечень с кодом 999 не найден в базе данных"},
        {{"find", "--list", "x"}, 2, "--list ожидает целое число, получено «x»"},
    };
    for (const auto &c : cases) {
        const CliRun run = runCli(m_home.path(), c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.err))) << run.err.toStdString();
        EXPECT_EQ(run.out, QString());
    }
}

namespace {
// Reads the whole file as UTF-8, or gives an empty string when the file cannot be opened.
QString fileText(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
}

TEST_F(SearchCliTest, BothSearchesPrintTheirResultIntoAFile)
{
    // The "pension.out" case with format "pdf" shows that --format wins over the extension. ODT
    // and XLSX files are zip archives, so both begin with "PK".
    const struct
    {
        QStringList search;
        const char *format; // nullptr: the file's extension tells
        const char *fileName;
        QByteArray begins;
        QStringList printed; // as the window's print shows them, in the HTML only
    } cases[] = {
        {{"find", "--fam", "ЕЛКИН"}, "html", "found.html", "<!DOCTYPE html>",
         {"ООО &quot;Ромашка&quot;", "Условие поиска: фамилия=ЕЛКИН,", "Цех 2", "Ёлкин Пётр Семёнович", "23200000-19756"}},
        {{"to-pension", "--from", "01.01.2025", "--to", "31.12.2025"}, "html", "pension.html", "<!DOCTYPE html>",
         {"ООО &quot;Ромашка&quot;", "Условие отбора: в период с 01.01.2025 по 31.12.2025", "Иванова", "01.01.2025"}},
        {{"find"}, nullptr, "all.rtf", "{\\rtf1", {}},
        {{"find"}, nullptr, "all.odt", "PK", {}},
        {{"to-pension", "--from", "01.01.2025", "--to", "31.12.2025"}, nullptr, "pension.xlsx", "PK", {}},
        {{"to-pension", "--from", "01.01.2024", "--to", "31.12.2025"}, "pdf", "pension.out", "%PDF", {}},
    };
    // Every case prints from m_list alone, since --print needs --list, as the refusal test below
    // shows.
    for (const auto &c : cases) {
        const QString out = m_home.path() + QString::fromUtf8(c.fileName);
        QStringList args = c.search;
        args << QStringLiteral("--list") << id(m_list) << QStringLiteral("--print") << out;
        if (c.format)
            args << QStringLiteral("--format") << QString::fromLatin1(c.format);
        const CliRun run = runCli(m_home.path(), args);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The file's path is the last line printed, and at least one found row comes before it, so
        // there are two or more newlines.
        EXPECT_TRUE(run.out.endsWith(out + QLatin1Char('\n'))) << run.out.toStdString();
        EXPECT_GT(run.out.count(QLatin1Char('\n')), 1) << "the found rows are listed as well";
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << out.toStdString();
        // Only the first 32 bytes are read, enough to hold each format's opening signature.
        EXPECT_TRUE(file.read(32).startsWith(c.begins)) << out.toStdString();
        const QString text = fileText(out);
        // Only the HTML cases list pieces, where quotes in the organisation's name appear escaped
        // as &quot;.
        for (const QString &piece : c.printed)
            EXPECT_TRUE(text.contains(piece)) << piece.toStdString() << " in " << out.toStdString();
    }
}

// Every case uses the same output path, so checking after each case that no file exists covers
// them all. A search with no result still exits with 0, but it reports that no employee was found
// and writes no file.
TEST_F(SearchCliTest, APrintThatCannotBeMadeIsRefusedAndWritesNothing)
{
    const QString out = m_home.path() + QStringLiteral("found.pdf");
    const struct
    {
        QStringList args;
        int exitCode;
        const char *err;
    } cases[] = {
        {{"find", "--print", out}, 2, "--print печатает найденное в одном Перечне: укажите его код в --list"},
        {{"to-pension", "--from", "01.01.2024", "--to", "31.12.2025", "--print", out}, 2,
         "--print печатает найденное в одном Перечне: укажите его код в --list"},
        {{"find", "--list", id(m_list), "--print", out, "--format", "doc"}, 2, "неизвестный формат «doc»: укажите rtf, odt, pdf, html"},
        {{"find", "--list", id(m_list), "--fam", "Сидоров", "--print", out}, 0,
         "По заданным условиям поиска не найдено ни одного работника: файл "},
    };
    for (const auto &c : cases) {
        const CliRun run = runCli(m_home.path(), c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.err))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(out)) << c.args.join(QLatin1Char(' ')).toStdString();
    }
}
