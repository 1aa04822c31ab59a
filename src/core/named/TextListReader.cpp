#include "TextListReader.h"

#include "NamedMessages.h"
#include "ReadValues.h"

#include "app/Cp1251.h"

#include <QFile>

namespace {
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
    for (QString *field : {&data.InsNum, &data.Surname, &data.Name, &data.Patronymic, &data.Start, &data.Finish,
                           &row.subdivNum, &row.sectionName})
        *field = fields.take();
    takeBases(fields, data);
    for (QString *field : {&data.ListCode, &data.Profession, &data.UtClass, &data.Rate, &data.MonthsOrHours,
                           &data.DaysOrMinutes, &data.PensionDate, &data.Comment, &data.Address})
        *field = fields.take();
    takeBirthDate(fields, data);
    if (fields.take() == QStringLiteral("+"))
        data.FiredInNextPeriod = QStringLiteral("+");
    data.ServiceBase = fields.take();
    data.TerrCond = fields.take();
    return row;
}

NamedReadResult TextListReader::read(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return NamedReadResult::failed(QStringLiteral("Не удается открыть файл %1: %2").arg(fileName, file.errorString()));
    const bool utf8 = file.peek(3) == QByteArray("\xEF\xBB\xBF");
    if (utf8)
        file.read(3);
    for (int lineNumber = 1; !file.atEnd(); ++lineNumber) {
        QByteArray bytes = file.readLine();
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        if (bytes.isEmpty())
            continue;
        const QString line = utf8 ? QString::fromUtf8(bytes) : Cp1251::decode(bytes);
        std::optional<Row> row = parseLine(line);
        if (!row)
            return NamedReadResult::failed(NamedMessages::wrongTextFormat(lineNumber));
        m_sink(std::move(*row));
    }
    if (file.error() != QFileDevice::NoError)
        return NamedReadResult::failed(QStringLiteral("Ошибка чтения файла %1: %2").arg(fileName, file.errorString()));
    return {};
}
