#include "CliArguments.h"

namespace {
const CliOption *declaredOption(const std::vector<CliOption> &options, const QString &name)
{
    for (const CliOption &declared : options) {
        if (declared.option.names().contains(name))
            return &declared;
    }
    return nullptr;
}

bool takesValue(const CliOption &declared)
{
    return !declared.option.valueName().isEmpty();
}

// The option's name in an argument: "list" of "--list", "-list" and "--list=5"; empty for no option.
QString optionName(const QString &argument)
{
    if (!argument.startsWith(QLatin1Char('-')) || argument == QStringLiteral("-") || argument == QStringLiteral("--"))
        return {};
    const QString withoutDashes = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    return withoutDashes.section(QLatin1Char('='), 0, 0);
}

// The argument as it was typed, so that the message shows what the user wrote.
QString typedOption(const QStringList &args, const QString &name)
{
    for (const QString &argument : args) {
        if (optionName(argument) == name)
            return argument.section(QLatin1Char('='), 0, 0);
    }
    return QStringLiteral("--") + name;
}
}

CliArguments::CliArguments(const std::vector<CliOption> &options, const QStringList &args, OptionsEnd end)
{
    // "-list" is read as "--list": every option has a long name only, and the word-wise reading
    // lets an unknown one be named as typed instead of letter by letter.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.setOptionsAfterPositionalArgumentsMode(end == OptionsEnd::AtFirstArgument
                                                        ? QCommandLineParser::ParseAsPositionalArguments
                                                        : QCommandLineParser::ParseAsOptions);
    parse(options, args);
}

void CliArguments::parse(const std::vector<CliOption> &options, const QStringList &args)
{
    for (const CliOption &declared : options)
        m_parser.addOption(declared.option);
    if (!m_parser.parse(QStringList{QStringLiteral("talven-cli")} + args))
        throw CliUsageError{parseFailure(options, args)};
    refuseRepeatedOrEmpty(options);
}

// QCommandLineParser's own error texts are English; the user reads Russian, so the failure it
// found is named again here.
QString CliArguments::parseFailure(const std::vector<CliOption> &options, const QStringList &args) const
{
    const QStringList unknown = m_parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("неизвестный параметр «%1»").arg(typedOption(args, unknown.first()));
    // The parser takes the argument after a value option as its value, so only the last argument
    // can lack one.
    const CliOption *last = args.isEmpty() ? nullptr : declaredOption(options, optionName(args.last()));
    if (last && takesValue(*last) && !args.last().contains(QLatin1Char('=')))
        return QStringLiteral("после %1 нужно значение").arg(args.last());
    for (const QString &argument : args) {
        const CliOption *declared = declaredOption(options, optionName(argument));
        if (declared && !takesValue(*declared) && argument.contains(QLatin1Char('=')))
            return QStringLiteral("параметр %1 не принимает значения").arg(argument.section(QLatin1Char('='), 0, 0));
    }
    return m_parser.errorText();
}

void CliArguments::refuseRepeatedOrEmpty(const std::vector<CliOption> &options) const
{
    const QStringList given = m_parser.optionNames();
    for (const CliOption &declared : options) {
        const QString name = declared.option.names().constFirst();
        if (given.count(name) > 1)
            throw CliUsageError{QStringLiteral("параметр --%1 указан более одного раза").arg(name)};
        if (takesValue(declared) && m_parser.isSet(name) && m_parser.value(name).isEmpty())
            throw CliUsageError{QStringLiteral("после --%1 нужно значение").arg(name)};
    }
}

bool CliArguments::isSet(const QString &name) const
{
    return m_parser.isSet(name);
}

QString CliArguments::value(const QString &name) const
{
    return m_parser.value(name);
}

QStringList CliArguments::positional() const
{
    return m_parser.positionalArguments();
}

void CliArguments::requireComplete(const std::vector<CliOption> &options, const std::vector<CliArgument> &arguments) const
{
    for (const CliOption &declared : options) {
        if (declared.required && !m_parser.isSet(declared.option))
            throw CliUsageError{QStringLiteral("не указан параметр %1").arg(QStringLiteral("--") + declared.option.names().constFirst())};
    }
    const QStringList given = positional();
    if (given.size() > qsizetype(arguments.size()))
        throw CliUsageError{QStringLiteral("лишний аргумент «%1»").arg(given.at(qsizetype(arguments.size())))};
    if (given.size() < qsizetype(arguments.size()))
        throw CliUsageError{arguments.at(given.size()).whenMissing};
}
