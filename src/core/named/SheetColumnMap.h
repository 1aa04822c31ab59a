#pragma once

#include "SheetFields.h"
#include "TextListReader.h"

#include <QString>
#include <QStringList>

#include <vector>

// Which field each column of a spreadsheet is loaded as, decided from the header row: each column
// whose header names a field is matched to it (the first such column, when two name the same
// field), every match can be changed, and a field is loaded from one column at most. A row of the
// sheet then becomes a named-list row: Ф.И.О. in one column is split into its three parts, dates
// written as spreadsheet dates, serial numbers or yyyy-mm-dd become dd.mm.yyyy, numbers written with
// a comma get a point, an insurance number of 11 digits gets its separators.
class SheetColumnMap
{
public:
    SheetColumnMap() = default;
    static SheetColumnMap matched(const QStringList &headers);

    const QStringList &headers() const { return m_headers; }
    int columnCount() const { return static_cast<int>(m_fields.size()); }
    int fieldOf(int column) const;
    // The column loaded as the field; -1 when none is.
    int columnOf(int field) const;
    // Loads the column as the field, taking the field from any other column.
    void set(int column, int field);

    // "COLUMN=FIELD,...": a column by its header (which may hold commas), its letter (A, B, ... AA)
    // or its number from 1, a field by its key or caption. The problem with the first assignment that names neither; empty
    // when all were made.
    QString assign(const QString &assignments);

    // The captions of the fields a row cannot do without that no column is loaded as: the
    // insurance number, the surname (or the full name), the begin and the end of the period.
    QStringList missingRequired() const;
    // "В таблице нет столбца для поля «...»" naming them all; empty when none is missing.
    QString missingText() const;

    // The fields by column as short names, and back: how a mapping is remembered.
    QString toText() const;
    static SheetColumnMap fromText(const QStringList &headers, const QString &text);

    TextListReader::Row rowOf(const QStringList &cells) const;

private:
    int columnNamed(const QString &name) const;

    QStringList m_headers;
    std::vector<int> m_fields;
};
