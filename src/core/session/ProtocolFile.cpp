/*
 * Writes protocol lines through SafeFileWriter and turns any failure into a user message naming
 * the file and the writer's reason.
 */
#include "ProtocolFile.h"

#include "app/SafeFileWriter.h"

#include <QDir>

namespace {
QString failure(const QString &fileName, const QString &reason)
{
    return QStringLiteral("Не удалось сохранить протокол в файл ") + QDir::toNativeSeparators(fileName)
           + QStringLiteral(".\nПричина: ") + reason;
}

QByteArray text(const QStringList &lines)
{
    QByteArray content;
    for (const QString &line : lines)
        content += line.toUtf8() + '\n';
    return content;
}
}

QString ProtocolFile::write(const QString &fileName, const QStringList &lines)
{
    SafeFileWriter file(fileName);
    const QByteArray content = text(lines);
    // A short write also counts as a failure, and commit is reached only after a full write.
    if (!file.open() || file.write(content) != content.size() || !file.commit())
        return failure(fileName, file.failure());
    return {};
}

