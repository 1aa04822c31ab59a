/*
 * Turns a report document into an .xlsx book and copies it to the caller's device. Formats are
 * made once per book, and one SheetFiller walks the document's blocks in order, keeping a running
 * row and the width each column needs. Widths are applied only after all rows are written. The
 * library writes only to a named file, so the book is built in a temporary folder and then copied.
 * Any failure returns its reason as text, and success returns the empty text.
 */
#include "XlsxWriter.h"

#include "ReportColumns.h"

#include "app/FileErrorText.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <vector>

using namespace ReportDocument;

namespace {
// Excel holds at most 32767 characters in a cell, so every written text is cut to that length.
constexpr int kMaxCellText = 32767;
// Column widths are in character units; each is clamped to this range after two characters of
// padding are added.
constexpr double kNarrowest = 6;
constexpr double kWidest = 60;

const QRegularExpression &datePattern()
{
    // Day, month and year are captured in that order, so "31.12.1999" gives day 31, month 12 and
    // year 1999.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{2})\\.(\\d{2})\\.(\\d{4})$"));
    return pattern;
}

// A number as printed: no leading zeros (those are codes), a point or a comma before the fraction.
const QRegularExpression &numberPattern()
{
    // "-3,5" matches and is written as -3.5. "0012" does not match and stays text. A number with
    // more than 12 digits before the fraction also stays text.
    static const QRegularExpression pattern(QStringLiteral("^-?(0|[1-9]\\d{0,11})([.,]\\d+)?$"));
    return pattern;
}

// Headers of columns whose values are codes even when they are digits.
bool isTextColumn(const QString &header)
{
    // A header matches by any of these stems anywhere in its lower-cased text, so "Код ОКПДТР" or
    // "Страховой номер" make the column text.
    static const char *const words[]{"код", "класс", "страхов", "снилс", "регистрац", "основание", "тариф", "окпдтр"};
    const QString lower = header.toLower();
    return std::any_of(std::begin(words), std::end(words), [&](const char *word) { return lower.contains(QString::fromUtf8(word)); });
}

// The formats belong to the workbook and are freed when it is closed.
struct Formats
{
    lxw_format *title;
    lxw_format *plain;
    lxw_format *header;
    lxw_format *caption;
    lxw_format *text;
    lxw_format *date;
    lxw_format *number;
};

Formats makeFormats(lxw_workbook *book)
{
    Formats formats{};
    formats.title = workbook_add_format(book);
    format_set_bold(formats.title);
    formats.plain = workbook_add_format(book);
    formats.header = workbook_add_format(book);
    format_set_bold(formats.header);
    format_set_text_wrap(formats.header);
    format_set_align(formats.header, LXW_ALIGN_CENTER);
    format_set_align(formats.header, LXW_ALIGN_VERTICAL_CENTER);
    format_set_border(formats.header, LXW_BORDER_THIN);
    formats.caption = workbook_add_format(book);
    format_set_bold(formats.caption);
    format_set_border(formats.caption, LXW_BORDER_THIN);
    formats.text = workbook_add_format(book);
    format_set_text_wrap(formats.text);
    format_set_align(formats.text, LXW_ALIGN_VERTICAL_TOP);
    format_set_border(formats.text, LXW_BORDER_THIN);
    // The "@" number format makes Excel treat what is typed into these cells later as text as
    // well.
    format_set_num_format(formats.text, "@");
    formats.date = workbook_add_format(book);
    format_set_num_format(formats.date, "dd.mm.yyyy");
    format_set_align(formats.date, LXW_ALIGN_VERTICAL_TOP);
    format_set_border(formats.date, LXW_BORDER_THIN);
    formats.number = workbook_add_format(book);
    format_set_align(formats.number, LXW_ALIGN_VERTICAL_TOP);
    format_set_border(formats.number, LXW_BORDER_THIN);
    return formats;
}

// The sheet being filled row by row, keeping the width each column's content wants.
class SheetFiller
{
public:
    SheetFiller(lxw_worksheet *sheet, const Formats &formats) : m_sheet(sheet), m_formats(formats) {}

    void paragraph(const Paragraph &paragraph)
    {
        // A blank paragraph still takes a row, so the spacing between blocks is kept on the sheet.
        const QString text = paragraph.plainText().left(kMaxCellText);
        // A paragraph prints bold when any one of its runs is bold.
        const bool bold = std::any_of(paragraph.runs.begin(), paragraph.runs.end(), [](const Run &run) { return run.bold; });
        if (!text.trimmed().isEmpty())
            worksheet_write_string(m_sheet, m_row, 0, text.toUtf8().constData(), bold ? m_formats.title : m_formats.plain);
        ++m_row;
    }

    void table(const Table &table, bool main)
    {
        const int columns = ReportColumns::count(table);
        const std::vector<bool> textColumns = columnKinds(table, columns);
        const lxw_row_t first = m_row;
        for (size_t index = 0; index < table.rows.size(); ++index) {
            const auto &row = table.rows[index];
            const bool header = static_cast<int>(index) < table.headerRows;
            // A caption is merged across the table only when there is more than one column; in a
            // one-column table it is written as an ordinary cell.
            if (ReportColumns::isCaption(row, columns) && columns > 1)
                caption(row.front(), columns);
            else
                cells(row, header, textColumns);
            ++m_row;
        }
        // The freeze and the filter are set only for the main table, and only when it has header
        // rows and at least one row below them. For example, with first = 3 and two header rows,
        // panes freeze above row 5 and the filter runs from row 4, the last header row, to the
        // last row written.
        if (main && table.headerRows > 0 && m_row > first + static_cast<lxw_row_t>(table.headerRows)) {
            const lxw_row_t headerEnd = first + static_cast<lxw_row_t>(table.headerRows);
            worksheet_freeze_panes(m_sheet, headerEnd, 0);
            worksheet_autofilter(m_sheet, headerEnd - 1, 0, m_row - 1, static_cast<lxw_col_t>(columns - 1));
        }
        ++m_row; // a blank row after the table
    }

    void setWidths()
    {
        // Only columns that received a body cell are set; the other columns keep the sheet's
        // default width. For example, a longest line of 3 characters gives max(3 + 2, 6) = 6, and
        // one of 70 characters gives 60.
        for (size_t column = 0; column < m_widths.size(); ++column)
            worksheet_set_column(m_sheet, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column),
                                 std::clamp(m_widths[column] + 2, kNarrowest, kWidest), nullptr);
    }

private:
    static std::vector<bool> columnKinds(const Table &table, int columns)
    {
        std::vector<bool> text(static_cast<size_t>(columns), false);
        // Each header cell marks every column it spans, so a column is text when any header row
        // above it names a code.
        for (int index = 0; index < table.headerRows && index < static_cast<int>(table.rows.size()); ++index) {
            size_t column = 0;
            for (const Cell &cell : table.rows[static_cast<size_t>(index)]) {
                for (int spanned = 0; spanned < cell.colspan && column < text.size(); ++spanned, ++column)
                    text[column] = text[column] || isTextColumn(cell.content.plainText());
            }
        }
        return text;
    }

    void caption(const Cell &cell, int columns)
    {
        worksheet_merge_range(m_sheet, m_row, 0, m_row, static_cast<lxw_col_t>(columns - 1),
                              cell.content.plainText().left(kMaxCellText).toUtf8().constData(), m_formats.caption);
    }

    void cells(const std::vector<Cell> &row, bool header, const std::vector<bool> &textColumns)
    {
        lxw_col_t column = 0;
        for (const Cell &cell : row) {
            const QString text = cell.content.plainText().left(kMaxCellText);
            // Header rows and text columns are never read as dates or numbers.
            const bool asText = header || (column < textColumns.size() && textColumns[column]);
            // Merged cells are written with the header or text format only and do not count
            // towards column widths.
            if (cell.colspan > 1) {
                worksheet_merge_range(m_sheet, m_row, column, m_row, static_cast<lxw_col_t>(column + cell.colspan - 1),
                                      text.toUtf8().constData(), header ? m_formats.header : m_formats.text);
            } else {
                write(column, text, header ? m_formats.header : nullptr, asText);
                // Only body cells widen a column, so a long header wraps instead of widening it.
                if (!header)
                    noteWidth(column, text);
            }
            column += static_cast<lxw_col_t>(std::max(1, cell.colspan));
        }
    }

    void write(lxw_col_t column, const QString &text, lxw_format *headerFormat, bool asText)
    {
        if (headerFormat || asText) {
            worksheet_write_string(m_sheet, m_row, column, text.toUtf8().constData(), headerFormat ? headerFormat : m_formats.text);
            return;
        }
        if (const QRegularExpressionMatch date = datePattern().match(text); date.hasMatch()) {
            lxw_datetime day{};
            day.year = date.captured(3).toInt();
            day.month = date.captured(2).toInt();
            day.day = date.captured(1).toInt();
            worksheet_write_datetime(m_sheet, m_row, column, &day, m_formats.date);
        } else if (numberPattern().match(text).hasMatch()) {
            worksheet_write_number(m_sheet, m_row, column, QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
                                   m_formats.number);
        } else {
            worksheet_write_string(m_sheet, m_row, column, text.toUtf8().constData(), m_formats.text);
        }
    }

    // The longest line of the cell, in characters.
    void noteWidth(lxw_col_t column, const QString &text)
    {
        if (m_widths.size() <= column)
            m_widths.resize(column + 1, 0);
        // In a cell of several lines, only its longest line counts towards the width.
        for (const QString &line : text.split(QLatin1Char('\n')))
            m_widths[column] = std::max(m_widths[column], static_cast<double>(line.size()));
    }

    lxw_worksheet *m_sheet;
    const Formats &m_formats;
    lxw_row_t m_row = 0;
    std::vector<double> m_widths;
};

// The table with the most rows: the one the filter and the frozen header belong to.
const Table *mainTable(const Document &document)
{
    // On equal row counts the earlier table stays the main one. When the document has no table the
    // result is null, and no table is taken as main.
    const Table *main = nullptr;
    for (const Block &block : document.blocks)
        if (const auto *table = std::get_if<Table>(&block); table && (!main || table->rows.size() > main->rows.size()))
            main = table;
    return main;
}

// Copies the file in pieces of 64 KiB. Returns the empty text when every piece was written and the
// file read without error.
QString copied(const QString &path, QIODevice &device)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileErrorText::ofFailedRead(file);
    constexpr qint64 kPiece = 1 << 16;
    while (!file.atEnd()) {
        const QByteArray piece = file.read(kPiece);
        // A short write stops the copy, giving the device's own error text or a general one when
        // it has none.
        if (device.write(piece) != piece.size())
            return device.errorString().isEmpty() ? QStringLiteral("запись в файл не удалась") : device.errorString();
    }
    return file.error() == QFileDevice::NoError ? QString() : FileErrorText::ofFailedRead(file);
}
}

namespace XlsxWriter {
QString sheetNameOf(const QString &name)
{
    // Each run of characters Excel refuses in a sheet name becomes one space before spacing is
    // simplified. For example, "Список [A]: итог" becomes "Список A итог".
    static const QRegularExpression unfit(QStringLiteral(R"([\[\]:*?/\\']+)"));
    constexpr int kLongest = 31;
    // The text is trimmed after the cut to 31 characters, so a cut that lands on a space leaves no
    // trailing blank.
    const QString fit = QString(name).replace(unfit, QStringLiteral(" ")).simplified().left(kLongest).trimmed();
    return fit.isEmpty() ? QStringLiteral("Отчет") : fit;
}

QString write(const Document &document, QIODevice &device)
{
    // The library writes to a file by name: a book of its own in a private folder, then copied.
    QTemporaryDir folder;
    if (!folder.isValid())
        return QStringLiteral("не удалось создать временную папку: ") + folder.errorString();
    const QString path = folder.filePath(QStringLiteral("report.xlsx"));
    const QByteArray pathBytes = QFile::encodeName(path);
    // The library's own working files go into the same temporary folder and are removed with it.
    const QByteArray tmpdir = QFile::encodeName(folder.path());
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char *>(tmpdir.constData());
    // Zip64 lets the book grow past the size limits of a plain zip archive.
    options.use_zip64 = LXW_TRUE;
    lxw_workbook *book = workbook_new_opt(pathBytes.constData(), &options);
    if (!book)
        return QStringLiteral("недостаточно памяти для книги XLSX");
    lxw_worksheet *sheet = workbook_add_worksheet(book, sheetNameOf(document.title).toUtf8().constData());
    const Formats formats = makeFormats(book);
    SheetFiller filler(sheet, formats);
    const Table *main = mainTable(document);
    for (const Block &block : document.blocks) {
        if (const auto *paragraph = std::get_if<Paragraph>(&block))
            filler.paragraph(*paragraph);
        else
            filler.table(std::get<Table>(block), &std::get<Table>(block) == main);
    }
    // Widths are set only after every row is written, when each column's longest body line is
    // known.
    filler.setWidths();
    const QByteArray title = document.title.toUtf8();
    lxw_doc_properties properties{};
    properties.title = const_cast<char *>(title.constData());
    workbook_set_properties(book, &properties);
    // Closing writes the book to the temporary file and frees it; on failure nothing is copied to
    // the device.
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR)
        return QStringLiteral("не удалось записать книгу XLSX (%1)").arg(QString::fromUtf8(lxw_strerror(closed)));
    return copied(path, device);
}
}
