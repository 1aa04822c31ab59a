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
// Runs it on a program folder as on a disk that fills up: no file can grow past maxFileBytes (a
// write beyond fails as on a full disk, with EFBIG).
CliRun runCliOnFullDisk(const QString &home, const QStringList &args, qint64 maxFileBytes);
