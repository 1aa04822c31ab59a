/*
 * Formats a classifier code with its name, looking the name up by the trimmed code but showing the
 * code untrimmed.
 */
#include "CodeCaption.h"

QString CodeCaption::of(const QString &code, const QHash<QString, QString> &names)
{
    const QString name = names.value(code.trimmed());
    return name.isEmpty() ? code : code + QStringLiteral(" — ") + name;
}

QString CodeCaption::lines(const QStringList &codes, const QHash<QString, QString> &names)
{
    QStringList captions;
    for (const QString &code : codes)
        captions << of(code, names);
    return captions.join(QLatin1Char('\n'));
}
