#include "cli_test_support.h"
#include "db_test_support.h"
#include "db/ListStore.h"
#include "session_test_lists.h"

#include "app/Cp1251.h"

#include <QDir>

namespace {

// The shipped classifiers and rules: their change type, and the UT class that 27-2 asks for.
TSubdivision withShippedCodes(TSubdivision subdivision)
{
    for (TListPosition &position : subdivision.pos) {
        position.posType = QStringLiteral("ДОБАВЛЕНА");
        position.utClass = QStringLiteral("В3.1");
        position.specDate = QStringLiteral("01.02.2020");
    }
    for (TEmployee &employee : subdivision.empl)
        employee.workPeriod[0].utClass = QStringLiteral("В3.1");
    return subdivision;
}

// A subdivision whose only problem is a warning: its position names no confirming document.
TSubdivision subdivisionWithWarningOnly()
{
    TSubdivision subdivision = withShippedCodes(cleanSubdivision());
    subdivision.pos[0].docs.clear();
    return subdivision;
}

class CliCheckTest : public DbTest
{
protected:
    // Stores the list, closes the database and runs "talven-cli check" on it.
    int check(TTheList &list, QString &out, QString &err)
    {
        const CliRun run = runCliOnStored(list, {QStringLiteral("check"), QStringLiteral("--list"), QStringLiteral("LIST")});
        out = run.out;
        err = run.err;
        return run.exitCode;
    }

    // Stores the list, closes the database and runs talven-cli on it; "LIST" in the arguments
    // stands for the stored list's id.
    CliRun runCliOnStored(TTheList &list, QStringList args)
    {
        if (!m_module)
            reopen();
        NullProgress progress;
        ListStore(db()).saveListToDB(list, QString(), progress);
        m_module.reset();
        args.replaceInStrings(QStringLiteral("LIST"), QString::number(list.list_id));
        return runCli(m_home.path(), args);
    }
};

} // namespace

TEST_F(CliCheckTest, CleanListPrintsNothing)
{
    TTheList list = generalDataOfTestList();
    list.subdiv.push_back(withShippedCodes(cleanSubdivision()));
    QString out, err;
    EXPECT_EQ(check(list, out, err), 0) << err.toStdString();
    EXPECT_EQ(out, QString());
}

TEST_F(CliCheckTest, ListWithProblemsPrintsTheProtocolAndFails)
{
    TTheList list = generalDataOfTestList();
    list.subdiv.push_back(withShippedCodes(cleanSubdivision()));
    list.subdiv.push_back(withShippedCodes(faultySubdivision()));
    list.setNav1(QStringLiteral("01.05.2021"), QStringLiteral("31.10.2021"));
    QString out, err;
    EXPECT_EQ(check(list, out, err), 1) << err.toStdString();
    EXPECT_EQ(out, QStringLiteral("Подразделение № 2 \"\", Участок \"Участок 1\":\n"
                                  "- Не заполнено поле \"Наименование подразделения\"\n"
                                  "- Позиции шт. расписания, строка 1: Не указано наименование профессии\n"
                                  "- Позиции шт. расписания, строка 2: Ожидалось 1. Фактическая численность (3 чел.) не "
                                  "совпадает с численностью, расчитанной по поименному списку (1 чел.) (фактическая "
                                  "численность должна соответствовать поименному списку)\n"
                                  "- Для организации указан навигационный период, но соответствующей позиции штатного "
                                  "расписания не найдено.\n"));
}

TEST_F(CliCheckTest, GeneralDataProblemOrUnknownListFails)
{
    TTheList list = generalDataOfTestList();
    list.name.clear();
    QString out, err;
    EXPECT_EQ(check(list, out, err), 1);
    EXPECT_EQ(out, QString());
    EXPECT_EQ(err, QStringLiteral("Укажите наименование организации!\n"));

    const CliRun run = runCli(m_home.path(), {QStringLiteral("check"), QStringLiteral("--list"), QStringLiteral("999")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QStringLiteral("talven-cli: Перечень с кодом 999 не найден в базе данных\n"));
}

// export-xml --check-mark lets the whole-list check decide whether the file is written at all: an
// error refuses with the protocol that check prints, warnings alone are shown and the file gets
// its mark. Without --check-mark the list is written unchecked, as before.
TEST_F(CliCheckTest, CheckedExportIsRefusedOnAnErrorAndWritesNothing)
{
    const QString errorsTitle = QStringLiteral("Имеются следующие ошибки. Перечень не может быть сохранен.\n");
    const QString warningsTitle = QStringLiteral("Имеются следующие предупреждения. Перечень может быть сохранен.\n");
    struct Case
    {
        const char *what;
        QString orgName;
        TSubdivision subdivision;
        bool checkMark;
        int exitCode;
        QString errHead;    // stderr starts with it
        bool protocolShown; // and then holds what check prints
        bool written;
    };
    const Case cases[] = {
        {"error line", QStringLiteral("ООО Ромашка"), withShippedCodes(faultySubdivision()), true, 1, errorsTitle, true, false},
        {"general data", QString(), withShippedCodes(cleanSubdivision()), true, 1,
         QStringLiteral("Укажите наименование организации!\n"), false, false},
        {"warnings only", QStringLiteral("ООО Ромашка"), subdivisionWithWarningOnly(), true, 0, warningsTitle, true, true},
        {"clean", QStringLiteral("ООО Ромашка"), withShippedCodes(cleanSubdivision()), true, 0, QString(), true, true},
        {"no mark asked", QStringLiteral("ООО Ромашка"), withShippedCodes(faultySubdivision()), false, 0, QString(), false, true},
    };
    int caseNumber = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TTheList list = generalDataOfTestList();
        list.num = QStringLiteral("000-000-%1").arg(++caseNumber, 6, 10, QLatin1Char('0')); // a list of its own
        list.date = QStringLiteral("14.01.2022"); // the document schema asks for it
        list.name = c.orgName;
        list.subdiv.push_back(c.subdivision);
        const QString folder = m_home.path() + QString::fromUtf8(c.what);
        QDir().mkpath(folder);
        QStringList args{QStringLiteral("export-xml"), QStringLiteral("--list"), QStringLiteral("LIST"), QStringLiteral("--dir"), folder};
        if (c.checkMark)
            args << QStringLiteral("--check-mark");
        const CliRun run = runCliOnStored(list, args);
        const QString protocol =
            runCli(m_home.path(), {QStringLiteral("check"), QStringLiteral("--list"), QString::number(list.list_id)}).out;

        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_EQ(run.err, c.errHead + (c.protocolShown ? protocol : QString()));
        const QStringList files = QDir(folder).entryList(QDir::Files);
        EXPECT_EQ(files.size(), c.written ? 1 : 0) << files.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.out, c.written ? files.value(0) + QLatin1Char('\n') : QString());
        if (c.written) {
            const QString written = Cp1251::decode(m_home.readFile(QString::fromUtf8(c.what) + QLatin1Char('/') + files.value(0)));
            EXPECT_EQ(written.contains(QStringLiteral("ПровереноПриВыгрузке=\"true\"")), c.checkMark);
        }
    }
}
