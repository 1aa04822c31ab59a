/*
 * Tests SafeFileWriter, which writes into a hidden temporary file beside the target and puts it at
 * the target's name on commit. Cases cover links and older files at that name, a write that fails
 * under a size limit, refusals for a folder at the name and for a missing folder, and the removal
 * of temporaries left by killed writers. written() runs the open, write and commit steps in that
 * order and returns the failure text, empty on success.
 */
#include "FileSizeLimit.h"
#include "TestHome.h"

#include "app/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>

#include <gtest/gtest.h>

namespace {
QString written(const QString &target, const QByteArray &content)
{
    // The first failing step ends the run; its failure() text is what the tests compare.
    SafeFileWriter file(target);
    if (!file.open())
        return file.failure();
    file.write(content);
    return file.commit() ? QString() : file.failure();
}

QStringList hiddenFiles(const QString &folder)
{
    // A hidden file here is any name starting with a dot; QDir::System lists dangling links as
    // well.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QRegularExpression(QStringLiteral("^\\.")));
}

struct TargetCase
{
    const char *name;
    // Puts something at the target's place; returns the file a link there leads to, if any.
    std::function<QString(const TestHome &, const QString &target)> prepare;
    // What that file holds afterwards; none: it must not exist.
    const char *linkedAfter;
};

QByteArray contentOf(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}
}

// Whatever stands at the target's name, the new file takes its place; a link is replaced, never
// written through, and a dangling one creates nothing.
TEST(SafeFileWriterTest, TheNewFileTakesTheTargetsPlaceAndNeverWritesThroughALink)
{
    // Each case runs in a fresh TestHome with its own out folder.
    const TargetCase cases[] = {
        {"nothing", [](const TestHome &, const QString &) { return QString(); }, nullptr},
        {"an older file",
         [](const TestHome &home, const QString &) {
             home.writeFile(QStringLiteral("out/report.rtf"), "old");
             return QString();
         },
         nullptr},
        {"a link to a file outside the folder",
         [](const TestHome &home, const QString &target) {
             const QString outside = home.writeFile(QStringLiteral("elsewhere/secret.txt"), "untouched");
             // This makes the target name a link that leads to a file outside the out folder.
             QFile::link(outside, target);
             return outside;
         },
         "untouched"},
        {"a dangling link",
         [](const TestHome &home, const QString &target) {
             const QString missing = home.path() + QStringLiteral("elsewhere/created.txt");
             QDir().mkpath(home.path() + QStringLiteral("elsewhere"));
             QFile::link(missing, target);
             return missing;
         },
         nullptr},
    };
    for (const TargetCase &c : cases) {
        SCOPED_TRACE(c.name);
        TestHome home;
        QDir().mkpath(home.path() + QStringLiteral("out"));
        const QString target = home.path() + QStringLiteral("out/report.rtf");
        // prepare() returns the file a link leads to, or an empty string when there is no link.
        const QString linked = c.prepare(home, target);

        EXPECT_EQ(written(target, "new content"), QString());

        // After the write, the target is a regular file even where a link stood.
        EXPECT_FALSE(QFileInfo(target).isSymLink());
        EXPECT_EQ(home.readFile(QStringLiteral("out/report.rtf")), "new content");
        if (!linked.isEmpty()) {
            // A linked file that existed keeps its content; one a dangling link pointed at must
            // still not exist.
            EXPECT_EQ(QFileInfo::exists(linked), c.linkedAfter != nullptr);
            if (c.linkedAfter)
                EXPECT_EQ(contentOf(linked), c.linkedAfter);
        }
        // No temporary file may be left once the commit has succeeded.
        EXPECT_EQ(hiddenFiles(home.path() + QStringLiteral("out")), QStringList());
    }
}

TEST(SafeFileWriterTest, AFailedWriteLeavesTheOldFileAndSaysWhyInRussian)
{
    TestHome home;
    const QString target = home.writeFile(QStringLiteral("report.html"), "the old report");
    QString failure;
    {
        // The limit holds only inside this scope; a 64 KiB write against 4096 must fail.
        const FileSizeLimit limit(4096);
        failure = written(target, QByteArray(64 * 1024, 'x'));
    }
    // The Russian failure text names the size limit as the cause.
    EXPECT_EQ(failure, QStringLiteral("ошибка записи: файл превысил наибольший размер, допустимый для этого диска или пользователя"));
    EXPECT_EQ(home.readFile(QStringLiteral("report.html")), "the old report");
    EXPECT_EQ(hiddenFiles(home.path()), QStringList()) << "the temporary file is removed";
}

TEST(SafeFileWriterTest, AFolderAtTheTargetsNameOrAMissingFolderIsRefusedWithTheReason)
{
    TestHome home;
    QDir().mkpath(home.path() + QStringLiteral("report.pdf"));
    EXPECT_EQ(written(home.path() + QStringLiteral("report.pdf"), "x"),
              QStringLiteral("не удалось заменить прежний файл: под этим именем находится папка, а не файл"));
    EXPECT_TRUE(QFileInfo(home.path() + QStringLiteral("report.pdf")).isDir());
    EXPECT_EQ(written(home.path() + QStringLiteral("missing/report.pdf"), "x"),
              QStringLiteral("папка %1 не найдена").arg(QDir::toNativeSeparators(home.path() + QStringLiteral("missing"))));
}

// A writer killed at work leaves its temporary file; the next writer into the folder removes it,
// but never the file of a writer still at work.
TEST(SafeFileWriterTest, LeftoversOfAKilledWriterGoButAWorkingWritersFileStays)
{
    TestHome home;
    // A leftover is named with a dot, the target's name, a dot and a suffix. The second file has
    // the same form for another target, so it must stay.
    const QString leftover = home.writeFile(QStringLiteral(".report.rtf.Ab12Cd"), "half a report");
    const QString otherName = home.writeFile(QStringLiteral(".notes.txt.Ab12Cd"), "not ours");
    SafeFileWriter working(home.path() + QStringLiteral("report.rtf"));
    ASSERT_TRUE(working.open());
    // Opening a writer on report.rtf is enough to remove the leftover for that name.
    EXPECT_FALSE(QFileInfo::exists(leftover));

    EXPECT_EQ(written(home.path() + QStringLiteral("report.rtf"), "another"), QString());
    // The second writer commits while the first is still open, and the first one's temporary file
    // must survive it.
    EXPECT_TRUE(QFileInfo::exists(working.temporaryFile())) << "still being written";
    EXPECT_TRUE(QFileInfo::exists(otherName)) << "the leftover of another file's name";
    working.write("first");
    // The working writer commits last, so its content ends up at the name.
    EXPECT_TRUE(working.commit());
    EXPECT_EQ(home.readFile(QStringLiteral("report.rtf")), "first");
}
