/*
 * Keeps the process-wide log in memory and saves it through SafeFileWriter, so a failed save
 * leaves the earlier log file as it was.
 */
#include "TLogger.h"

#include "AppError.h"
#include "Cp1251.h"
#include "SafeFileWriter.h"

TLogger &TLogger::instance()
{
    // A function-local static is built on the first call and kept until exit.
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
    SafeFileWriter file(fileName);
    if (!file.open() || file.write(bytes) != bytes.size() || !file.commit())
        throw AppError(QStringLiteral("Не удалось записать лог в файл %1: %2").arg(fileName, file.failure()));
}
