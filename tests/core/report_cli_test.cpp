#include "ReportSampleList.h"
#include "cli_test_support.h"
#include "db_test_support.h"

#include "db/ListStore.h"

#include <QFile>

namespace {
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

QByteArray start(const QString &fileName, int bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

class ReportCliTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        TTheList list = ReportSampleList::make();
        NullProgress progress;
        ListStore(db()).saveListToDB(list, QString(), progress);
        m_listId = QString::number(list.list_id);
        m_module.reset();
    }

    CliRun print(const QString &report, const QString &format, const QString &out, const QString &listId = QString())
    {
        return runCli(m_home.path(), {u("print"), u("--list"), listId.isEmpty() ? m_listId : listId, u("--report"), report,
                                      u("--format"), format, u("--out"), out});
    }

    QString m_listId;
};
}

TEST_F(ReportCliTest, EachReportIsWrittenInEachFormat)
{
    const struct
    {
        const char *format;
        QByteArray begins;
    } formats[] = {{"pdf", "%PDF"}, {"rtf", "{\\rtf1"}, {"odt", "PK"}, {"html", "<!DOCTYPE"}};
    for (const QString &report : {u("list"), u("nameList"), u("include"), u("nameListReport")}) {
        for (const auto &f : formats) {
            const QString out = m_home.path() + report + u(".") + QString::fromLatin1(f.format);
            const CliRun run = print(report, QString::fromLatin1(f.format), out);
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            EXPECT_EQ(run.out, out + u("\n"));
            EXPECT_TRUE(start(out, 32).startsWith(f.begins)) << out.toStdString();
        }
    }
}

TEST_F(ReportCliTest, AWrongReportFormatOrListIsRefusedAndWritesNothing)
{
    const QString out = m_home.path() + u("report.pdf");
    const struct
    {
        QString report, format, listId;
        int exitCode;
        QString error;
    } cases[] = {
        {u("other"), u("pdf"), QString(), 2, u("неизвестный отчет «other»: укажите list, nameList, include, nameListReport")},
        {u("list"), u("doc"), QString(), 2, u("неизвестный формат «doc»: укажите rtf, odt, pdf, html")},
        {u("list"), u("pdf"), u("999"), 1, u("Перечень с кодом 999 не найден в базе данных")},
    };
    for (const auto &c : cases) {
        const CliRun run = print(c.report, c.format, out, c.listId);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.error.toStdString();
        EXPECT_TRUE(run.err.contains(c.error)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
    const CliRun intoMissingFolder = print(u("list"), u("pdf"), m_home.path() + u("нет/report.pdf"));
    EXPECT_EQ(intoMissingFolder.exitCode, 1);
    EXPECT_TRUE(intoMissingFolder.err.contains(u("Не удалось сохранить отчет в файле"))) << intoMissingFolder.err.toStdString();
}
