/*
 * Reads a comma-separated text list line by line into named-list rows. read() detects the encoding
 * and feeds the file in 64 KiB pieces to LineSplitter. Each non-empty line is decoded, checked for
 * shape and split by parseLine, and admitted rows carry their line number to the sink. FieldTaker
 * walks a line one field at a time, so a missing trailing field comes back empty. The first bad
 * line fails the read, and later lines are ignored.
 */
#include "TextListReader.h"

#include "InputFile.h"
#include "LineSplitter.h"
#include "NamedMessages.h"
#include "RowIntake.h"
#include "ReadValues.h"
#include "TextEncoding.h"

#include "app/FileErrorText.h"

#include <QFile>

namespace {
// The first field must be exactly 14 characters long, and a line needs at least 6 commas, so 7
// fields; later fields may be missing.
constexpr int kFirstCommaIndex = 14;
constexpr int kLeastCommas = 6;

// The rest of a line, taken field by field.
class FieldTaker
{
public:
    explicit FieldTaker(QString text) : m_rest(std::move(text)) {}

    QString take(QChar separator = QLatin1Char(','))
    {
        QString field;
        // A quoted field ends at the first quote followed by the separator: for "Иванов, И",12 the
        // field is Иванов, И and the rest is 12. Without such an ending, the first and last
        // characters are dropped and nothing is left.
        if (m_rest.startsWith(QLatin1Char('"'))) {
            const QString closing = QStringLiteral("\"") + separator;
            const qsizetype end = m_rest.indexOf(closing, 1);
            field = end < 0 ? m_rest.mid(1, m_rest.size() - 2) : m_rest.mid(1, end - 1);
            m_rest = end < 0 ? QString() : m_rest.mid(end + closing.size());
        } else {
            const qsizetype end = m_rest.indexOf(separator);
            field = end < 0 ? m_rest : m_rest.left(end);
            m_rest = end < 0 ? QString() : m_rest.mid(end + 1);
        }
        // Quotes left inside a field become apostrophes, so no double quote reaches the row.
        return field.replace(QLatin1Char('"'), QLatin1Char('\'')).trimmed();
    }

    const QString &rest() const { return m_rest; }

private:
    QString m_rest;
};

bool shapeIsRight(const QString &line)
{
    return line.indexOf(QLatin1Char(',')) == kFirstCommaIndex && line.count(QLatin1Char(',')) >= kLeastCommas;
}

void takeBases(FieldTaker &fields, TEmplData &row)
{
    // The bases share one comma field, split at the first blank: 'A B C' gives Code 'A' and
    // AddCode 'B C'.
    FieldTaker bases(fields.take());
    row.Code = bases.take(QLatin1Char(' '));
    row.AddCode = bases.rest().trimmed();
    if (row.Code.isEmpty())
        std::swap(row.Code, row.AddCode);
}

// A birth date field that is no date means the address held a comma: it is joined back.
void takeBirthDate(FieldTaker &fields, TEmplData &row)
{
    const QString field = fields.take();
    if (field.isEmpty() || ReadValues::isDayMonthYear(field)) {
        row.BirthDate = field;
        return;
    }
    // The misread piece goes back into the address after an apostrophe and a comma, without its
    // last character, and the following field is taken as the birth date.
    row.Address += QStringLiteral("',") + field.left(field.size() - 1);
    row.BirthDate = fields.take();
}
}

std::optional<TextListReader::Row> TextListReader::parseLine(const QString &line)
{
    if (!shapeIsRight(line))
        return std::nullopt;
    FieldTaker fields(line);
    Row row;
    TEmplData &data = row.data;
    // Field order of the text layout; subdivision number and section go to the Row, not to the
    // TEmplData.
    for (QString *field : {&data.InsNum, &data.Surname, &data.Name, &data.Patronymic, &data.Start, &data.Finish,
                           &row.subdivNum, &row.sectionName})
        *field = fields.take();
    takeBases(fields, data);
    for (QString *field : {&data.ListCode, &data.Profession, &data.UtClass, &data.Rate, &data.MonthsOrHours,
                           &data.DaysOrMinutes, &data.PensionDate, &data.Comment, &data.Address})
        *field = fields.take();
    takeBirthDate(fields, data);
    // Only a literal '+' marks the person as fired; any other text leaves the field empty.
    if (fields.take() == QStringLiteral("+"))
        data.FiredInNextPeriod = QStringLiteral("+");
    data.ServiceBase = fields.take();
    data.TerrCond = fields.take();
    return row;
}

namespace {
constexpr qint64 kPieceSize = 1 << 16;

QString wrongShape(int lineNumber, const QString &line)
{
    constexpr int kShown = 60;
    const QString shown = line.size() > kShown ? line.left(kShown) + QStringLiteral("…") : line;
    return NamedMessages::wrongTextFormat(lineNumber) + QStringLiteral("\n\rСодержимое строки: ") + shown;
}
}

NamedReadResult TextListReader::read(const QString &fileName)
{
    if (const QString problem = InputFile::problem(fileName); !problem.isEmpty())
        return NamedReadResult::notRead(problem);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return NamedReadResult::failed(QStringLiteral("Не удается открыть файл %1: %2").arg(fileName, FileErrorText::ofFailedRead(file)));
    const TextEncoding encoding = TextEncoding::of(file);

    RowIntake intake;
    NamedReadResult result;
    int lineNumber = 0;
    bool anyLine = false;
    // lineNumber grows for every line, empty ones too, so the numbers match the file; after a
    // failure the callback only counts.
    LineSplitter lines([&](const QByteArray &bytes) {
        ++lineNumber;
        if (!result.ok() || bytes.isEmpty())
            return;
        anyLine = true;
        if (bytes.contains('\0')) {
            result = NamedReadResult::failed(QStringLiteral("Строка %1 содержит нулевой байт: это не текстовый файл.").arg(lineNumber));
            return;
        }
        const QString line = encoding.decode(bytes);
        std::optional<Row> row = parseLine(line);
        if (!row) {
            result = NamedReadResult::failed(wrongShape(lineNumber, line));
            return;
        }
        row->data.line = lineNumber;
        if (intake.admit(row->data))
            m_sink(std::move(*row));
    });
    // Feeding stops at the first failure, and finish() runs only when there was none.
    while (result.ok() && !file.atEnd())
        lines.feed(file.read(kPieceSize));
    if (result.ok())
        lines.finish();
    // A device error replaces any other result; a file holding only empty lines is refused.
    if (file.error() != QFileDevice::NoError)
        result = NamedReadResult::failed(QStringLiteral("Ошибка чтения файла %1: %2").arg(fileName, FileErrorText::ofFailedRead(file)));
    else if (result.ok() && !anyLine)
        result = NamedReadResult::refused(QStringLiteral("Файл %1 не содержит ни одной строки.").arg(fileName));
    result.rowsRead = intake.rowsRead();
    result.rowsRefused = intake.rowsRefused();
    result.rowLines = intake.takeLines();
    return result;
}
