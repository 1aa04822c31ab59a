/*
 * Runs the command-line "print" command against a sample list stored in the test database, and
 * checks what lands in the output file, on standard output and on standard error. SetUp stores the
 * list once per test and remembers its id. print() builds the full argument list, so each test
 * varies only the report, the format, the output path and, when needed, the list id. The tests
 * cover every report in every format, refused arguments, a disk that fills during the write, links
 * at the output name, and a session without a runtime folder.
 */
#include "ReportSampleList.h"
#include "cli_test_support.h"
#include "db_test_support.h"

#include "db/ListStore.h"

#include <QFile>
#include <QFileInfo>

namespace {
// Literals in these tests hold Cyrillic text, so they go through UTF-8 rather than Latin-1.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// Reads the first bytes of a file. A file that cannot be opened yields an empty array, so a
// signature check on it fails the test rather than stopping it.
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
        // Every test prints from this stored sample unless it passes another id to print().
        TTheList list = ReportSampleList::make();
        NullProgress progress;
        ListStore(db()).saveListToDB(list, QString(), progress);
        // The id is read from the list after the save, and it becomes the default --list argument.
        m_listId = QString::number(list.list_id);
        m_module.reset();
    }

    // An empty listId means the list stored in SetUp. The output path is passed as given, so a
    // caller decides whether it exists, is a link or points into a missing folder.
    CliRun print(const QString &report, const QString &format, const QString &out, const QString &listId = QString())
    {
        return runCli(m_home.path(), {u("print"), u("--list"), listId.isEmpty() ? m_listId : listId, u("--report"), report,
                                      u("--format"), format, u("--out"), out});
    }

    QString m_listId;
};
}

// Four reports times five formats makes twenty runs. Each run must exit 0, print exactly the
// output path and a newline, and write a file that starts with its format's signature.
TEST_F(ReportCliTest, EachReportIsWrittenInEachFormat)
{
    // Expected leading bytes: a PDF header, an RTF group, the zip marker "PK" for odt and xlsx
    // (both are zip packages), and an HTML doctype.
    const struct
    {
        const char *format;
        QByteArray begins;
    } formats[] = {{"pdf", "%PDF"}, {"rtf", "{\\rtf1"}, {"odt", "PK"}, {"html", "<!DOCTYPE"}, {"xlsx", "PK"}};
    for (const QString &report : {u("list"), u("nameList"), u("include"), u("nameListReport")}) {
        for (const auto &f : formats) {
            // The file name joins the report and the format, so each of the twenty runs writes its
            // own file.
            const QString out = m_home.path() + report + u(".") + QString::fromLatin1(f.format);
            const CliRun run = print(report, QString::fromLatin1(f.format), out);
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            EXPECT_EQ(run.out, out + u("\n"));
            // 32 bytes is more than the longest signature, so the prefix check never runs short of
            // data.
            EXPECT_TRUE(start(out, 32).startsWith(f.begins)) << out.toStdString();
        }
    }
}

// An unknown report or format exits with code 2, and the message names the accepted values. A list
// id absent from the database exits with code 1. No case may create the output file.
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
        {u("list"), u("doc"), QString(), 2, u("неизвестный формат «doc»: укажите rtf, odt, pdf, html, xlsx")},
        {u("list"), u("pdf"), u("999"), 1, u("Перечень с кодом 999 не найден в базе данных")},
    };
    for (const auto &c : cases) {
        const CliRun run = print(c.report, c.format, out, c.listId);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.error.toStdString();
        EXPECT_TRUE(run.err.contains(c.error)) << run.err.toStdString();
        // All cases share one output path, so a file left by an earlier case would also fail every
        // later check.
        EXPECT_FALSE(QFile::exists(out));
    }
    // The folder "нет" is never created, so the save itself fails: exit code 1 and the
    // save-failure message, with no argument error.
    const CliRun intoMissingFolder = print(u("list"), u("pdf"), m_home.path() + u("нет/report.pdf"));
    EXPECT_EQ(intoMissingFolder.exitCode, 1);
    EXPECT_TRUE(intoMissingFolder.err.contains(u("Не удалось сохранить отчет в файле"))) << intoMissingFolder.err.toStdString();
}

// A disk that fills up while the report is written: the command fails and says why in Russian,
// and the report written before stays whole. (The database's shared-memory file needs 32 KiB, so
// the disk holds that much; the report of a large named list is larger.)
TEST_F(ReportCliTest, PrintOnAFullDiskFailsWithTheReasonAndKeepsTheOldFile)
{
    constexpr qint64 diskBytes = 48 * 1024;
    // The year differs from the fixture's sample, so this is stored as a separate list. Its 400
    // extra employees, copied from the first one with numbered surnames, make the named-list
    // report larger than the 48 KiB disk.
    TTheList large = ReportSampleList::make();
    large.year = u("2030");
    const TEmployee model = large.subdiv.front().empl.front();
    for (int i = 0; i < 400; ++i) {
        TEmployee employee = model;
        employee.fam += QString::number(i);
        large.subdiv.front().empl.push_back(employee);
    }
    {
        // Saved through a module of its own on the home folder. The block ends, and the module is
        // destroyed, before any command runs.
        TListDBModule module(m_home.path(), TLogger::instance());
        NullProgress progress;
        ListStore(module.connection()).saveListToDB(large, QString(), progress);
    }
    const QString largeId = QString::number(large.list_id);
    for (const char *format : {"rtf", "html"}) {
        SCOPED_TRACE(format);
        const QString out = m_home.path() + u("report.") + QString::fromLatin1(format);
        // A normal run first writes the report, giving an earlier file that the failing run must
        // leave intact.
        ASSERT_EQ(print(u("nameList"), QString::fromLatin1(format), out, largeId).exitCode, 0);
        QFile old(out);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        const QByteArray before = old.readAll();
        old.close();
        // The earlier report is larger than the disk, so writing it again cannot fit and must fail
        // partway.
        ASSERT_GT(before.size(), diskBytes);

        const CliRun run = runCliOnFullDisk(m_home.path(), {u("print"), u("--list"), largeId, u("--report"), u("nameList"),
                                                             u("--format"), QString::fromLatin1(format), u("--out"), out},
                                            diskBytes);

        EXPECT_EQ(run.exitCode, 1);
        // A failed print writes no file name to standard output.
        EXPECT_EQ(run.out, QString());
        EXPECT_TRUE(run.err.contains(u("Не удалось сохранить отчет в файле %1: ошибка записи: файл превысил наибольший размер").arg(out)))
            << run.err.toStdString();
        // Reading the file again and finding the same bytes shows that the failed run neither
        // truncated nor partly overwrote it.
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), before);
    }
}

// A link at the report's name is replaced by the report; the file it led to stays as it was, and a
// dangling one creates nothing.
TEST_F(ReportCliTest, PrintReplacesALinkAtTheReportsNameAndNeverWritesThroughIt)
{
    const QString outside = m_home.writeFile(u("elsewhere/keep.txt"), "untouched");
    const QString missing = m_home.path() + u("elsewhere/never.txt");
    // Two link targets: an existing file, and a path that does not exist, which makes a dangling
    // link.
    for (const QString &linked : {outside, missing}) {
        SCOPED_TRACE(linked.toStdString());
        const QString out = m_home.path() + u("report.rtf");
        // The previous pass left a regular file at this name, and QFile::link does not replace an
        // existing file.
        QFile::remove(out);
        ASSERT_TRUE(QFile::link(linked, out));

        const CliRun run = print(u("list"), u("rtf"), out);

        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // After printing, the output name holds a regular RTF file, not the link.
        EXPECT_FALSE(QFileInfo(out).isSymLink());
        EXPECT_TRUE(start(out, 8).startsWith("{\\rtf1"));
    }
    // Checked after both passes: the linked file keeps its text, and the dangling target was never
    // created.
    EXPECT_EQ(m_home.readFile(u("elsewhere/keep.txt")), "untouched");
    EXPECT_FALSE(QFile::exists(missing));
}

// A terminal session without a desktop has no runtime folder; printing there says nothing but the
// file's name.
TEST_F(ReportCliTest, PrintWithoutARuntimeFolderPrintsOnlyTheFilesName)
{
    // The previous value is kept so that it can be restored after the run. An unset or empty
    // variable stays unset afterwards.
    const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    const QString out = m_home.path() + u("report.pdf");
    const CliRun run = print(u("list"), u("pdf"), out);
    if (!previous.isEmpty())
        qputenv("XDG_RUNTIME_DIR", previous);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, out + u("\n"));
    // Standard error must be empty too: the missing runtime folder produces no warning text.
    EXPECT_EQ(run.err, QString());
}
