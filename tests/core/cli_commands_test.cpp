/*
 * Tests talven-cli as a separate process. Each fixture test stores sampleList() in a fresh
 * database, releases it, and then runs commands on the program folder. It compares the exit
 * status, stdout and stderr word for word. The placeholders LIST and SUB in arguments and expected
 * texts are replaced by the stored ids, which are known only after saving. The tests without the
 * fixture check the program-level options and help, which need no stored list.
 */
#include "cli_test_support.h"
#include "db_test_support.h"
#include "db/ListStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// A program folder holding sampleList(); talven-cli runs on it with the database closed.
class CliCommandsTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        TTheList list = sampleList();
        NullProgress progress;
        // Saving fills list.list_id and the subdivision ids, which the next two lines read as text
        // for the placeholders.
        ListStore(db()).saveListToDB(list, QString(), progress);
        listId = QString::number(list.list_id);
        subdivId = QString::number(list.subdiv.front().subdiv_id);
        // Resetting m_module closes the test's own hold on the database before the child process
        // opens it.
        m_module.reset();
    }

    // "LIST" and "SUB" in the arguments stand for the stored list and its first subdivision.
    CliRun cli(QStringList args)
    {
        // replaceInStrings works on substrings, so LIST or SUB is replaced even inside a longer
        // argument. For example, if the stored id were 5, {"show", "--list", "LIST"} would become
        // {"show", "--list", "5"}.
        args.replaceInStrings(QStringLiteral("LIST"), listId).replaceInStrings(QStringLiteral("SUB"), subdivId);
        return runCli(m_home.path(), args);
    }

    QString storedListLine() const
    {
        // The line lists prints for the stored list: id, year, period text, registration number
        // and name, separated by tabs. The quotes and apostrophe in the name must come out
        // unchanged.
        return listId + u("\t2023\tгод\t071-001-000123\tООО \"Ромашка\" д'Артаньян\n");
    }

    QString listId;
    QString subdivId;
};

QString notFound(const char *id)
{
    // The message carries the id exactly as given, so every case with 999 expects the same text.
    return u("talven-cli: Перечень с кодом %1 не найден в базе данных\n").arg(QString::fromLatin1(id));
}
}

// What each command prints for a call it can answer, and for a list or an item it cannot find.
TEST_F(CliCommandsTest, CommandsPrintTheirAnswerAndExitStatus)
{
    struct Case
    {
        QStringList args;
        int exitCode;
        QString out;
        QString err; // "LIST" stands for the stored list
    };
    // Exit code 0 marks an answered call. Exit code 1 marks a well-formed call that cannot be
    // carried out: an unknown classifier, a missing list or subdivision, or a 2023 list that
    // already exists. The repair-basis text follows sampleList(): the first subdivision needs no
    // change, and in the second one position and one employee have 28-ПД replaced by 27-ПД.
    const Case cases[] = {
        {{u("lists")}, 0, storedListLine(), QString()},
        {{u("classifier"), u("КлассификаторТиповПеречня")}, 0, u("ИСХОДНЫЙ\nКОРРЕКТИРУЮЩИЙ\n"), QString()},
        {{u("classifier"), u("КлассификаторДополнительныйТариф")}, 0, u("ДТ\n"), QString()},
        {{u("classifier"), u("Нет")}, 1, QString(), u("talven-cli: в схеме данных нет классификатора «Нет»\n")},
        {{u("repair-basis"), u("--list"), u("LIST")}, 0,
         u("Обработка подразделения (3) администрация\n"
           "  Нет необходимости обновления кодов оснований льгот\n"
           "Обработка подразделения (12) Цех, Участок 1\n"
           "   электрогазосварщик, код 28-ПД заменен на 27-ПД\n"
           "   Ёлкин пётр Д'Арк, код 28-ПД заменен на 27-ПД\n"),
         QString()},
        {{u("new-period"), u("--list"), u("LIST"), u("--year"), u("2023"), u("--period"), u("12")}, 1, QString(),
         u("talven-cli: Перечень за 2023 отчетный год уже есть\n")},
        {{u("show"), u("--list"), u("LIST"), u("--subdiv"), u("999")}, 1, QString(),
         u("talven-cli: В Перечне LIST нет подразделения с кодом 999\n")},
        {{u("show"), u("--list"), u("999")}, 1, QString(), notFound("999")},
        {{u("delete-list"), u("--list"), u("999")}, 1, QString(), notFound("999")},
        {{u("check"), u("--list"), u("999")}, 1, QString(), notFound("999")},
        {{u("repair-basis"), u("--list"), u("999")}, 1, QString(), notFound("999")},
        {{u("new-period"), u("--list"), u("999"), u("--year"), u("2024"), u("--period"), u("3")}, 1, QString(), notFound("999")},
        {{u("export-xml"), u("--list"), u("999"), u("--dir"), u("/tmp")}, 1, QString(), notFound("999")},
    };
    for (const Case &c : cases) {
        // SCOPED_TRACE tags every failure in this pass of the loop with the case's command line.
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, c.out);
        // c is const, so the expected text is copied before LIST in it is replaced by the stored
        // id. This matters for the subdivision case, whose message names the list.
        EXPECT_EQ(run.err, QString(c.err).replace(u("LIST"), listId));
    }
}

TEST_F(CliCommandsTest, ShowPrintsTheListOrOneSubdivisionAsJson)
{
    // The first pass shows the whole list and expects both subdivisions. The second pass adds
    // --subdiv SUB and expects only that one.
    for (const bool oneSubdivision : {false, true}) {
        QStringList args{u("show"), u("--list"), u("LIST")};
        if (oneSubdivision)
            args << u("--subdiv") << u("SUB");
        const CliRun run = cli(args);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        QJsonParseError error;
        // A parse error leaves an empty object, so the error code is asserted first to stop before
        // any field of it is compared.
        const QJsonObject list = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
        EXPECT_EQ(list.value(u("list_id")).toInt(), listId.toInt());
        EXPECT_EQ(list.value(u("name")).toString(), u("ООО \"Ромашка\" д'Артаньян"));
        QStringList subdivisionIds;
        for (const QJsonValue &subdivision : list.value(u("subdiv")).toArray())
            subdivisionIds << QString::number(subdivision.toObject().value(u("subdiv_id")).toInt());
        EXPECT_EQ(subdivisionIds.size(), oneSubdivision ? 1 : 2);
        EXPECT_TRUE(subdivisionIds.contains(subdivId)) << subdivisionIds.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(CliCommandsTest, DeleteListRemovesTheListAndNewPeriodAddsOne)
{
    // Carries the stored 2023 list into 2024 with period 3, which lists shows as "I квартал". On
    // success, stdout holds only the new id and a newline, which trimmed() removes.
    const CliRun carried = cli({u("new-period"), u("--list"), u("LIST"), u("--year"), u("2024"), u("--period"), u("3")});
    EXPECT_EQ(carried.exitCode, 0) << carried.err.toStdString();
    const QString newId = carried.out.trimmed();
    EXPECT_EQ(cli({u("lists")}).out,
              storedListLine() + newId + u("\t2024\tI квартал\t071-001-000123\tООО \"Ромашка\" д'Артаньян\n"));

    // Deleting the original must leave the carried list, so the second lists call shows only the
    // new line.
    const CliRun deleted = cli({u("delete-list"), u("--list"), u("LIST")});
    EXPECT_EQ(deleted.exitCode, 0) << deleted.err.toStdString();
    EXPECT_EQ(deleted.out, u("Перечень %1 удалён\n").arg(listId));
    EXPECT_EQ(cli({u("lists")}).out, newId + u("\t2024\tI квартал\t071-001-000123\tООО \"Ромашка\" д'Артаньян\n"));
}

// A call the command does not declare is refused before anything is done: exit status 2, the
// reason, the command's usage line and where its help is, on stderr.
TEST_F(CliCommandsTest, UndeclaredCallsAreRefusedWithTheUsageLine)
{
    struct Case
    {
        QStringList args;
        QString message;
        QString usage; // the command's synopsis; empty for the program's usage
    };
    // The synopsis lines expected after "Использование:" for the commands used in more than one
    // case.
    const QString deleteUsage = u("delete-list --list ID");
    const QString showUsage = u("show --list ID [--subdiv ID]");
    // The cases cover each refusal: unknown and misspelt options, a repeated option, a missing or
    // empty value, a non-integer value, a missing required option, a value given to a flag, an
    // extra argument, a period other than 3, 6, 9 or 12, and an unknown command.
    const Case cases[] = {
        {{u("delete-list"), u("--list"), u("LIST"), u("--dry-run")}, u("неизвестный параметр «--dry-run»"), deleteUsage},
        {{u("export-xml"), u("--list"), u("LIST"), u("--dir"), u("/tmp"), u("--check-mrak")},
         u("неизвестный параметр «--check-mrak»"), u("export-xml --list ID --dir DIR [--check-mark]")},
        {{u("lists"), u("-x")}, u("неизвестный параметр «-x»"), u("lists")},
        {{u("show"), u("--list"), u("LIST"), u("--list"), u("LIST")}, u("параметр --list указан более одного раза"), showUsage},
        {{u("show"), u("--list")}, u("после --list нужно значение"), showUsage},
        {{u("show"), u("--list=")}, u("после --list нужно значение"), showUsage},
        {{u("show"), u("--list"), u("один")}, u("--list ожидает целое число, получено «один»"), showUsage},
        {{u("show")}, u("не указан параметр --list"), showUsage},
        {{u("lists"), u("--home"), u("")}, u("после --home нужно значение"), u("lists")},
        {{u("lists"), u("--home"), u("/tmp")}, u("параметр --home указан более одного раза"), u("lists")},
        {{u("import-xml"), u("--yes=1"), u("file.xml")}, u("параметр --yes не принимает значения"), u("import-xml [--yes] FILE")},
        {{u("import-xml")}, u("укажите один файл для загрузки"), u("import-xml [--yes] FILE")},
        {{u("lists"), u("LIST")}, u("лишний аргумент «LIST»"), u("lists")},
        {{u("classifier"), u("КлассификаторТиповПеречня"), u("ещё")}, u("лишний аргумент «ещё»"),
         u("classifier NAME")},
        {{u("new-period"), u("--list"), u("LIST"), u("--year"), u("2024"), u("--period"), u("5")},
         u("--period ожидает 3, 6, 9 или 12"), u("new-period --list ID --year Y --period 3|6|9|12 [--progressive]")},
        {{u("удалить")}, u("неизвестная команда «удалить»"), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, QString());
        // The first word of the usage plus a space goes into the help hint. For example, "show
        // --list ID [--subdiv ID]" gives "talven-cli show --help". An empty usage gives
        // "talven-cli --help" and the program's own synopsis.
        const QString command = c.usage.isEmpty() ? QString() : c.usage.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ');
        EXPECT_EQ(run.err, u("talven-cli: %1\nИспользование: talven-cli [--home DIR] %2\nСправка: talven-cli %3--help\n")
                               .arg(QString(c.message).replace(u("LIST"), listId),
                                    c.usage.isEmpty() ? u("КОМАНДА [ПАРАМЕТРЫ]") : c.usage, command));
    }
    // Runs after all refused calls. lists must still print the single stored list, so none of them
    // changed the database.
    EXPECT_EQ(cli({u("lists")}).out, storedListLine()) << "a refused call changed the database";
}

// An empty --home must not quietly mean the program's own folder.
TEST(CliProgramTest, EmptyHomeIsRefused)
{
    // Runs without the fixture's folder. The empty string is the whole value of --home.
    const CliRun run = runCli({u("--home"), QString(), u("lists")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, u("talven-cli: после --home нужно значение\n"
                         "Использование: talven-cli [--home DIR] КОМАНДА [ПАРАМЕТРЫ]\n"
                         "Справка: talven-cli --help\n"));
}

TEST(CliProgramTest, HelpShowsTheCommandTableAndEachCommandsOptions)
{
    const CliRun help = runCli({u("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(u("Использование: talven-cli [--home DIR] КОМАНДА [ПАРАМЕТРЫ]\n"))) << help.out.toStdString();
    // Each command must have its own line in the help table, written as a newline, two spaces, the
    // name and two spaces. Run with --help, it must exit with 0 and begin with its own usage line.
    for (const char *command : {"lists", "show", "delete-list", "export-xml", "import-xml", "check", "classifier",
                                "repair-basis", "new-period"}) {
        EXPECT_TRUE(help.out.contains(u("\n  %1  ").arg(QString::fromLatin1(command)))) << command;
        const CliRun commandHelp = runCli({QString::fromLatin1(command), u("--help")});
        EXPECT_EQ(commandHelp.exitCode, 0) << command;
        EXPECT_TRUE(commandHelp.out.startsWith(u("Использование: talven-cli [--home DIR] %1").arg(QString::fromLatin1(command))))
            << commandHelp.out.toStdString();
    }
    // show's help must list --subdiv with its value name.
    EXPECT_TRUE(runCli({u("show"), u("--help")}).out.contains(u("\n  --subdiv ID  ")));

    // With no arguments the program prints exactly the --help text but exits with 2.
    const CliRun bare = runCli({});
    EXPECT_EQ(bare.exitCode, 2);
    EXPECT_EQ(bare.out, help.out);
}
