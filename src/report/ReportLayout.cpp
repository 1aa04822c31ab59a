#include "ReportLayout.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <optional>

using namespace ReportDocument;

namespace {
constexpr double pointsToUnits = ReportPages::unitsPerInch / 72.0;
constexpr double cellPadding = 2.5;
constexpr double footerFontSize = 7;
const QString fontFamily = QStringLiteral("DejaVu Sans");

// A laid-out piece of text, relative to the top left corner of its box.
using Fragments = std::vector<ReportPages::Text>;

struct Box
{
    Fragments texts;
    double height = 0;
};

// Fonts and text widths measured as on a 96 dpi page, each text measured once.
class Measurer
{
public:
    explicit Measurer(ReportPages &pages) : m_pages(pages), m_device(1, 1, QImage::Format_Mono)
    {
        const int dotsPerMeter = qRound(ReportPages::unitsPerInch / 0.0254);
        m_device.setDotsPerMeterX(dotsPerMeter);
        m_device.setDotsPerMeterY(dotsPerMeter);
    }

    int font(double size, bool bold, bool italic)
    {
        for (size_t i = 0; i < m_styles.size(); ++i) {
            const FontStyle &known = m_styles[i];
            if (known.size == size && known.bold == bold && known.italic == italic)
                return static_cast<int>(i);
        }
        QFont font(fontFamily);
        font.setPointSizeF(size);
        font.setBold(bold);
        font.setItalic(italic);
        font.setHintingPreference(QFont::PreferNoHinting);
        m_pages.fonts.push_back(font);
        m_metrics.emplace_back(font, &m_device);
        m_styles.push_back({size, bold, italic});
        m_widths.emplace_back();
        return static_cast<int>(m_styles.size()) - 1;
    }

    double width(int font, const QString &text)
    {
        auto &cache = m_widths[static_cast<size_t>(font)];
        if (const auto it = cache.constFind(text); it != cache.cend())
            return *it;
        const double width = m_metrics[static_cast<size_t>(font)].horizontalAdvance(text);
        cache.insert(text, width);
        return width;
    }

    double lineHeight(int font) const { return m_metrics[static_cast<size_t>(font)].lineSpacing(); }
    double ascent(int font) const { return m_metrics[static_cast<size_t>(font)].ascent(); }

private:
    ReportPages &m_pages;
    QImage m_device;
    struct FontStyle
    {
        double size;
        bool bold;
        bool italic;
    };
    std::vector<FontStyle> m_styles; // a few fonts: looked through, not hashed
    std::vector<QFontMetricsF> m_metrics;
    std::vector<QHash<QString, double>> m_widths;
};

// Breaks a paragraph into lines no wider than the width: by words, a word wider than a line by
// characters, a line break where the text has one.
class ParagraphLayout
{
public:
    ParagraphLayout(Measurer &measurer, const Paragraph &paragraph, double width)
        : m_measurer(measurer), m_paragraph(paragraph), m_width(std::max(width, 1.0))
    {
    }

    Box layout()
    {
        m_defaultFont = m_measurer.font(m_paragraph.fontSize, false, false);
        for (const Run &run : m_paragraph.runs) {
            const int font = m_measurer.font(m_paragraph.fontSize, run.bold, run.italic);
            for (const QString &piece : pieces(run.text))
                add(piece, font);
        }
        finishLine();
        return std::move(m_box);
    }

private:
    struct Piece
    {
        QString text;
        int font;
        double width;
    };

    // Words with their trailing blanks, and "\n" alone.
    static QStringList pieces(const QString &text)
    {
        QStringList result;
        QString current;
        for (const QChar c : text) {
            if (c == QLatin1Char('\n')) {
                if (!current.isEmpty())
                    result << current;
                result << QStringLiteral("\n");
                current.clear();
                continue;
            }
            if (c != QLatin1Char(' ') && current.endsWith(QLatin1Char(' '))) {
                result << current;
                current.clear();
            }
            current += c;
        }
        if (!current.isEmpty())
            result << current;
        return result;
    }

    void add(const QString &piece, int font)
    {
        if (piece == QStringLiteral("\n")) {
            finishLine(true);
            return;
        }
        QString word = piece;
        while (!word.isEmpty()) {
            const QString visible = QStringView(word).trimmed().toString();
            const double visibleWidth = m_measurer.width(font, visible);
            if (m_x + visibleWidth <= m_width || (m_line.empty() && visibleWidth <= m_width)) {
                place(word, font);
                return;
            }
            if (!m_line.empty()) {
                finishLine();
                continue;
            }
            // A word wider than the whole line: as many characters as fit, at least one.
            qsizetype fit = 1;
            while (fit < word.size() && m_measurer.width(font, word.left(fit + 1)) <= m_width)
                ++fit;
            place(word.left(fit), font);
            finishLine();
            word = word.mid(fit);
        }
    }

    void place(const QString &text, int font)
    {
        const double width = m_measurer.width(font, text);
        if (!m_line.empty() && m_line.back().font == font)
            m_line.back().text += text, m_line.back().width += width;
        else
            m_line.push_back({text, font, width});
        m_x += width;
    }

    void finishLine(bool evenWhenEmpty = false)
    {
        if (m_line.empty() && !evenWhenEmpty && !m_box.texts.empty())
            return;
        int tallest = m_defaultFont;
        double lineWidth = 0;
        for (Piece &piece : m_line) {
            if (m_measurer.lineHeight(piece.font) > m_measurer.lineHeight(tallest))
                tallest = piece.font;
            lineWidth += piece.width;
        }
        if (!m_line.empty()) {
            Piece &last = m_line.back();
            const QString trimmed = QStringView(last.text).trimmed().toString();
            lineWidth -= last.width - m_measurer.width(last.font, trimmed);
        }
        double x = 0;
        if (m_paragraph.align == Align::Center)
            x = (m_width - lineWidth) / 2;
        else if (m_paragraph.align == Align::Right)
            x = m_width - lineWidth;
        const double baseline = m_box.height + m_measurer.ascent(tallest);
        for (const Piece &piece : m_line) {
            if (!piece.text.trimmed().isEmpty())
                m_box.texts.push_back({QPointF(x, baseline), piece.text, piece.font});
            x += piece.width;
        }
        m_box.height += m_measurer.lineHeight(tallest);
        m_line.clear();
        m_x = 0;
    }

    Measurer &m_measurer;
    const Paragraph &m_paragraph;
    double m_width;
    int m_defaultFont = 0;
    std::vector<Piece> m_line;
    double m_x = 0;
    Box m_box;
};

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
    Fragments texts;
    std::vector<double> cellEdges; // x of every cell boundary, from the left edge to the right
    double height = 0;
    bool spansAll = false;
};

class PageBuilder
{
public:
    PageBuilder(const ReportDocument::Document &document, const QPageLayout &pageLayout, ReportPages &pages)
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
        for (const Block &block : m_document.blocks) {
            if (const auto *paragraph = std::get_if<Paragraph>(&block))
                addParagraph(*paragraph);
            else
                addTable(std::get<Table>(block));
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
    ReportPages::Page &page() { return m_pages.pages.back(); }

    void addParagraph(const Paragraph &paragraph)
    {
        const Box box = ParagraphLayout(m_measurer, paragraph, m_width).layout();
        if ((paragraph.pageBreakBefore || !fits(box.height)) && !pageIsEmpty())
            newPage();
        place(box.texts, m_left, m_y);
        m_y += box.height + paragraph.spaceAfter * pointsToUnits;
    }

    void place(const Fragments &texts, double x, double y)
    {
        for (const ReportPages::Text &text : texts)
            page().texts.push_back({text.baseline + QPointF(x, y), text.text, text.font});
    }

    std::vector<double> columnEdges(const Table &table, int columns) const
    {
        std::vector<double> weights = table.columnWidths;
        weights.resize(static_cast<size_t>(columns), weights.empty() ? 1.0 : weights.back());
        double total = 0;
        for (double weight : weights)
            total += weight;
        std::vector<double> edges{0};
        for (double weight : weights)
            edges.push_back(edges.back() + m_width * weight / total);
        return edges;
    }

    const Box &cellBox(const Paragraph &content, double width)
    {
        const CellKey key{&content, width};
        auto it = m_cells.find(key);
        if (it == m_cells.end())
            it = m_cells.insert(key, ParagraphLayout(m_measurer, content, width).layout());
        return *it;
    }

    RowBox layoutRow(const std::vector<Cell> &row, const std::vector<double> &edges)
    {
        const int columns = static_cast<int>(edges.size()) - 1;
        RowBox box;
        box.cellEdges.push_back(0);
        int column = 0;
        for (const Cell &cell : row) {
            if (column >= columns)
                break;
            const int last = std::min(columns, column + cell.colspan);
            const double left = edges[static_cast<size_t>(column)];
            const double right = edges[static_cast<size_t>(last)];
            const Box &content = cellBox(cell.content, right - left - 2 * cellPadding);
            for (const ReportPages::Text &text : content.texts)
                box.texts.push_back({text.baseline + QPointF(left + cellPadding, cellPadding), text.text, text.font});
            box.height = std::max(box.height, content.height + 2 * cellPadding);
            box.cellEdges.push_back(right);
            column = last;
        }
        if (box.cellEdges.back() < edges.back())
            box.cellEdges.push_back(edges.back());
        box.spansAll = row.size() == 1 && columns > 1;
        return box;
    }

    void placeRow(const RowBox &row, bool borders)
    {
        place(row.texts, m_left, m_y);
        if (borders) {
            auto &lines = page().lines;
            const double right = m_left + row.cellEdges.back();
            lines.emplace_back(m_left, m_y, right, m_y);
            lines.emplace_back(m_left, m_y + row.height, right, m_y + row.height);
            for (double edge : row.cellEdges)
                lines.emplace_back(m_left + edge, m_y, m_left + edge, m_y + row.height);
        }
        m_y += row.height;
    }

    void addTable(const Table &table)
    {
        int columns = static_cast<int>(table.columnWidths.size());
        for (const auto &row : table.rows) {
            int cells = 0;
            for (const Cell &cell : row)
                cells += cell.colspan;
            columns = std::max(columns, cells);
        }
        if (columns == 0)
            return;
        const std::vector<double> edges = columnEdges(table, columns);
        std::vector<RowBox> header;
        double headerHeight = 0;
        for (int r = 0; r < table.headerRows && r < static_cast<int>(table.rows.size()); ++r) {
            header.push_back(layoutRow(table.rows[static_cast<size_t>(r)], edges));
            headerHeight += header.back().height;
        }
        if (table.pageBreakBefore && !pageIsEmpty())
            newPage();
        std::optional<RowBox> next;
        bool headerPlaced = false;
        for (size_t r = header.size(); r < table.rows.size(); ++r) {
            RowBox row = next ? std::move(*next) : layoutRow(table.rows[r], edges);
            next.reset();
            double needed = row.height + (headerPlaced ? 0 : headerHeight);
            // A caption row stays with the row it heads.
            if (row.spansAll && r + 1 < table.rows.size()) {
                next = layoutRow(table.rows[r + 1], edges);
                needed += next->height;
            }
            if (!fits(needed) && !pageIsEmpty()) {
                newPage();
                headerPlaced = false;
            }
            if (!headerPlaced) {
                for (const RowBox &headerRow : header)
                    placeRow(headerRow, table.borders);
                headerPlaced = true;
            }
            placeRow(row, table.borders);
        }
        if (!headerPlaced) {
            for (const RowBox &headerRow : header)
                placeRow(headerRow, table.borders);
        }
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

    const ReportDocument::Document &m_document;
    ReportPages &m_pages;
    Measurer m_measurer;
    QHash<CellKey, Box> m_cells;
    double m_left = 0, m_top = 0, m_width = 0, m_bottom = 0, m_paperHeight = 0;
    int m_footerFont = 0;
    double m_y = 0;
};
}

ReportPages ReportLayout::layout(const ReportDocument::Document &document, const QPageLayout &pageLayout)
{
    ReportPages pages;
    PageBuilder(document, pageLayout, pages).build();
    return pages;
}

QPageLayout ReportLayout::defaultPageLayout(const ReportDocument::Document &document)
{
    QPageLayout layout(QPageSize(QPageSize::A4), document.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}
