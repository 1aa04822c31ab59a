/*
 * Builds the text of usage lines: an option is its first name after two dashes, plus its value
 * name if it has one; required options appear bare, optional ones in brackets.
 */
#include "CliCommand.h"

QString CliOption::label() const
{
    const QString name = QStringLiteral("--") + option.names().constFirst();
    return option.valueName().isEmpty() ? name : name + QLatin1Char(' ') + option.valueName();
}

QString CliCommand::synopsis() const
{
    QString text = name;
    for (const CliOption &declared : options)
        text += declared.required ? QLatin1Char(' ') + declared.label() : QStringLiteral(" [%1]").arg(declared.label());
    for (const CliArgument &argument : arguments)
        text += QLatin1Char(' ') + argument.name;
    return text;
}
