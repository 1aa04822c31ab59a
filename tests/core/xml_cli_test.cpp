/*
 * Runs the command-line program in a TestHome folder through runCli and checks what it prints and
 * its exit code. import-xml only asks without --yes, stores and prints the new list id with it,
 * and refuses a second import of the same file. show prints a list as JSON, and export-xml refuses
 * a list whose type is missing. Exit code 0 means done, 1 means refused, and 2 means a wrong call.
 */
#include "TestHome.h"
#include "cli_test_support.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

TEST(XmlCliTest, ImportAsksThenStoresThenRefusesAndExportRefusesAListWithoutItsType)
{
    TestHome home;
    const QString file = QStringLiteral(TALVEN_TEST_DATA_DIR "/xml/import-defaults.xml");

    // Without --yes nothing is stored; the program names what the file holds and exits with 0.
    CliRun run = runCli(home.path(), {QStringLiteral("import-xml"), file});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("В файле находится\nОАО Восток (Перечень за 2007 год)\n"
                                      "Загрузить информацию? (повторите команду с --yes)\n"));

    run = runCli(home.path(), {QStringLiteral("import-xml"), file, QStringLiteral("--yes")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // With --yes the output is just the new list's id.
    const QString listId = run.out.trimmed();
    EXPECT_GT(listId.toInt(), 0) << run.out.toStdString();

    // The same list is now stored, so the import is refused with code 1.
    run = runCli(home.path(), {QStringLiteral("import-xml"), file, QStringLiteral("--yes")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Ошибка в файле:\nВ файле, который Вы пытаетесь открыть"))) << run.err.toStdString();

    // show prints the list as JSON, with subdiv holding arrays of empl objects; each employee is
    // collected as "num fam nam".
    run = runCli(home.path(), {QStringLiteral("show"), QStringLiteral("--list"), listId});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList employees;
    for (const QJsonValue &subdivision : QJsonDocument::fromJson(run.out.toUtf8()).object().value(QStringLiteral("subdiv")).toArray()) {
        for (const QJsonValue &employee : subdivision.toObject().value(QStringLiteral("empl")).toArray()) {
            const QJsonObject e = employee.toObject();
            employees << e.value(QStringLiteral("num")).toString() + QLatin1Char(' ') + e.value(QStringLiteral("fam")).toString()
                             + QLatin1Char(' ') + e.value(QStringLiteral("nam")).toString();
        }
    }
    EXPECT_TRUE(employees.contains(QStringLiteral("112-233-445 95 Орлова Ольга"))) << employees.join(QLatin1Char('|')).toStdString();

    // The file names no list type: the whole-list check refuses the checked mark, and the
    // document schema refuses the file even without it; nothing is written either way.
    QDir().mkpath(home.path() + QStringLiteral("out"));
    const QStringList exportArgs{QStringLiteral("export-xml"), QStringLiteral("--list"), listId, QStringLiteral("--dir"),
                                 home.path() + QStringLiteral("out")};
    run = runCli(home.path(), exportArgs + QStringList{QStringLiteral("--check-mark")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QStringLiteral("Выберите тип перечня!\n"));
    run = runCli(home.path(), exportArgs);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("атрибут «Тип»"))) << run.err.toStdString();
    // Neither refused export leaves a file in the output folder.
    EXPECT_TRUE(QDir(home.path() + QStringLiteral("out")).isEmpty());
}

TEST(XmlCliTest, OtherFilesAndWrongCallsAreToldApart)
{
    TestHome home;
    // The root element decides: an individual records file is named as such and refused, and an
    // unknown root is refused as no file for this program.
    CliRun run = runCli(home.path(), {QStringLiteral("import-xml"), home.writeFile(QStringLiteral("kcv.xml"), "<ЭДКЦВ/>")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("сведения индивидуального учета"))) << run.err.toStdString();

    run = runCli(home.path(), {QStringLiteral("import-xml"), home.writeFile(QStringLiteral("other.xml"), "<Другое/>")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Файл не содержит сведений, предоставляемых в КЦВ"))) << run.err.toStdString();

    // An import without a file and an export without --dir are wrong calls, code 2.
    for (const QStringList &args : {QStringList{QStringLiteral("import-xml")},
                                    QStringList{QStringLiteral("export-xml"), QStringLiteral("--list"), QStringLiteral("1")}})
        EXPECT_EQ(runCli(home.path(), args).exitCode, 2) << args.join(QLatin1Char(' ')).toStdString();

    // A list id that the database does not hold is refused with code 1.
    run = runCli(home.path(), {QStringLiteral("export-xml"), QStringLiteral("--list"), QStringLiteral("5"), QStringLiteral("--dir"), home.path()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Перечень с кодом 5 не найден"))) << run.err.toStdString();
}
