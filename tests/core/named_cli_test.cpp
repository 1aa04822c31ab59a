// talven-cli read-is, read-text and load-named-list, and the round trip of a text file into a list
// that is then saved as a checked Перечень file.
#include "cli_test_support.h"
#include "db_test_support.h"
#include "session_test_lists.h"

#include "app/Cp1251.h"
#include "db/ListStore.h"
#include "named/TEmplData.h"

#include <QDir>

namespace {
QString dataFile(const char *name)
{
    // TALVEN_TEST_DATA_DIR is a string literal, so it joins "/named/" at compile time; only the
    // file name is converted at run time.
    return QStringLiteral(TALVEN_TEST_DATA_DIR "/named/") + QString::fromUtf8(name);
}

// The shipped classifiers' change type and UT class, as the whole-list check wants them.
TSubdivision weldingWithoutEmployees()
{
    // Employees are cleared so that the rows a test loads are the subdivision's only employees.
    // pos[0] is indexed directly, so cleanSubdivision must provide at least one position.
    TSubdivision subdivision = cleanSubdivision();
    subdivision.empl.clear();
    subdivision.pos[0].posType = QStringLiteral("ДОБАВЛЕНА");
    subdivision.pos[0].utClass = QStringLiteral("В3.1");
    subdivision.pos[0].specDate = QStringLiteral("01.02.2020");
    return subdivision;
}
}

TEST(NamedCli, ReadIsPrintsTrimmedCellsAndRefusalsOnStderr)
{
    TestHome home;
    CliRun run = runCli(home.path(), {QStringLiteral("read-is"), dataFile("ПФР_000-000-000001_000001_ЕФС-1_sample.xml")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // SkipEmptyParts drops the empty piece after the final newline; the third line is the sample
    // person's row.
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    // Cells are joined by tabs: number, surname, name, patronymic, basis, start and end, then
    // thirteen empty cells, the birth date and two more empty cells.
    EXPECT_EQ(lines[2], QStringLiteral("112-233-445 95\tСидоров\tПётр\tИльич\t27-3\t01.07.2023\t30.09.2023") + QString(13, QLatin1Char('\t'))
                            + QStringLiteral("15.03.1970\t\t"));

    // A file holding only an empty root has no person data: exit code 1, nothing on stdout and
    // only the message on stderr.
    run = runCli(home.path(), {QStringLiteral("read-is"), home.writeFile(QStringLiteral("x.xml"), "<Перечень/>")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, QStringLiteral("Файл не содержит сведений, на основании которых можно сформировать поименный список\n"));
}

TEST(NamedCli, ReadTextPrintsTheRowsBeforeALineOfTheWrongShape)
{
    TestHome home;
    // The first line has spaces around Петров that are trimmed, an empty patronymic, and "27-2
    // 27-ГД" in one cell, which is printed as two bases. The second line has seven fields but does
    // not start with an insurance number, so reading stops there with exit code 1.
    const QString text = QStringLiteral("112-233-445 95, Петров ,Иван,,01.01.2023,31.12.2023,1,,27-2 27-ГД\n"
                                        "bad line,,,,,,\n");
    // The text is written in CP1251 before the CLI reads it.
    const CliRun run = runCli(home.path(), {QStringLiteral("read-text"), home.writeFile(QStringLiteral("l.txt"), Cp1251::encode(text))});
    EXPECT_EQ(run.exitCode, 1);
    // Rows before the bad line are still printed on stdout: 27-2 goes after the patronymic and
    // 27-ГД after an empty cell that follows the end date.
    EXPECT_EQ(run.out, QStringLiteral("112-233-445 95\tПетров\tИван\t\t27-2\t01.01.2023\t31.12.2023\t\t27-ГД") + QString(13, QLatin1Char('\t'))
                           + QLatin1Char('\n'));
    EXPECT_EQ(run.err, QStringLiteral("Выбранный Вами файл не соответствует требуемому формату (подробности в руководстве "
                                      "пользователя, п. 6.2).\nСтрока 2: строка должна начинаться со страхового номера "
                                      "вида XXX-XXX-XXX XX и запятой и содержать не меньше семи полей через запятую.\n"
                                      "Содержимое строки: bad line,,,,,,\n"));
}

class NamedRoundTrip : public DbTest
{
};

// A text file loaded into a list's subdivision, the list saved as a Перечень file with the
// whole-list check: the loaded employee is in the file and the check finds nothing.
TEST_F(NamedRoundTrip, ATextFileLoadedIntoAListPassesTheWholeListCheck)
{
    TTheList list = generalDataOfTestList();
    list.date = QStringLiteral("14.01.2022");
    list.subdiv.push_back(weldingWithoutEmployees());
    NullProgress progress;
    // saveListToDB stores the list and leaves its stored id in list.list_id, which the CLI calls
    // then pass as --list.
    ListStore(db()).saveListToDB(list, QString(), progress);
    // The fixture's module is dropped before the CLI runs; tests that query the database
    // afterwards create it again first.
    m_module.reset();
    const QString id = QString::number(list.list_id);

    // The period lies in 2000 while --year is 2021, so its dates are moved into 2021 with a
    // warning. The position 2010100а, the post and class В3.1 match the position that
    // weldingWithoutEmployees set up.
    const QString text = QStringLiteral("112-233-445 95,Петров,Иван,,01.01.2000,31.12.2000,,,27-2,2010100а,сварщик,В3.1\n");
    const QString file = m_home.writeFile(QStringLiteral("named.txt"), Cp1251::encode(text));
    CliRun run = runCli(m_home.path(), {QStringLiteral("load-named-list"), file, QStringLiteral("--list"), id,
                                        QStringLiteral("--subdiv"), QStringLiteral("1"), QStringLiteral("--year"),
                                        QStringLiteral("2021"), QStringLiteral("--text")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The protocol is a header naming the subdivision, one line per loaded period, warnings marked
    // "- [Предупреждение]", and a totals line.
    EXPECT_EQ(run.out, QStringLiteral("Подразделение (1) Сварочный цех\n"
                                      "Работник 112-233-445 95 Петров, период работы 01.01.2021-31.12.2021 загружен\n"
                                      "- [Предупреждение] Работник 112-233-445 95 Петров, период работы 01.01.2021-31.12.2021: "
                                      "в файле период 01.01.2000-31.12.2000, его даты перенесены в 2021 год\n"
                                      "Итого: прочитано 1, загружено 1, пропущено 0, уже были в подразделении 0\n"));

    // Exit code 0 with empty stdout means the whole-list check found no problem in the loaded
    // data.
    run = runCli(m_home.path(), {QStringLiteral("check"), QStringLiteral("--list"), id});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_EQ(run.out, QString());

    const QString folder = m_home.path() + QStringLiteral("out");
    QDir().mkpath(folder);
    // export-xml prints the written file's name on stdout; it is read back from the out folder and
    // decoded from CP1251.
    run = runCli(m_home.path(), {QStringLiteral("export-xml"), QStringLiteral("--list"), id, QStringLiteral("--dir"), folder,
                                 QStringLiteral("--check-mark")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString written = Cp1251::decode(m_home.readFile(QStringLiteral("out/") + run.out.trimmed()));
    EXPECT_TRUE(written.contains(QStringLiteral("112-233-445 95"))) << written.toStdString();
    // The post is written capitalised, although the text row had "сварщик".
    EXPECT_TRUE(written.contains(QStringLiteral("Сварщик")));

    // The same file again: the period is present, so it is skipped and nothing is added.
    run = runCli(m_home.path(), {QStringLiteral("load-named-list"), file, QStringLiteral("--list"), id, QStringLiteral("--subdiv"),
                                 QStringLiteral("1"), QStringLiteral("--year"), QStringLiteral("2021"), QStringLiteral("--text")});
    // Loading the same file again still exits with 0, but the row is reported as skipped because
    // the period is already in the subdivision.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains(QStringLiteral("пропущен, так как подобные данные в подразделении уже есть"))) << run.out.toStdString();
}

TEST_F(NamedRoundTrip, AnUnknownSubdivisionIsAWrongCall)
{
    TTheList list = generalDataOfTestList();
    list.subdiv.push_back(weldingWithoutEmployees());
    NullProgress progress;
    ListStore(db()).saveListToDB(list, QString(), progress);
    m_module.reset();
    const CliRun run = runCli(m_home.path(), {QStringLiteral("load-named-list"), dataFile("КЦВ_СЗВ-СТАЖ_sample.xml"),
                                              QStringLiteral("--list"), QString::number(list.list_id), QStringLiteral("--subdiv"),
                                              QStringLiteral("1/Участок 9")});
    // Exit code 2 marks a wrong call, here a --subdiv in number/section form that the list does
    // not have; data problems give 1.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("В Перечне нет подразделения 1/Участок 9"))) << run.err.toStdString();
}

namespace {
// An ЕФС-1 file of these people (insurance number, surname), each with one period of 2023.
QString efs1File(const TestHome &home, std::initializer_list<std::pair<const char *, const char *>> people)
{
    // Each person becomes one <ЗЛ> block of five lines with a single 2023 period and basis 27-2;
    // an empty number yields an empty СНИЛС element.
    QString persons;
    for (const auto &[number, surname] : people)
        persons += QStringLiteral("<ЗЛ>\n<УТ2:СНИЛС>%1</УТ2:СНИЛС>\n<УТ2:ФИО><УТ2:Фамилия>%2</УТ2:Фамилия></УТ2:ФИО>\n"
                                  "<СЗВ-СТАЖ><СтажевыйПериод><Период><УТ2:С>2023-01-01</УТ2:С><УТ2:По>2023-03-31</УТ2:По></Период>"
                                  "<ЛьготныйСтаж><ЕФС:ОУТ><ЕФС:Код>27-2</ЕФС:Код></ЕФС:ОУТ></ЛьготныйСтаж></СтажевыйПериод>"
                                  "</СЗВ-СТАЖ>\n</ЗЛ>\n")
                       .arg(QString::fromUtf8(number), QString::fromUtf8(surname));
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<ЭДПФР xmlns=\"urn:pension-records:efs-1:2022-09-22\" "
                                       "xmlns:УТ2=\"urn:pension-records:common-types:2017-08-21\" "
                                       "xmlns:ЕФС=\"urn:pension-records:efs-service-data:2022-09-22\">\n<ЕФС-1>\n%1</ЕФС-1>\n</ЭДПФР>\n")
                            .arg(persons);
    // The text goes out as UTF-8, which matches the XML declaration.
    return home.writeFile(QStringLiteral("ПФР_000-000-000001_000001_ЕФС-1_test.xml"), xml.toUtf8());
}

QStringList loadArguments(const QString &file, int listId)
{
    // The format flag is left out; callers append --text when they load a text file.
    return {QStringLiteral("load-named-list"), file, QStringLiteral("--list"), QString::number(listId),
            QStringLiteral("--subdiv"), QStringLiteral("1"), QStringLiteral("--year"), QStringLiteral("2023")};
}
}

// Every row of the file is loaded or named in the protocol with its line, and the totals say so.
TEST_F(NamedRoundTrip, ARowWithoutAnInsuranceNumberIsReportedAndTheRowsAfterItAreLoaded)
{
    TTheList list = generalDataOfTestList();
    list.subdiv.push_back(weldingWithoutEmployees());
    NullProgress progress;
    ListStore(db()).saveListToDB(list, QString(), progress);
    // The middle person has no insurance number, so their row must be refused while the third is
    // still loaded.
    const QString file = efs1File(m_home, {{"112-233-445 95", "Петров"}, {"", "Безномерный"}, {"123-456-789 64", "Ёлкина"}});

    const CliRun read = runCli(m_home.path(), {QStringLiteral("read-is"), file});
    EXPECT_EQ(read.exitCode, 1);
    EXPECT_EQ(read.out.count(QLatin1Char('\n')), 2);
    EXPECT_EQ(read.err, QStringLiteral("- Строка 9 (Безномерный): не указан страховой номер (СНИЛС); строка не загружена\n"));

    m_module.reset();
    const CliRun run = runCli(m_home.path(), loadArguments(file, list.list_id));
    // The exit code is 1 as soon as any row is skipped, even though two rows were loaded.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QStringLiteral("Подразделение (1) Сварочный цех\n"
                                      "Работник 112-233-445 95 Петров, период работы 01.01.2023-31.03.2023 загружен\n"
                                      "Работник 123-456-789 64 Ёлкина, период работы 01.01.2023-31.03.2023 загружен\n"
                                      "- Строка 9 (Безномерный): не указан страховой номер (СНИЛС); строка не загружена\n"
                                      "Итого: прочитано 3, загружено 2, пропущено 1, уже были в подразделении 0\n"));
    // The module is created again so that count can query the database the CLI wrote.
    m_module = std::make_unique<TListDBModule>(m_home.path(), TLogger::instance());
    EXPECT_EQ(count(QStringLiteral("select count(*) from Employee")), 2);
}

TEST_F(NamedRoundTrip, AFileThatCannotBeReadIsSaidSoAndNothingElse)
{
    TTheList list = generalDataOfTestList();
    list.subdiv.push_back(weldingWithoutEmployees());
    NullProgress progress;
    ListStore(db()).saveListToDB(list, QString(), progress);
    m_module.reset();
    const QString missing = m_home.path() + QStringLiteral("/нет.xml");
    const QString empty = m_home.writeFile(QStringLiteral("empty.txt"), QByteArray());
    // Each case is a path that cannot be read: a missing file, a folder, and an empty text file.
    // Every case must fail with code 1 and print only its message on stderr.
    const struct
    {
        QStringList arguments;
        QString err;
    } cases[]{
        {loadArguments(missing, list.list_id), QStringLiteral("Файл %1 не найден.\n").arg(missing)},
        {loadArguments(m_home.path(), list.list_id), QStringLiteral("%1 - это папка, а не файл.\n").arg(m_home.path())},
        {loadArguments(empty, list.list_id) << QStringLiteral("--text"),
         QStringLiteral("Файл %1 не содержит ни одной строки.\n").arg(empty)},
        {{QStringLiteral("read-is"), missing}, QStringLiteral("Файл %1 не найден.\n").arg(missing)},
        {{QStringLiteral("read-text"), m_home.path()}, QStringLiteral("%1 - это папка, а не файл.\n").arg(m_home.path())},
    };
    for (const auto &c : cases) {
        const CliRun run = runCli(m_home.path(), c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, QString());
    }
}

// A date written with one digit is stored in full, not with the year glued on.
TEST_F(NamedRoundTrip, ShortDatesOfATextFileAreStoredInFull)
{
    TTheList list = generalDataOfTestList();
    list.subdiv.push_back(weldingWithoutEmployees());
    NullProgress progress;
    ListStore(db()).saveListToDB(list, QString(), progress);
    m_module.reset();
    // The dates 1.1.2023 and 9.3.2023 have single-digit days and months, and must be stored as
    // 01.01.2023 and 09.03.2023.
    const QString file = m_home.writeFile(QStringLiteral("short.txt"),
                                          Cp1251::encode(QStringLiteral("112-233-445 95,Петров,Иван,,1.1.2023,9.3.2023,,,27-2\n")));
    const CliRun run = runCli(m_home.path(), loadArguments(file, list.list_id) << QStringLiteral("--text"));
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("период работы 01.01.2023-09.03.2023 загружен"))) << run.out.toStdString();
}

TEST(NamedCli, ReadTablePrintsTheRowsOfTheMappedColumnsAndRefusesAnUnmappedRequiredOne)
{
    TestHome home;
    // The table is separated by semicolons, and no header is recognised as the insurance number,
    // so the first read is refused with exit code 1.
    const QString table = home.writeFile(QStringLiteral("list.csv"),
                                         QStringLiteral("Номер;ФИО;С;По;Ставка\n11223344595;Петров Иван;01.01.2023;31.03.2023;0,5\n").toUtf8());
    CliRun run = runCli(home.path(), {QStringLiteral("read-table"), table});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, QStringLiteral("В таблице нет столбца для поля «Страховой №».\n"));

    // A=insnum maps the first column to the insurance number. The other headers are matched by
    // name, as the printed cells show.
    run = runCli(home.path(), {QStringLiteral("read-table"), table, QStringLiteral("--map"), QStringLiteral("A=insnum")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The expected row is built cell by cell: ФИО is split into surname and name, 11223344595
    // gains its separators, and the rate 0,5 is printed as 0.5.
    QStringList cells(TEmplData::columnCount);
    cells[TEmplData::colInsNum] = QStringLiteral("112-233-445 95");
    cells[TEmplData::colSurname] = QStringLiteral("Петров");
    cells[TEmplData::colName] = QStringLiteral("Иван");
    cells[TEmplData::colStart] = QStringLiteral("01.01.2023");
    cells[TEmplData::colFinish] = QStringLiteral("31.03.2023");
    cells[TEmplData::colRate] = QStringLiteral("0.5");
    EXPECT_EQ(run.out, cells.join(QLatin1Char('\t')) + QLatin1Char('\n'));

    // An unknown field name in --map is a wrong call, so the exit code is 2.
    run = runCli(home.path(), {QStringLiteral("read-table"), table, QStringLiteral("--map"), QStringLiteral("Номер=снилс")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Поле «снилс» неизвестно (Номер=снилс)."))) << run.err.toStdString();

    run = runCli(home.path(), {QStringLiteral("read-table"), table, QStringLiteral("--sheet"), QStringLiteral("2")});
    EXPECT_EQ(run.exitCode, 1);
    // A CSV has a single sheet, named after the file's base name "list", so sheet "2" is refused.
    EXPECT_EQ(run.err, QStringLiteral("В файле %1 нет листа «2». Листы файла: list.\n").arg(table));
}

// A spreadsheet's rows go into the subdivision given, or the one a row names, through the same
// store as the other sources.
TEST_F(NamedRoundTrip, ATableIsLoadedIntoTheSubdivisionsItsRowsName)
{
    TTheList list = generalDataOfTestList();
    list.subdiv.push_back(weldingWithoutEmployees());
    NullProgress progress;
    ListStore(db()).saveListToDB(list, QString(), progress);
    m_module.reset();
    const QString table = m_home.writeFile(QStringLiteral("list.csv"),
                                           Cp1251::encode(QStringLiteral("СНИЛС\tФамилия\tИмя\tНачало периода\tОкончание периода\t"
                                                                         "Основание льготы\tПозиция списка\tДолжность\n"
                                                                         "112-233-445 95\tПетров\tИван\t01.01.2021\t31.12.2021\t27-2\t"
                                                                         "2010100а\tсварщик\n"
                                                                         "112-233-445 95\tПетров\tИван\t2021-01-01\t\t27-2\t\t\n")));
    const CliRun run = runCli(m_home.path(), {QStringLiteral("load-named-list"), table, QStringLiteral("--list"),
                                              QString::number(list.list_id), QStringLiteral("--subdiv"), QStringLiteral("1"),
                                              QStringLiteral("--year"), QStringLiteral("2021"), QStringLiteral("--table")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QStringLiteral("Подразделение (1) Сварочный цех\n"
                                      "Работник 112-233-445 95 Петров, период работы 01.01.2021-31.12.2021 загружен\n"
                                      "- Строка 3 (112-233-445 95 Петров): не указано окончание периода; строка не загружена\n"
                                      "Итого: прочитано 2, загружено 1, пропущено 1, уже были в подразделении 0\n"));

    // Giving both --table and --text is a wrong call, so the exit code is 2.
    const CliRun both = runCli(m_home.path(), {QStringLiteral("load-named-list"), table, QStringLiteral("--list"),
                                               QString::number(list.list_id), QStringLiteral("--subdiv"), QStringLiteral("1"),
                                               QStringLiteral("--table"), QStringLiteral("--text")});
    EXPECT_EQ(both.exitCode, 2);
    EXPECT_TRUE(both.err.contains(QStringLiteral("Укажите что-то одно: --text или --table"))) << both.err.toStdString();
}

// The samples the manual shows: the book and the text give the same rows, each employee's name
// split from its one column and the two bases of one cell apart.
TEST(NamedCli, TheShippedSampleBookAndTextGiveTheSameRows)
{
    TestHome home;
    // The samples are found relative to the test data folder.
    const QString samples = QStringLiteral(TALVEN_TEST_DATA_DIR "/../../data/samples/");
    const CliRun book = runCli(home.path(), {QStringLiteral("read-table"), samples + QStringLiteral("образец-поименного-списка.xlsx")});
    const CliRun text = runCli(home.path(), {QStringLiteral("read-table"), samples + QStringLiteral("образец-поименного-списка.csv")});
    EXPECT_EQ(book.exitCode, 0) << book.err.toStdString();
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_EQ(book.out, text.out);
    const QStringList rows = book.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 3);
    const QStringList last = rows[2].split(QLatin1Char('\t'));
    // The two-word patronymic "Гусейн оглы" stays one cell, while the two bases in one cell come
    // out in separate columns.
    EXPECT_EQ(last.mid(0, 9), (QStringList{QStringLiteral("123-456-790 65"), QStringLiteral("Алиев"), QStringLiteral("Рашид"),
                                           QStringLiteral("Гусейн оглы"), QStringLiteral("27-2"), QStringLiteral("01.03.2023"),
                                           QStringLiteral("31.12.2023"), QStringLiteral("23200000-11410"), QStringLiteral("27-ГД")}));
    // value() returns an empty string for a missing index, so a short row fails this comparison
    // instead of crashing.
    EXPECT_EQ(last.value(TEmplData::colBirthDate), QStringLiteral("21.07.1980"));
}
