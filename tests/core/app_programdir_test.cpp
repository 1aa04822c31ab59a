#include "app/ProgramDir.h"

#include "TestHome.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ProgramDirTest, TheHomeOptionWinsOverTheEnvironmentAndTheExecutableFolder)
{
    TestHome restore;
    QTemporaryDir base;
    const QString exeDir = base.path() + QStringLiteral("/bin");
    QDir().mkpath(exeDir);

    qputenv("TALVEN_HOME", (base.path() + QStringLiteral("/env")).toUtf8());
    ProgramDir::resolve(base.path() + QStringLiteral("/opt/../home"), exeDir);
    EXPECT_EQ(programDir(), base.path() + QStringLiteral("/home/"));
    EXPECT_TRUE(QDir(programDir()).exists());

    ProgramDir::resolve(QString(), exeDir);
    EXPECT_EQ(programDir(), base.path() + QStringLiteral("/env/"));

    qunsetenv("TALVEN_HOME");
    ProgramDir::resolve(QString(), exeDir);
    EXPECT_EQ(programDir(), exeDir + QLatin1Char('/'));
}

TEST(ProgramDirTest, TempIsEmptiedButKept)
{
    TestHome home;
    home.writeFile(QStringLiteral("Temp/a.xml"), "a");
    home.writeFile(QStringLiteral("Temp/.hidden"), "b");
    ProgramDir::emptyTempFolder();
    EXPECT_TRUE(QDir(home.path() + QStringLiteral("Temp")).exists());
    EXPECT_TRUE(QDir(home.path() + QStringLiteral("Temp")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST(ProgramDirTest, MissingDataFilesAreCopiedAndFilesAlreadyThereAreLeftAlone)
{
    TestHome home;
    const QDir shipped(ProgramDir::shippedDataDir());
    QStringList files;
    QDirIterator it(shipped.absolutePath(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = shipped.relativeFilePath(it.next());
        if (relative != QStringLiteral("README.md") && !relative.startsWith(QStringLiteral("manual/")))
            files << relative;
    }
    ASSERT_FALSE(files.isEmpty()) << "the program ships data files";
    home.writeFile(files.first(), "the user's own edition");

    ProgramDir::installMissingDataFiles();
    for (const QString &file : files)
        EXPECT_TRUE(QFile::exists(home.path() + file)) << file.toStdString();
    EXPECT_EQ(home.readFile(files.first()), QByteArray("the user's own edition"));
}
