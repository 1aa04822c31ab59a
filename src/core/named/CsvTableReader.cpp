/*
 * Reads a delimited-text table in pieces through LineSplitter. Lines are joined into one record
 * until its quotes balance, the separator is chosen from the first non-blank record, and each row
 * that is not empty goes to the sink with the line number where its record began. Reading stops
 * when the sink returns false, on a NUL byte or on a read error. A quote still open at the end of
 * the file is reported as the problem.
 */
#include "CsvTableReader.h"

#include "LineSplitter.h"
#include "TextEncoding.h"

#include "app/FileErrorText.h"

#include <QFile>

namespace {
constexpr qint64 kPieceSize = 1 << 16;
const QChar kQuote = QLatin1Char('"');

// A record whose quotes are not all closed goes on in the next line.
bool quotesClosed(const QString &record)
{
    // An odd count of quotes means a quoted part is still open; a doubled quote adds two and keeps
    // the parity.
    return record.count(kQuote) % 2 == 0;
}
}

QChar CsvTableReader::separatorOf(const QString &firstLine)
{
    const QChar candidates[]{QLatin1Char(';'), QLatin1Char('\t'), QLatin1Char(',')};
    QChar best = candidates[0];
    qsizetype bestCount = 0;
    for (const QChar candidate : candidates) {
        // Separators are counted as fields minus one, so those inside quotes are ignored. Only a
        // strictly larger count replaces the best, which keeps ";" on ties and when no candidate
        // appears.
        const qsizetype count = fields(firstLine, candidate).size() - 1;
        if (count > bestCount) {
            best = candidate;
            bestCount = count;
        }
    }
    return best;
}

QStringList CsvTableReader::fields(const QString &record, QChar separator)
{
    QStringList result;
    QString field;
    bool quoted = false;
    for (qsizetype at = 0; at < record.size(); ++at) {
        const QChar ch = record.at(at);
        if (quoted) {
            if (ch != kQuote)
                field += ch;
            else if (at + 1 < record.size() && record.at(at + 1) == kQuote)
                field += record.at(++at);
            else
                quoted = false;
        } else if (ch == kQuote) {
            quoted = true;
        } else if (ch == separator) {
            // Trimming covers the whole field, so blanks at the edges of quoted text are dropped
            // too.
            result << field.trimmed();
            field.clear();
        } else {
            field += ch;
        }
    }
    result << field.trimmed();
    return result;
}

QString CsvTableReader::read(const QString &fileName, const SheetRowSink &sink)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Не удается открыть файл %1: %2").arg(fileName, FileErrorText::ofFailedRead(file));
    const TextEncoding encoding = TextEncoding::of(file);
    QChar separator;
    QString record;
    int lineNumber = 0;
    int recordLine = 0;
    bool wanted = true;
    QString problem;
    LineSplitter lines([&](const QByteArray &bytes) {
        ++lineNumber;
        // Once the sink declines or a problem is set, the remaining lines are only counted.
        if (!wanted || !problem.isEmpty())
            return;
        if (bytes.contains('\0')) {
            problem = QStringLiteral("Строка %1 содержит нулевой байт: это не текстовый файл.").arg(lineNumber);
            return;
        }
        const QString line = encoding.decode(bytes);
        if (record.isEmpty() && recordLine == 0) {
            record = line;
            recordLine = lineNumber;
        } else {
            record += QLatin1Char('\n') + line;
        }
        if (!quotesClosed(record))
            return;
        // The separator is fixed once, from the first record that is not blank; records before it
        // get no fields.
        if (separator.isNull() && !record.trimmed().isEmpty())
            separator = separatorOf(record);
        SheetRow row{recordLine, separator.isNull() ? QStringList() : fields(record, separator)};
        record.clear();
        recordLine = 0;
        if (!row.isEmpty())
            wanted = sink(std::move(row));
    });
    while (wanted && problem.isEmpty() && !file.atEnd())
        lines.feed(file.read(kPieceSize));
    if (wanted && problem.isEmpty())
        lines.finish();
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("Ошибка чтения файла %1: %2").arg(fileName, FileErrorText::ofFailedRead(file));
    // A record still in progress at the end means its quote never closed.
    if (problem.isEmpty() && recordLine != 0 && wanted)
        problem = QStringLiteral("Строка %1: кавычка, открытая в этой строке, не закрыта до конца файла.").arg(recordLine);
    return problem;
}
