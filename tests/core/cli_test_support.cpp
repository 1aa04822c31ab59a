/*
 * Starts talven-cli from the folder of the running test binary through QProcess, waits for it, and
 * returns its exit code and both outputs decoded as UTF-8. The full-disk variant changes the child
 * process before it executes, capping how large any file it writes may grow.
 */
#include "cli_test_support.h"

#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <functional>
#include <sys/resource.h>

#include <gtest/gtest.h>

namespace {
CliRun run(const QStringList &args, const std::function<void()> &inChild = {})
{
    // /proc/self/exe links to this test binary, and talven-cli is looked for in that binary's
    // folder.
    const QString program =
        QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath() + QStringLiteral("/talven-cli");
    QProcess process;
    if (inChild)
        process.setChildProcessModifier(inChild);
    process.start(program, args);
    // Waits up to 60 seconds. A timeout or crash is recorded as a failure, but whatever was read
    // is still returned.
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "talven-cli crashed: " << args.join(QLatin1Char(' ')).toStdString();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
}

CliRun runCli(const QStringList &args)
{
    return run(args);
}

CliRun runCli(const QString &home, const QStringList &args)
{
    return runCli(QStringList{QStringLiteral("--home"), home} + args);
}

CliRun runCliOnFullDisk(const QString &home, const QStringList &args, qint64 maxFileBytes)
{
    return run(QStringList{QStringLiteral("--home"), home} + args, [maxFileBytes] {
        // Without the signal a write past the limit fails with EFBIG, as one on a full disk fails.
        std::signal(SIGXFSZ, SIG_IGN);
        // The soft and hard limits are both set to maxFileBytes, so the child cannot raise its own
        // limit.
        const rlimit limit{static_cast<rlim_t>(maxFileBytes), static_cast<rlim_t>(maxFileBytes)};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
}
