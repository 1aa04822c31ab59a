/*
 * Maps spreadsheet columns to named-list fields and turns a sheet row into a TextListReader::Row.
 * m_fields holds one field number per column, with SheetFields::None for a column that is not
 * loaded. matched() fills it from the headers, and set(), assign() and fromText() change it.
 * rowOf() reads it to send each cell through the date, number, insurance-number or full-name
 * conversion its field needs.
 */
#include "SheetColumnMap.h"

#include "SheetValues.h"

#include <QRegularExpression>

namespace {
const QChar kComma = QLatin1Char(',');

bool isDateField(int field)
{
    return field == TEmplData::colStart || field == TEmplData::colFinish || field == TEmplData::colPensionDate
        || field == TEmplData::colBirthDate;
}

bool isNumberField(int field)
{
    return field == TEmplData::colRate || field == TEmplData::colMonthsOrHours || field == TEmplData::colDaysOrMinutes
        || field == TEmplData::colTeacherHours;
}

// A date as the named list writes it; what is no date is left for the row check to refuse.
QString dateText(const QString &cell)
{
    // Only the text before the first blank is used, so a time part is dropped.
    const QString first = cell.section(QLatin1Char(' '), 0, 0); // "01.02.2023 0:00:00"
    static const QRegularExpression serial(QStringLiteral("^\\d+(\\.\\d+)?$"));
    // A bare number such as "45000" or "45000.5" is taken as a spreadsheet serial; when serialDate
    // gives nothing, the whole cell is returned for the row check to refuse.
    if (serial.match(first).hasMatch())
        return SheetValues::serialDate(first).value_or(cell);
    return SheetValues::isoDate(first).value_or(first);
}

QString numberText(QString cell)
{
    // Example: "1 234,5" with a plain or non-breaking blank becomes "1234.5" before
    // SheetValues::number.
    cell.remove(QLatin1Char(' ')).remove(QChar(0x00A0)).replace(kComma, QLatin1Char('.'));
    return SheetValues::number(cell);
}

QString insuranceNumberText(const QString &cell)
{
    static const QRegularExpression digitsOnly(QStringLiteral("^\\d{9,11}$"));
    if (!digitsOnly.match(cell).hasMatch())
        return cell;
    // Example: 12345678901 becomes 123-456-789 01, and the 10-digit 2345678901 is padded to
    // 023-456-789 01; other text passes unchanged.
    const QString digits = cell.rightJustified(11, QLatin1Char('0')); // a number cell loses its leading zeros
    return digits.left(3) + QLatin1Char('-') + digits.mid(3, 3) + QLatin1Char('-') + digits.mid(6, 3) + QLatin1Char(' ')
         + digits.right(2);
}

QString firedText(const QString &cell)
{
    static const QStringList yes{QStringLiteral("+"), QStringLiteral("да"), QStringLiteral("1"), QStringLiteral("истина"),
                                 QStringLiteral("true")};
    // Case is ignored, so "ДА" or "TRUE" give "+"; anything else, such as "нет", leaves the field
    // empty.
    return yes.contains(cell.toLower()) ? QStringLiteral("+") : QString();
}

void splitFullName(const QString &cell, TEmplData &row)
{
    const QStringList parts = cell.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    row.Surname = parts.value(0);
    row.Name = parts.value(1);
    // Words past the second all go to the patronymic; a single word sets only the surname.
    row.Patronymic = parts.mid(2).join(QLatin1Char(' ')); // "Гусейн оглы"
}

// A column letter (A, Z, AA) as its 0-based index; -1 when the text is no letters.
int letterColumn(const QString &text)
{
    static const QRegularExpression letters(QStringLiteral("^[A-Za-z]{1,3}$"));
    if (!letters.match(text).hasMatch())
        return -1;
    int column = 0;
    for (const QChar ch : text.toUpper())
        column = column * 26 + (ch.unicode() - 'A' + 1);
    return column - 1;
}
}

SheetColumnMap SheetColumnMap::matched(const QStringList &headers)
{
    SheetColumnMap map;
    map.m_headers = headers;
    map.m_fields.assign(static_cast<size_t>(headers.size()), SheetFields::None);
    for (int column = 0; column < headers.size(); ++column) {
        const int field = SheetFields::ofHeader(headers.at(column));
        // columnOf() finds an earlier column already holding the field, so a later duplicate
        // header stays unloaded.
        if (field != SheetFields::None && map.columnOf(field) < 0)
            map.m_fields[static_cast<size_t>(column)] = field;
    }
    return map;
}

int SheetColumnMap::fieldOf(int column) const
{
    return column >= 0 && column < columnCount() ? m_fields[static_cast<size_t>(column)] : SheetFields::None;
}

int SheetColumnMap::columnOf(int field) const
{
    for (int column = 0; column < columnCount(); ++column)
        if (m_fields[static_cast<size_t>(column)] == field)
            return column;
    return -1;
}

void SheetColumnMap::set(int column, int field)
{
    if (column < 0 || column >= columnCount())
        return;
    // None is not cleared from other columns, since any number of columns may be unloaded.
    if (field != SheetFields::None)
        for (int &other : m_fields)
            if (other == field)
                other = SheetFields::None;
    m_fields[static_cast<size_t>(column)] = field;
}

int SheetColumnMap::columnNamed(const QString &name) const
{
    // Header names are tried before letters and numbers, so a column headed "B" is found by that
    // header wherever it stands; an empty name matches no header and ends at -1.
    const QString wanted = SheetFields::normalized(name);
    for (int column = 0; column < m_headers.size(); ++column)
        if (!wanted.isEmpty() && SheetFields::normalized(m_headers.at(column)) == wanted)
            return column;
    if (const int column = letterColumn(name.trimmed()); column >= 0 && column < columnCount())
        return column;
    bool isNumber = false;
    const int number = name.trimmed().toInt(&isNumber);
    // Numbers count from 1: "3" gives index 2, while 0 or a number past the last column gives -1.
    return isNumber && number >= 1 && number <= columnCount() ? number - 1 : -1;
}

namespace {
// The assignments of "COLUMN=FIELD,...": a piece without "=" belongs to the next one, so that a
// header holding commas ("Фамилия, имя, отчество=fullname") stays whole.
QStringList assignmentsOf(const QString &text)
{
    QStringList assignments;
    QString pending;
    for (const QString &piece : text.split(kComma)) {
        // Example: "Фамилия, имя, отчество=fullname,C=begin" splits at commas into four pieces;
        // the first three are joined back until the piece holding "=" closes the assignment.
        pending = pending.isEmpty() ? piece : pending + kComma + piece;
        if (piece.contains(QLatin1Char('='))) {
            assignments << pending;
            pending.clear();
        }
    }
    // Trailing text without "=" is kept so that assign() reports it instead of dropping it.
    if (!pending.trimmed().isEmpty())
        assignments << pending;
    return assignments;
}
}

QString SheetColumnMap::assign(const QString &assignments)
{
    for (const QString &assignment : assignmentsOf(assignments)) {
        // The last "=" divides column from field, so a header holding "=" can still be named.
        const qsizetype equals = assignment.lastIndexOf(QLatin1Char('='));
        const QString columnName = assignment.left(equals).trimmed();
        const int column = equals < 0 ? -1 : columnNamed(columnName);
        // Work stops at the first bad assignment; those before it stay applied.
        if (column < 0)
            return QStringLiteral("В таблице нет столбца «%1» (%2).").arg(columnName, assignment.trimmed());
        const std::optional<int> field = SheetFields::byName(assignment.mid(equals + 1));
        if (!field)
            return QStringLiteral("Поле «%1» неизвестно (%2).").arg(assignment.mid(equals + 1).trimmed(), assignment.trimmed());
        set(column, *field);
    }
    return {};
}

QStringList SheetColumnMap::missingRequired() const
{
    QStringList missing;
    // The surname counts as present when a full-name column exists, since rowOf() splits that cell
    // into surname, name and patronymic.
    for (const int field : {int(TEmplData::colInsNum), int(TEmplData::colSurname), int(TEmplData::colStart), int(TEmplData::colFinish)})
        if (columnOf(field) < 0 && !(field == TEmplData::colSurname && columnOf(SheetFields::FullName) >= 0))
            missing << SheetFields::caption(field);
    return missing;
}

QString SheetColumnMap::missingText() const
{
    const QStringList missing = missingRequired();
    if (missing.isEmpty())
        return {};
    return (missing.size() == 1 ? QStringLiteral("В таблице нет столбца для поля ") : QStringLiteral("В таблице нет столбцов для полей "))
         + QStringLiteral("«") + missing.join(QStringLiteral("», «")) + QStringLiteral("».");
}

QString SheetColumnMap::toText() const
{
    QStringList keys;
    for (const int field : m_fields)
        keys << SheetFields::key(field);
    return keys.join(kComma);
}

SheetColumnMap SheetColumnMap::fromText(const QStringList &headers, const QString &text)
{
    SheetColumnMap map = matched(headers);
    const QStringList keys = text.split(kComma);
    // A remembered mapping whose column count differs from the sheet is dropped in favour of
    // header matching; a key byName does not know leaves its column unloaded.
    if (keys.size() != headers.size())
        return map;
    for (int column = 0; column < keys.size(); ++column)
        map.m_fields[static_cast<size_t>(column)] = SheetFields::byName(keys.at(column)).value_or(SheetFields::None);
    return map;
}

TextListReader::Row SheetColumnMap::rowOf(const QStringList &cells) const
{
    TextListReader::Row row;
    TEmplData &data = row.data;
    // Cells past the mapped columns are ignored, and a blank cell leaves its field empty.
    for (int column = 0; column < columnCount() && column < cells.size(); ++column) {
        const int field = m_fields[static_cast<size_t>(column)];
        const QString cell = cells.at(column).trimmed();
        if (field == SheetFields::None || cell.isEmpty())
            continue;
        if (field == SheetFields::FullName)
            splitFullName(cell, data);
        else if (field == SheetFields::SubdivNum)
            row.subdivNum = cell;
        else if (field == SheetFields::SectionName)
            row.sectionName = cell;
        else if (isDateField(field))
            data.cellRef(field) = dateText(cell);
        else if (isNumberField(field))
            data.cellRef(field) = numberText(cell);
        else if (field == TEmplData::colInsNum)
            data.InsNum = insuranceNumberText(cell);
        else if (field == TEmplData::colFiredInNextPeriod)
            data.FiredInNextPeriod = firedText(cell);
        else
            data.cellRef(field) = cell;
    }
    // Example: with no second-basis column, a basis cell "A B C" gives Code "A" and AddCode "B C".
    if (columnOf(TEmplData::colAddCode) < 0 && data.Code.contains(QLatin1Char(' '))) { // both bases in one cell
        data.AddCode = data.Code.section(QLatin1Char(' '), 1).trimmed();
        data.Code = data.Code.section(QLatin1Char(' '), 0, 0);
    }
    // When only the second basis was given, it moves into Code.
    if (data.Code.isEmpty())
        std::swap(data.Code, data.AddCode);
    return row;
}
