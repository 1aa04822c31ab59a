#include "ReportLayout.h"

#include "report/ReportColumns.h"

#include "ColumnWidths.h"
#include "ParagraphLayout.h"
#include "TextMeasurer.h"

#include <QHash>
#include <algorithm>
#include <optional>

using namespace ReportDocument;

namespace {
constexpr double pointsToUnits = ReportPages::unitsPerInch / 72.0;
constexpr double cellPadding = 2.5;
constexpr double footerFontSize = 7;

// A cell's content at a width: a long table repeats the same dates, codes and professions
// thousands of times, and each is laid out once.
struct CellKey
{
    const Paragraph *content;
    double width;

    bool operator==(const CellKey &other) const { return width == other.width && *content == *other.content; }
};

size_t qHash(const CellKey &key, size_t seed = 0)
{
    size_t hash = qHashMulti(seed, key.width, key.content->fontSize, static_cast<int>(key.content->align));
    for (const Run &run : key.content->runs)
        hash = qHashMulti(hash, run.text, run.bold, run.italic);
    return hash;
}

struct RowBox
{
    TextBox box;                   // the lines of all its cells, from the row's top left corner
    std::vector<double> cellEdges; // x of every cell boundary, from the left edge to the right
    bool spansAll = false;         // one cell across the table: a group's caption

    double height() const { return box.height; }
};

std::vector<double> columnEdges(TextMeasurer &measurer, const Table &table, int columns, double width)
{
    std::vector<double> edges{0};
    for (double column : ColumnWidths(measurer, table, columns).share(width, cellPadding))
        edges.push_back(edges.back() + column);
    return edges;
}

// The caption row of a group, as repeated on the pages the group goes on to.
std::vector<Cell> continuedCaption(std::vector<Cell> caption)
{
    Paragraph &content = caption.front().content;
    if (content.runs.empty())
        content.runs.emplace_back();
    content.runs.back().text += QStringLiteral(" — продолжение");
    return caption;
}

class PageBuilder
{
public:
    PageBuilder(const Document &document, const QPageLayout &pageLayout, ReportPages &pages)
        : m_document(document), m_pages(pages), m_measurer(pages)
    {
        const QRectF paper = pageLayout.fullRectPoints();
        const QMarginsF margins = pageLayout.margins(QPageLayout::Point);
        m_left = margins.left() * pointsToUnits;
        m_top = margins.top() * pointsToUnits;
        m_width = (paper.width() - margins.left() - margins.right()) * pointsToUnits;
        m_paperHeight = paper.height() * pointsToUnits;
        m_footerFont = m_measurer.font(footerFontSize, false, false);
        m_bottom = (paper.height() - margins.bottom()) * pointsToUnits - m_measurer.lineHeight(m_footerFont) * 1.5;
    }

    void build()
    {
        newPage();
        m_lastTable = lastRuledTable();
        m_endHeight = m_lastTable < m_document.blocks.size() ? heightAfter(m_lastTable) : 0;
        for (size_t b = 0; b < m_document.blocks.size(); ++b) {
            const Block &block = m_document.blocks[b];
            if (const auto *paragraph = std::get_if<Paragraph>(&block))
                addParagraph(*paragraph, b + 1 < m_document.blocks.size() ? tableStart(b + 1) : 0);
            else
                addTable(std::get<Table>(block), b == m_lastTable);
        }
        addFooters();
    }

private:
    void newPage()
    {
        m_pages.pages.emplace_back();
        m_y = m_top;
    }

    bool fits(double height) const { return m_y + height <= m_bottom; }
    bool pageIsEmpty() const { return m_y <= m_top; }
    double pageRoom() const { return m_bottom - m_top; }
    ReportPages::Page &page() { return m_pages.pages.back(); }

    size_t lastRuledTable() const
    {
        for (size_t b = m_document.blocks.size(); b-- > 0;) {
            if (const auto *table = std::get_if<Table>(&m_document.blocks[b]); table && table->borders)
                return b;
        }
        return m_document.blocks.size();
    }

    // The height of the blocks after the given one, as they will be laid out.
    double heightAfter(size_t block)
    {
        double height = 0;
        for (size_t b = block + 1; b < m_document.blocks.size(); ++b) {
            if (const auto *paragraph = std::get_if<Paragraph>(&m_document.blocks[b])) {
                height += ParagraphLayout(m_measurer, *paragraph, m_width).layout().height
                          + paragraph->spaceAfter * pointsToUnits;
                continue;
            }
            const Table &table = std::get<Table>(m_document.blocks[b]);
            const int columns = ReportColumns::count(table);
            if (columns == 0)
                continue;
            const std::vector<double> edges = edgesOf(table, columns);
            for (const auto &row : table.rows)
                height += layoutRow(row, edges).height();
            height += table.spaceAfter * pointsToUnits;
        }
        return height;
    }

    // A table's column edges, measured once: what comes before a table looks at it ahead.
    std::vector<double> edgesOf(const Table &table, int columns)
    {
        auto it = m_edges.find(&table);
        if (it == m_edges.end())
            it = m_edges.insert(&table, columnEdges(m_measurer, table, columns, m_width));
        return *it;
    }

    // The height of a table's header rows and its first row: what a caption above it is kept with
    // (and, when that row is the one the end of the document is kept with, the end as well).
    double tableStart(size_t block)
    {
        const auto *table = std::get_if<Table>(&m_document.blocks[block]);
        const int columns = table ? ReportColumns::count(*table) : 0;
        if (columns == 0)
            return 0;
        const std::vector<double> edges = edgesOf(*table, columns);
        double height = 0;
        const size_t rows = std::min(table->rows.size(), static_cast<size_t>(std::max(0, table->headerRows)) + 1);
        for (size_t r = 0; r < rows; ++r)
            height += layoutRow(table->rows[r], edges).height();
        if (block == m_lastTable && rows == table->rows.size() && m_endHeight > 0)
            height += table->spaceAfter * pointsToUnits + m_endHeight;
        return height;
    }

    // `keptWith`: the height of what must stand on the paragraph's page below it.
    void addParagraph(const Paragraph &paragraph, double keptWith)
    {
        TextBox box = ParagraphLayout(m_measurer, paragraph, m_width).layout();
        const double needed = box.height + paragraph.spaceAfter * pointsToUnits + keptWith;
        if (!pageIsEmpty()
            && (paragraph.pageBreakBefore || (!fits(needed) && needed <= pageRoom())
                || (!fits(box.height) && box.height <= pageRoom())))
            newPage();
        while (!fits(box.height)) {
            TextBox rest = box.cutAt(m_bottom - m_y, 0, pageIsEmpty());
            if (rest.fragments.empty())
                break;
            place(box.fragments, m_left, m_y);
            newPage();
            box = std::move(rest);
        }
        place(box.fragments, m_left, m_y);
        m_y += box.height + paragraph.spaceAfter * pointsToUnits;
    }

    void place(const std::vector<TextBox::Fragment> &fragments, double x, double y)
    {
        for (const TextBox::Fragment &fragment : fragments)
            page().texts.push_back({fragment.text.baseline + QPointF(x, y), fragment.text.text, fragment.text.font});
    }

    // The cache keeps a pointer to the content: only the document's own cells may go there.
    const TextBox &cellBox(const Paragraph &content, double width)
    {
        const CellKey key{&content, width};
        auto it = m_cells.find(key);
        if (it == m_cells.end())
            it = m_cells.insert(key, ParagraphLayout(m_measurer, content, width).layout());
        return *it;
    }

    RowBox layoutRow(const std::vector<Cell> &row, const std::vector<double> &edges, bool documentsOwn = true)
    {
        const int columns = static_cast<int>(edges.size()) - 1;
        RowBox result;
        result.cellEdges.push_back(0);
        int column = 0;
        for (const Cell &cell : row) {
            if (column >= columns)
                break;
            const int last = std::min(columns, column + cell.colspan);
            const double left = edges[static_cast<size_t>(column)];
            const double right = edges[static_cast<size_t>(last)];
            const double width = right - left - 2 * cellPadding;
            std::optional<TextBox> notCached;
            const TextBox &content = documentsOwn ? cellBox(cell.content, width)
                                                  : notCached.emplace(ParagraphLayout(m_measurer, cell.content, width).layout());
            const QPointF offset(left + cellPadding, cellPadding);
            for (const TextBox::Fragment &fragment : content.fragments) {
                result.box.fragments.push_back({{fragment.text.baseline + offset, fragment.text.text, fragment.text.font},
                                                fragment.top + cellPadding,
                                                fragment.bottom + cellPadding});
            }
            result.box.height = std::max(result.box.height, content.height + 2 * cellPadding);
            result.cellEdges.push_back(right);
            column = last;
        }
        if (result.cellEdges.back() < edges.back())
            result.cellEdges.push_back(edges.back());
        result.spansAll = row.size() == 1 && columns > 1;
        return result;
    }

    void placeRow(const RowBox &row)
    {
        place(row.box.fragments, m_left, m_y);
        if (m_table.borders) {
            auto &lines = page().lines;
            const double right = m_left + row.cellEdges.back();
            lines.emplace_back(m_left, m_y, right, m_y);
            lines.emplace_back(m_left, m_y + row.height(), right, m_y + row.height());
            for (double edge : row.cellEdges)
                lines.emplace_back(m_left + edge, m_y, m_left + edge, m_y + row.height());
        }
        m_y += row.height();
    }

    // The room a row needs on this page: all of it when it fits on a page, else its first line.
    double startOf(const RowBox &row) const
    {
        if (row.height() <= pageRoom() - m_table.headerHeight - m_table.captionHeight())
            return row.height();
        double firstBottom = row.height();
        for (const TextBox::Fragment &fragment : row.box.fragments)
            firstBottom = std::min(firstBottom, fragment.bottom);
        return firstBottom + cellPadding;
    }

    // Starts the table's rows on the next page when `needed` does not fit on this one, and puts
    // the header rows (and, for a group going on, its caption) at the top of the page.
    void makeRoom(double needed, bool groupGoesOn)
    {
        const double header = m_table.headerPlaced ? 0 : m_table.headerHeight;
        if (!fits(header + needed) && (m_table.rowsOnPage || (!m_table.headerPlaced && !pageIsEmpty()))) {
            newPage();
            m_table.headerPlaced = false;
            m_table.rowsOnPage = false;
        }
        if (m_table.headerPlaced)
            return;
        for (const RowBox &headerRow : m_table.header)
            placeRow(headerRow);
        m_table.headerPlaced = true;
        if (groupGoesOn && m_table.caption)
            placeRow(*m_table.caption);
    }

    // The row on this page, what does not fit on the next pages.
    void placeAcrossPages(RowBox row)
    {
        while (!fits(row.height())) {
            TextBox rest = row.box.cutAt(m_bottom - m_y - cellPadding, cellPadding, !m_table.rowsOnPage);
            if (rest.fragments.empty())
                break; // every line fits, only the padding below the last one does not
            if (!row.box.fragments.empty())
                placeRow(row);
            newPage();
            m_table.headerPlaced = false;
            m_table.rowsOnPage = false;
            makeRoom(0, true);
            row.box = std::move(rest);
        }
        placeRow(row);
        m_table.rowsOnPage = true;
    }

    void addTable(const Table &table, bool keepEndWithLastRow)
    {
        const int columns = ReportColumns::count(table);
        if (columns == 0)
            return;
        m_table = TableState();
        m_table.borders = table.borders;
        const std::vector<double> edges = edgesOf(table, columns);
        for (int r = 0; r < table.headerRows && r < static_cast<int>(table.rows.size()); ++r) {
            m_table.header.push_back(layoutRow(table.rows[static_cast<size_t>(r)], edges));
            m_table.headerHeight += m_table.header.back().height();
        }
        if (table.pageBreakBefore && !pageIsEmpty())
            newPage();
        std::optional<RowBox> next;
        for (size_t r = m_table.header.size(); r < table.rows.size(); ++r) {
            RowBox row = next ? std::move(*next) : layoutRow(table.rows[r], edges);
            next.reset();
            double needed = startOf(row);
            if (row.spansAll) {
                m_table.caption.reset();
                if (r + 1 < table.rows.size()) {
                    next = layoutRow(table.rows[r + 1], edges);
                    needed += startOf(*next);
                }
            }
            const double withEnd = row.height() + table.spaceAfter * pointsToUnits + m_endHeight;
            if (keepEndWithLastRow && m_endHeight > 0 && r + 1 == table.rows.size()
                && withEnd <= pageRoom() - m_table.headerHeight - m_table.captionHeight())
                needed = withEnd;
            const bool caption = row.spansAll;
            makeRoom(needed, !caption);
            placeAcrossPages(std::move(row));
            if (caption)
                m_table.caption = layoutRow(continuedCaption(table.rows[r]), edges, false);
        }
        makeRoom(0, false);
        m_y += table.spaceAfter * pointsToUnits;
    }

    void addFooters()
    {
        const int count = static_cast<int>(m_pages.pages.size());
        const double baseline = m_paperHeight - (m_paperHeight - m_bottom) / 2;
        for (int i = 0; i < count; ++i) {
            const QString text = QStringLiteral("Страница %1 из %2").arg(i + 1).arg(count);
            const double x = m_left + m_width - m_measurer.width(m_footerFont, text);
            m_pages.pages[static_cast<size_t>(i)].texts.push_back({QPointF(x, baseline), text, m_footerFont});
        }
    }

    // The table being laid out.
    struct TableState
    {
        bool borders = true;
        std::vector<RowBox> header;
        double headerHeight = 0;
        std::optional<RowBox> caption; // of the group being laid out, as repeated on its next pages
        bool headerPlaced = false;     // on this page
        bool rowsOnPage = false;       // rows below the header on this page

        double captionHeight() const { return caption ? caption->height() : 0; }
    };

    const Document &m_document;
    ReportPages &m_pages;
    TextMeasurer m_measurer;
    QHash<CellKey, TextBox> m_cells;
    QHash<const Table *, std::vector<double>> m_edges;
    TableState m_table;
    size_t m_lastTable = 0;  // the last ruled table, whose last row the blocks after it are kept with
    double m_endHeight = 0; // their height
    double m_left = 0, m_top = 0, m_width = 0, m_bottom = 0, m_paperHeight = 0;
    int m_footerFont = 0;
    double m_y = 0;
};
}

ReportPages ReportLayout::layout(const Document &document, const QPageLayout &pageLayout)
{
    ReportPages pages;
    PageBuilder(document, pageLayout, pages).build();
    return pages;
}

QPageLayout ReportLayout::defaultPageLayout(const Document &document)
{
    QPageLayout layout(QPageSize(QPageSize::A4), document.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

std::vector<double> ReportLayout::columnWidths(const Table &table, double width)
{
    const int columns = ReportColumns::count(table);
    if (columns == 0)
        return {};
    ReportPages scratch;
    TextMeasurer measurer(scratch);
    std::vector<double> widths = ColumnWidths(measurer, table, columns).share(width * pointsToUnits, cellPadding);
    for (double &column : widths)
        column /= pointsToUnits;
    return widths;
}
