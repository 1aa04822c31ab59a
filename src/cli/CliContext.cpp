#include "CliCommand.h"

QString CliContext::option(const QString &name) const
{
    const qsizetype at = args.indexOf(name);
    if (at < 0)
        return {};
    if (at + 1 >= args.size())
        throw CliUsageError{QStringLiteral("после %1 нужно значение").arg(name)};
    return args.at(at + 1);
}

bool CliContext::flag(const QString &name) const
{
    return args.contains(name);
}

int CliContext::intOption(const QString &name, bool required, int def) const
{
    const QString text = option(name);
    if (text.isEmpty()) {
        if (required)
            throw CliUsageError{QStringLiteral("не указан параметр %1").arg(name)};
        return def;
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw CliUsageError{QStringLiteral("%1 ожидает целое число, получено «%2»").arg(name, text)};
    return value;
}
