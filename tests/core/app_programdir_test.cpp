/*
 * Tests how the program folder is chosen, filled and locked. resolve() is checked to prefer an
 * explicit path, then TALVEN_HOME, then the executable's folder, or a folder under HOME when the
 * program lies in an installed layout. Other tests check that Temp is emptied, that data files are
 * copied without overwriting what is already there, how installed data is found, and the folder
 * lock, including a lock left by a killed process. ScopedEnvironment undoes a test's changes to
 * the environment.
 */
#include "app/ProgramDir.h"
#include "app/ProgramFolderLock.h"

#include "TestHome.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Sets an environment variable for one test and gives the old value back afterwards.
class ScopedEnvironment
{
public:
    // Whether the variable was set is kept on its own, because qgetenv gives an empty value both
    // for an unset and for an empty variable. A null value unsets the variable.
    ScopedEnvironment(const char *name, const QString &value)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    }
    ~ScopedEnvironment()
    {
        // This restores the old state exactly, unsetting the variable when it was not set before.
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_wasSet;
    QByteArray m_old;
};

void writeFile(const QString &path, const QByteArray &content)
{
    // Parent folders are created first, so a nested path can be written in one call.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // ASSERT_TRUE in a void helper returns from the helper only; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}
}

TEST(ProgramDirTest, TheHomeOptionWinsOverTheEnvironmentAndTheExecutableFolder)
{
    QTemporaryDir base;
    const QString exeDir = base.path() + QStringLiteral("/bin");
    QDir().mkpath(exeDir);

    qputenv("TALVEN_HOME", (base.path() + QStringLiteral("/env")).toUtf8());
    // The option path is normalised, so "/opt/../home" becomes "/home/" with a trailing slash, and
    // the folder is created.
    const QString home = ProgramDir::resolve(base.path() + QStringLiteral("/opt/../home"), exeDir);
    EXPECT_EQ(home, base.path() + QStringLiteral("/home/"));
    EXPECT_TRUE(QDir(home).exists());

    // With no option, the environment variable decides.
    EXPECT_EQ(ProgramDir::resolve(QString(), exeDir), base.path() + QStringLiteral("/env/"));

    qunsetenv("TALVEN_HOME");
    // With neither option nor variable, the executable's own folder is used, also with a trailing
    // slash.
    EXPECT_EQ(ProgramDir::resolve(QString(), exeDir), exeDir + QLatin1Char('/'));
}

TEST(ProgramDirTest, TempIsEmptiedButKept)
{
    TestHome home;
    home.writeFile(QStringLiteral("Temp/a.xml"), "a");
    // A hidden file checks that emptying reaches dot-files too.
    home.writeFile(QStringLiteral("Temp/.hidden"), "b");
    ProgramDir::emptyTempFolder(home.path());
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
        // README.md and the manual source folder are not expected among the copies.
        if (relative != QStringLiteral("README.md") && !relative.startsWith(QStringLiteral("manual/")))
            files << relative;
    }
    ASSERT_FALSE(files.isEmpty()) << "the program ships data files";
    // The first file is written beforehand to show that a file already there is not overwritten.
    home.writeFile(files.first(), "the user's own edition");

    ProgramDir::installMissingDataFiles(home.path());
    for (const QString &file : files)
        EXPECT_TRUE(QFile::exists(home.path() + file)) << file.toStdString();
    EXPECT_EQ(home.readFile(files.first()), QByteArray("the user's own edition"));
}

// An installed program (bin/ beside share/talven, as a package lays it out) reads the data shipped
// with it, wherever the installation lies, and keeps its folder in the user's home even when its
// bin folder is writable, as /usr/bin is for root.
TEST(ProgramDirTest, AnInstalledProgramReadsItsOwnDataAndKeepsItsFolderInTheUsersHome)
{
    QTemporaryDir base;
    const QString exeDir = base.path() + QStringLiteral("/usr/bin");
    const QString installed = base.path() + QStringLiteral("/usr/share/talven");
    QDir().mkpath(exeDir);
    writeFile(installed + QStringLiteral("/perech-vemt.xsd"), "the installed edition");
    writeFile(installed + QStringLiteral("/templates/list.frx"), "an installed template");
    // The installed manual lies at the top of the installed data folder, not in a manual
    // subfolder.
    writeFile(installed + QLatin1Char('/') + QFileInfo(ProgramDir::shippedManualFile()).fileName(), "%PDF- installed manual");
    // With the variable unset and HOME pointed into the temporary folder, the test neither reads
    // nor touches the real user's home.
    ScopedEnvironment noHomeVariable("TALVEN_HOME", QString());
    ScopedEnvironment userHome("HOME", base.path() + QStringLiteral("/user"));

    const QString home = ProgramDir::resolve(QString(), exeDir);
    // An installed layout puts the folder at HOME/.local/share/talven/, not beside the executable.
    EXPECT_EQ(home, base.path() + QStringLiteral("/user/.local/share/talven/"));
    EXPECT_EQ(ProgramDir::installedDataDir(exeDir), installed);
    EXPECT_EQ(ProgramDir::shippedDataDir(), installed);

    ProgramDir::installMissingDataFiles(home);
    const auto copied = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_EQ(copied(home + QStringLiteral("perech-vemt.xsd")), QByteArray("the installed edition"));
    EXPECT_EQ(copied(home + QStringLiteral("templates/list.frx")), QByteArray("an installed template"));
    EXPECT_EQ(copied(ProgramDir::manualFile(home)), QByteArray("%PDF- installed manual"));
    // Nothing may be written beside the executable.
    EXPECT_EQ(QDir(exeDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

TEST(ProgramDirTest, AProgramOutsideAnInstallationHasNoInstalledData)
{
    QTemporaryDir base;
    const QString exeDir = base.path() + QStringLiteral("/build/bin");
    QDir().mkpath(exeDir);
    // A share folder without the program's own subfolder does not make an installation.
    QDir().mkpath(base.path() + QStringLiteral("/build/share"));
    EXPECT_EQ(ProgramDir::installedDataDir(exeDir), QString());
    EXPECT_EQ(ProgramDir::installedDataDir(QString()), QString()) << "no folder is no installation";
}

// Two holders of one program folder: the second is refused while the first runs, and gets it once
// the first has let go, or has died without letting go.
TEST(ProgramFolderLockTest, TheFolderIsRefusedWhileAnotherHolderLives)
{
    QTemporaryDir folder;
    {
        // The inner scope ends both holders, so their destructors let go of the lock before the
        // next try.
        ProgramFolderLock first(folder.path());
        ASSERT_TRUE(first.tryLock());
        ProgramFolderLock second(folder.path());
        EXPECT_FALSE(second.tryLock());
    }
    ProgramFolderLock afterwards(folder.path());
    EXPECT_TRUE(afterwards.tryLock());
}

TEST(ProgramFolderLockTest, ALockLeftByACrashedCopyIsTakenOver)
{
    QTemporaryDir folder;
    // The child takes the lock and kills itself with SIGKILL. If it cannot take the lock it exits
    // with 2 instead, which the parent's WIFSIGNALED check then reports.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ProgramFolderLock held(folder.path());
        if (!held.tryLock())
            _exit(2);
        raise(SIGKILL); // dies holding it: no destructor runs
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child could not take the lock";
    // The lock file is still there, yet the next holder gets the folder, since its holder no
    // longer lives.
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("talven.lock"))));
    ProgramFolderLock next(folder.path());
    EXPECT_TRUE(next.tryLock());
}
