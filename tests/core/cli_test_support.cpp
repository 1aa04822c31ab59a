#include "cli_test_support.h"

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

CliRun runCli(const QStringList &args)
{
    const QString program =
        QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath() + QStringLiteral("/talven-cli");
    QProcess process;
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "talven-cli crashed: " << args.join(QLatin1Char(' ')).toStdString();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

CliRun runCli(const QString &home, const QStringList &args)
{
    return runCli(QStringList{QStringLiteral("--home"), home} + args);
}
