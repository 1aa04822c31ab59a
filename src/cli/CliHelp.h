#pragma once

#include <QString>

struct CliCommand;

// The help texts of talven-cli, made from the declared commands and options so that the help
// always shows what the parser accepts. (QCommandLineParser::helpText is not used: its headings
// are English and it knows one command only.)
namespace CliHelp {
// talven-cli --help: the program's options and the command table.
QString program();
// talven-cli CMD --help: the command's usage line, what it does, its arguments and options.
QString command(const CliCommand &command);
// "Использование: talven-cli [--home DIR] show --list ID [--subdiv ID]"; the program's usage for
// no command.
QString usage(const CliCommand *command);
// "Справка: talven-cli show --help"
QString helpHint(const CliCommand *command);
}
