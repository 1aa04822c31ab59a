#include "TLogger.h"

#include "AppError.h"
#include "Cp1251.h"

#include <QFile>

TLogger &TLogger::instance()
{
    static TLogger logger;
    return logger;
}

void TLogger::AddEntry(const QString &text)
{
    fLogEntries.append(text);
}

void TLogger::Save(const QString &fileName) const
{
    QByteArray bytes;
    for (const QString &entry : fLogEntries) {
        bytes += Cp1251::encode(entry);
        bytes += "\r\n";
    }
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw AppError(QStringLiteral("Не удалось записать лог в файл %1: %2").arg(fileName, file.errorString()));
}
