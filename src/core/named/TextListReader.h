#pragma once

#include "NamedReadResult.h"
#include "TEmplData.h"

#include <functional>
#include <optional>

// Reads a named list prepared as a text file: one work period a line, up to 22 comma-separated
// fields, in UTF-8 when the whole file is valid UTF-8 (with or without its byte-order mark), else in
// windows-1251; lines end with CR LF, LF or CR. Empty lines are skipped; a line of the wrong shape or
// with a NUL byte stops the reading with its line number, the rows before it handed over. Each row
// passes RowIntake; the file is read a piece at a time, never held whole.
class TextListReader
{
public:
    // A row with the subdivision the line names (both may be empty).
    struct Row
    {
        TEmplData data;
        QString subdivNum;
        QString sectionName;
    };
    using Sink = std::function<void(Row &&row)>;

    explicit TextListReader(Sink sink) : m_sink(std::move(sink)) {}

    NamedReadResult read(const QString &fileName);

    // The row of one line; nothing when the line's shape is wrong (its first comma not the 15th
    // character, or fewer than six commas).
    static std::optional<Row> parseLine(const QString &line);

private:
    Sink m_sink;
};
