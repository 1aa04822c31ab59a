/*
 * Turns the report document into a Qt text document. Each paragraph becomes a text block whose
 * alignment, space after and page break come from the paragraph, with its runs inserted in their
 * own bold and italic formats. Each table becomes a text table with its header row count, thin
 * solid borders or none, percentage column widths and merged cells for column spans. The cursor
 * moves through the document in block order, and each table leaves it at the end so the next block
 * follows the table.
 */
#include "ReportTextDocument.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

using namespace ReportDocument;

namespace {
Qt::Alignment alignment(Align align)
{
    switch (align) {
    case Align::Center:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

void insertRuns(QTextCursor &cursor, const Paragraph &paragraph)
{
    for (const Run &run : paragraph.runs) {
        QTextCharFormat format;
        format.setFontPointSize(paragraph.fontSize);
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(run.italic);
        QString text = run.text;
        // A plain newline would make the cursor start a new block; a line separator keeps the
        // run's breaks inside this paragraph and its block format.
        cursor.insertText(text.replace(QLatin1Char('\n'), QChar::LineSeparator), format);
    }
}

QTextBlockFormat blockFormat(const Paragraph &paragraph)
{
    QTextBlockFormat format;
    format.setAlignment(alignment(paragraph.align));
    format.setBottomMargin(paragraph.spaceAfter);
    if (paragraph.pageBreakBefore)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return format;
}

void insertTable(QTextCursor &cursor, const Table &table)
{
    // The column count is the larger of the declared widths and the widest row, counting colspans,
    // so a row with more spans than widths still gets its columns.
    int columns = static_cast<int>(table.columnWidths.size());
    for (const auto &row : table.rows) {
        int cells = 0;
        for (const Cell &cell : row)
            cells += cell.colspan;
        columns = std::max(columns, cells);
    }
    // A table with no rows or columns inserts nothing at all.
    if (columns == 0 || table.rows.empty())
        return;
    QTextTableFormat format;
    format.setHeaderRowCount(table.headerRows);
    format.setBorder(table.borders ? 0.5 : 0);
    format.setBorderStyle(table.borders ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
    format.setCellSpacing(0);
    format.setCellPadding(2);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    double total = 0;
    for (double width : table.columnWidths)
        total += width;
    QList<QTextLength> widths;
    // Each declared width becomes its share of the total; widths 1, 3 give 25% and 75%.
    for (double width : table.columnWidths)
        widths << QTextLength(QTextLength::PercentageLength, 100 * width / total);
    format.setColumnWidthConstraints(widths);
    if (table.pageBreakBefore)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextTable *textTable = cursor.insertTable(static_cast<int>(table.rows.size()), columns, format);
    for (int r = 0; r < static_cast<int>(table.rows.size()); ++r) {
        int column = 0;
        for (const Cell &cell : table.rows[static_cast<size_t>(r)]) {
            if (column >= columns)
                break;
            // A span running past the last column is cut to the columns left, so the merge stays
            // inside the table.
            const int span = std::min(cell.colspan, columns - column);
            if (span > 1)
                textTable->mergeCells(r, column, 1, span);
            QTextCursor cellCursor = textTable->cellAt(r, column).firstCursorPosition();
            cellCursor.setBlockFormat(blockFormat(cell.content));
            insertRuns(cellCursor, cell.content);
            column += span;
        }
    }
    // Moves past the table so that the blocks after it are not put into its last cell.
    cursor.movePosition(QTextCursor::End);
}
}

std::unique_ptr<QTextDocument> ReportTextDocument::build(const Document &document)
{
    auto textDocument = std::make_unique<QTextDocument>();
    textDocument->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    textDocument->setMetaInformation(QTextDocument::DocumentTitle, document.title);
    QTextCursor cursor(textDocument.get());
    bool first = true;
    for (const Block &block : document.blocks) {
        if (const auto *paragraph = std::get_if<Paragraph>(&block)) {
            // The first paragraph takes the block the empty document already has, and each later
            // one opens a new block.
            if (!first)
                cursor.insertBlock();
            cursor.setBlockFormat(blockFormat(*paragraph));
            insertRuns(cursor, *paragraph);
        } else {
            insertTable(cursor, std::get<Table>(block));
        }
        first = false;
    }
    return textDocument;
}
