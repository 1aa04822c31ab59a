#pragma once

#include "NamedReadResult.h"
#include "SheetColumnMap.h"
#include "TextListReader.h"

#include <QString>

#include <functional>
#include <vector>

// Reads a named list from a spreadsheet (SpreadsheetFile): the first non-empty row is the header,
// every later non-empty row one work period. The columns are mapped as chosen (mapping()) or, when
// none was chosen for this header, as the headers tell; a mapping without a required column refuses
// the file with the column's name. Each row passes RowIntake with its row number as its line and
// goes to the sink with the subdivision it names, as the text import's rows do.
class SheetListReader
{
public:
    using Sink = TextListReader::Sink;
    // Decides the mapping once the header is read; the automatic one when not given.
    using MappingChoice = std::function<SheetColumnMap(const QStringList &headers)>;

    explicit SheetListReader(Sink sink, MappingChoice choice = {}) : m_sink(std::move(sink)), m_choice(std::move(choice)) {}

    NamedReadResult read(const QString &fileName, const QString &sheet = {});
    // The mapping the last reading used.
    const SheetColumnMap &mapping() const { return m_map; }

    // The header and up to rowCount rows after it, for the mapping dialog; problem filled when the
    // file cannot be read.
    struct Preview
    {
        QStringList headers;
        std::vector<QStringList> rows;
        QStringList sheetNames;
        QString problem;
    };
    static Preview preview(const QString &fileName, const QString &sheet, int rowCount);

private:
    Sink m_sink;
    MappingChoice m_choice;
    SheetColumnMap m_map;
};
