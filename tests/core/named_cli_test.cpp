// talven-cli read-is, read-text and load-named-list, and the round trip of a text file into a list
// that is then saved as a checked Перечень file.
#include "cli_test_support.h"
#include "db_test_support.h"
#include "session_test_lists.h"

#include "app/Cp1251.h"
#include "db/ListStore.h"

#include <QDir>

namespace {
QString dataFile(const char *name)
{
    return QStringLiteral(TALVEN_TEST_DATA_DIR "/named/") + QString::fromUtf8(name);
}

// The shipped classifiers' change type and UT class, as the whole-list check wants them.
TSubdivision weldingWithoutEmployees()
{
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
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[2], QStringLiteral("112-233-445 95\tСидоров\tПётр\tИльич\t27-3\t01.07.2023\t30.09.2023") + QString(13, QLatin1Char('\t'))
                            + QStringLiteral("15.03.1970\t\t"));

    run = runCli(home.path(), {QStringLiteral("read-is"), home.writeFile(QStringLiteral("x.xml"), "<Перечень/>")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, QStringLiteral("Файл не содержит сведений, на основании которых можно сформировать поименный список\n"));
}

TEST(NamedCli, ReadTextPrintsTheRowsBeforeALineOfTheWrongShape)
{
    TestHome home;
    const QString text = QStringLiteral("112-233-445 95, Петров ,Иван,,01.01.2023,31.12.2023,1,,27-2 27-ГД\n"
                                        "bad line,,,,,,\n");
    const CliRun run = runCli(home.path(), {QStringLiteral("read-text"), home.writeFile(QStringLiteral("l.txt"), Cp1251::encode(text))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QStringLiteral("112-233-445 95\tПетров\tИван\t\t27-2\t01.01.2023\t31.12.2023\t\t27-ГД") + QString(13, QLatin1Char('\t'))
                           + QLatin1Char('\n'));
    EXPECT_EQ(run.err, QStringLiteral("Выбранный Вами файл не соответствует требуемому формату (подробности в руководстве "
                                      "пользователя, п. 6.2).\nСтрока 2: строка должна начинаться со страхового номера "
                                      "вида XXX-XXX-XXX XX и запятой и содержать не меньше семи полей через запятую.\n"));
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
    ListStore(db()).saveListToDB(list, QString(), progress);
    m_module.reset();
    const QString id = QString::number(list.list_id);

    const QString text = QStringLiteral("112-233-445 95,Петров,Иван,,01.01.2000,31.12.2000,,,27-2,2010100а,сварщик,В3.1\n");
    const QString file = m_home.writeFile(QStringLiteral("named.txt"), Cp1251::encode(text));
    CliRun run = runCli(m_home.path(), {QStringLiteral("load-named-list"), file, QStringLiteral("--list"), id,
                                        QStringLiteral("--subdiv"), QStringLiteral("1"), QStringLiteral("--year"),
                                        QStringLiteral("2021"), QStringLiteral("--text")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("Подразделение (1) Сварочный цех\n"
                                      "Работник 112-233-445 95 Петров, период работы 01.01.2021-31.12.2021 загружен\n"));

    run = runCli(m_home.path(), {QStringLiteral("check"), QStringLiteral("--list"), id});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_EQ(run.out, QString());

    const QString folder = m_home.path() + QStringLiteral("out");
    QDir().mkpath(folder);
    run = runCli(m_home.path(), {QStringLiteral("export-xml"), QStringLiteral("--list"), id, QStringLiteral("--dir"), folder,
                                 QStringLiteral("--check-mark")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString written = Cp1251::decode(m_home.readFile(QStringLiteral("out/") + run.out.trimmed()));
    EXPECT_TRUE(written.contains(QStringLiteral("112-233-445 95"))) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("Сварщик")));

    // The same file again: the period is present, so it is skipped and nothing is added.
    run = runCli(m_home.path(), {QStringLiteral("load-named-list"), file, QStringLiteral("--list"), id, QStringLiteral("--subdiv"),
                                 QStringLiteral("1"), QStringLiteral("--year"), QStringLiteral("2021"), QStringLiteral("--text")});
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
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("В Перечне нет подразделения 1/Участок 9"))) << run.err.toStdString();
}
