#include "db_test_support.h"
#include "db/ListStore.h"
#include "session_test_lists.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

// talven-cli is built beside this test program.
QString cliProgram()
{
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath()
           + QStringLiteral("/talven-cli");
}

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

class CliCheckTest : public DbTest
{
protected:
    // Stores the list, closes the database and runs "talven-cli check" on it.
    int check(TTheList &list, QString &out, QString &err)
    {
        NullProgress progress;
        ListStore(db()).saveListToDB(list, QString(), progress);
        m_module.reset();
        QProcess process;
        process.start(cliProgram(), {QStringLiteral("--home"), m_home.path(), QStringLiteral("check"),
                                     QStringLiteral("--list"), QString::number(list.list_id)});
        EXPECT_TRUE(process.waitForFinished(60000)) << cliProgram().toStdString();
        out = QString::fromUtf8(process.readAllStandardOutput());
        err = QString::fromUtf8(process.readAllStandardError());
        return process.exitCode();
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

    QProcess process;
    process.start(cliProgram(), {QStringLiteral("--home"), m_home.path(), QStringLiteral("check"), QStringLiteral("--list"),
                                 QStringLiteral("999")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), QStringLiteral("Перечень с id 999 не найден в базе данных\n"));
}
