/*
 * Derives plain text from the report model: a paragraph joins its runs, and a document flattens
 * paragraphs and table rows into one line each, for comparing reports.
 */
#include "ReportDocument.h"

#include <QStringList>

namespace ReportDocument {

QString Paragraph::plainText() const
{
    QString text;
    for (const Run &run : runs)
        text += run.text;
    // A soft hyphen shows only where a printed line ends at it.
    return text.remove(QChar(0x00AD));
}

// The bounds test comes first, so both blocks are read only when in range; the last index gives
// false.
bool headsTable(const std::vector<Block> &blocks, size_t index)
{
    return index + 1 < blocks.size() && std::holds_alternative<Paragraph>(blocks[index])
           && std::holds_alternative<Table>(blocks[index + 1]);
}

QString Document::plainText() const
{
    QStringList lines;
    for (const Block &block : blocks) {
        if (const auto *paragraph = std::get_if<Paragraph>(&block)) {
            lines << paragraph->plainText().replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
            continue;
        }
        for (const auto &row : std::get<Table>(block).rows) {
            QStringList cells;
            for (const Cell &cell : row)
                cells << cell.content.plainText().replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
            lines << cells.join(QStringLiteral(" | "));
        }
    }
    // Each line ends with a newline, so a document without blocks gives a single "\n".
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
}
