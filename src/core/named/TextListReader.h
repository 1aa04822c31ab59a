#pragma once

#include "NamedReadResult.h"
#include "TEmplData.h"

#include <functional>
#include <optional>

// Reads a named list prepared as a text file: one work period a line, up to 22 comma-separated
// fields, in windows-1251 (or UTF-8 when the file starts with its byte-order mark). Empty lines are
// skipped; a line of the wrong shape stops the reading, the rows before it handed over.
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
