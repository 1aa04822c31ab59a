#pragma once

#include <QStringList>
#include <QTextStream>

// Exit statuses of talven-cli.
enum CliStatus { CliOk = 0, CliFailure = 1, CliUsage = 2 };

// Thrown by a command for wrong usage; main prints the text and the usage hint, exit status 2.
struct CliUsageError
{
    QString message;
};

// The streams and arguments a command works with. programDir is resolved before a command runs.
struct CliContext
{
    QStringList args; // the command's own arguments, after the command name
    QTextStream &out;
    QTextStream &err;

    // The value after "--name"; empty when absent. Throws CliUsageError when the value is missing.
    QString option(const QString &name) const;
    bool flag(const QString &name) const;
    // option() as a whole number; throws CliUsageError when absent (if required) or not a number.
    int intOption(const QString &name, bool required = true, int def = 0) const;
};

struct CliCommand
{
    const char *name;
    const char *synopsis; // one line of the help text
    int (*run)(CliContext &context);
};

int runLists(CliContext &context);
int runShow(CliContext &context);
int runDeleteList(CliContext &context);
int runExportXml(CliContext &context);
int runImportXml(CliContext &context);
int runCheck(CliContext &context);
int runClassifier(CliContext &context);
int runRepairBasis(CliContext &context);
int runNewPeriod(CliContext &context);

// Every command talven-cli knows, in the order of its help text.
const std::vector<CliCommand> &cliCommands();
