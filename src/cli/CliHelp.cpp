/*
 * Builds the help texts from the declared commands and options, laying each section out as a
 * two-column table. program() and command() both open with usage(), which gives a generic synopsis
 * when passed no command. helpHint() gives the one-line pointer to the matching --help.
 */
#include "CliHelp.h"

#include "CliCommand.h"

#include "app/TEXEVersionData.h"

#include <algorithm>

namespace {
// Rows of two columns, the second aligned two blanks after the widest first one.
QString table(const std::vector<std::pair<QString, QString>> &rows)
{
    // The width is the longest first column. With first columns "ab" and "abcd", width is 4, each
    // first is padded to 6, and every second column starts 8 characters in, after the two-blank
    // indent.
    qsizetype width = 0;
    for (const auto &row : rows)
        width = std::max(width, row.first.size());
    QString text;
    for (const auto &[first, second] : rows)
        text += QStringLiteral("  ") + first.leftJustified(width + 2) + second + QLatin1Char('\n');
    return text;
}

QString optionTable(const std::vector<CliOption> &options)
{
    std::vector<std::pair<QString, QString>> rows;
    // The option's label() fills the left column and its description the right.
    for (const CliOption &declared : options)
        rows.emplace_back(declared.label(), declared.option.description());
    return table(rows);
}
}

QString CliHelp::program()
{
    std::vector<std::pair<QString, QString>> commands;
    for (const CliCommand &command : cliCommands())
        commands.emplace_back(command.name, command.description);
    return QStringLiteral("talven-cli ") + TEXEVersionData::fromBuild().FileVersion
           + QStringLiteral(" — Перечень льготных профессий, командная строка\n\n") + usage(nullptr)
           + QStringLiteral("\n\nОбщие параметры:\n") + optionTable(cliProgramOptions()) + QStringLiteral("\nКоманды:\n")
           + table(commands)
           + QStringLiteral("\nПараметры команды: talven-cli КОМАНДА --help\n"
                            "Коды завершения: 0 — успех, 1 — ошибка, 2 — неверный вызов.\n");
}

QString CliHelp::command(const CliCommand &command)
{
    QString text = usage(&command) + QStringLiteral("\n\n") + command.description + QLatin1Char('\n');
    // A command with no positional arguments gets no Аргументы section at all.
    if (!command.arguments.empty()) {
        std::vector<std::pair<QString, QString>> arguments;
        for (const CliArgument &argument : command.arguments)
            arguments.emplace_back(argument.name, argument.description);
        text += QStringLiteral("\nАргументы:\n") + table(arguments);
    }
    // This is a copy, so the common options are appended after the command's own without altering
    // the declared command.
    std::vector<CliOption> options = command.options;
    options.insert(options.end(), cliCommonOptions().begin(), cliCommonOptions().end());
    return text + QStringLiteral("\nПараметры:\n") + optionTable(options);
}

QString CliHelp::usage(const CliCommand *command)
{
    // A null command gives the program-wide synopsis instead of a command's.
    return QStringLiteral("Использование: talven-cli [--home DIR] ")
           + (command ? command->synopsis() : QStringLiteral("КОМАНДА [ПАРАМЕТРЫ]"));
}

QString CliHelp::helpHint(const CliCommand *command)
{
    // With no command the hint is just "talven-cli --help". With one, its name and a blank go
    // before --help.
    return QStringLiteral("Справка: talven-cli ") + (command ? command->name + QLatin1Char(' ') : QString())
           + QStringLiteral("--help");
}
