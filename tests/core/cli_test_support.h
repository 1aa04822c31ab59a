#pragma once

#include <QStringList>

// What a run of talven-cli gave back.
struct CliRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs talven-cli, built beside this test program, with exactly these arguments.
CliRun runCli(const QStringList &args);
// Runs it on a program folder: "--home home" before the arguments.
CliRun runCli(const QString &home, const QStringList &args);
