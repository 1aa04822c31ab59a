#pragma once

#include "CliCommand.h"

#include <QCommandLineParser>

// A command line parsed by QCommandLineParser against declared options and held to them: an
// unknown option, an option given more than once, an option without its value (an empty value
// counts as none: `--home ""` must not quietly mean the default) and a flag given a value are
// CliUsageErrors, so a mistyped option can never be ignored while the command goes ahead.
class CliArguments
{
public:
    // Where the options end: a command's options may stand anywhere among its arguments; the
    // program's options stand before the command, and all after it belongs to the command.
    enum class OptionsEnd { Never, AtFirstArgument };

    CliArguments(const std::vector<CliOption> &options, const QStringList &args, OptionsEnd end = OptionsEnd::Never);
    CliArguments(const CliArguments &) = delete;
    CliArguments &operator=(const CliArguments &) = delete;

    bool isSet(const QString &name) const;
    // The option's value; empty when it was not given.
    QString value(const QString &name) const;
    QStringList positional() const;

    // Throws CliUsageError for a declared required option or argument left out and for an
    // argument beyond the declared ones.
    void requireComplete(const std::vector<CliOption> &options, const std::vector<CliArgument> &arguments) const;

private:
    void parse(const std::vector<CliOption> &options, const QStringList &args);
    void refuseRepeatedOrEmpty(const std::vector<CliOption> &options) const;
    QString parseFailure(const std::vector<CliOption> &options, const QStringList &args) const;

    QCommandLineParser m_parser;
};
