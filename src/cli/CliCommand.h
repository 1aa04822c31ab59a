#pragma once

#include <QCommandLineOption>
#include <QStringList>

#include <vector>

class CliContext;

// Exit statuses of talven-cli.
enum CliStatus { CliOk = 0, CliFailure = 1, CliUsage = 2 };

// Thrown for a wrong call; main prints the text with the usage line of the command, exit status 2.
struct CliUsageError
{
    QString message;
};

// An option a command declares. A required option must be given; main refuses the call otherwise.
struct CliOption
{
    QCommandLineOption option;
    bool required = false;

    // "--list ID" or "--yes", as the usage line and the help show it.
    QString label() const;
};

// A positional argument a command takes; every declared one must be given.
struct CliArgument
{
    QString name;        // "FILE", as the usage line and the help show it
    QString description;
    QString whenMissing; // the usage error when it is left out
};

// One command of talven-cli: what it takes, what it does, and the function that does it. main
// parses the command's arguments against these declarations before run is called, so run sees
// only a call it may carry out.
struct CliCommand
{
    QString name;
    QString description; // one line, shown in the command table and the command's help
    std::vector<CliOption> options;
    std::vector<CliArgument> arguments;
    int (*run)(CliContext &context);

    // "show --list ID [--subdiv ID]"
    QString synopsis() const;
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
int runPrint(CliContext &context);
int runReadIs(CliContext &context);
int runReadText(CliContext &context);
int runReadTable(CliContext &context);
int runLoadNamedList(CliContext &context);
int runFind(CliContext &context);
int runToPension(CliContext &context);
int runSubmissions(CliContext &context);
int runMakeCorrecting(CliContext &context);
int runCompare(CliContext &context);

// Every command talven-cli knows, in the order of its help text.
const std::vector<CliCommand> &cliCommands();
// The options given before the command: --home, --help, --version.
const std::vector<CliOption> &cliProgramOptions();
// The options every command takes besides its own: --home (so it may follow the command too) and --help.
const std::vector<CliOption> &cliCommonOptions();
