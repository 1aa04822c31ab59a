#pragma once

#include <QString>
#include <variant>
#include <vector>

// A report ready to lay out on pages: paragraphs and tables with the little formatting the
// templates use (bold, italic, sizes, alignment, column widths, header rows, borders).
namespace ReportDocument {

enum class Align { Left, Center, Right };

struct Run
{
    QString text; // "\n" breaks the line; a soft hyphen (U+00AD) marks where a word may be broken
    bool bold = false;
    bool italic = false;

    bool operator==(const Run &) const = default;
};

// A paragraph of text, or the content of a table cell.
struct Paragraph
{
    std::vector<Run> runs;
    Align align = Align::Left;
    double fontSize = 9;    // points
    double spaceAfter = 0;  // points
    bool pageBreakBefore = false;

    QString plainText() const; // as read, without the soft hyphens
    bool operator==(const Paragraph &) const = default;
};

struct Cell
{
    Paragraph content;
    int colspan = 1;

    bool operator==(const Cell &) const = default;
};

struct Table
{
    std::vector<double> columnWidths; // relative; the table takes the whole width of the page
    int headerRows = 0;               // repeated at the top of every page the table runs onto
    std::vector<std::vector<Cell>> rows;
    bool borders = true;
    bool pageBreakBefore = false;
    double spaceAfter = 6;

    bool operator==(const Table &) const = default;
};

using Block = std::variant<Paragraph, Table>;

// Whether the block at the index is a paragraph right before a table: the table's heading, which a
// page end should not part from the table.
bool headsTable(const std::vector<Block> &blocks, size_t index);

struct Document
{
    QString title;
    bool landscape = false;
    std::vector<Block> blocks;

    // The text of every paragraph and cell, a line per paragraph and a line per table row with its
    // cells separated by " | " (a line break inside either as a blank): what a reader of the pages
    // sees, for comparing reports as text.
    QString plainText() const;
};
}
