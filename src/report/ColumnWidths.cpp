/*
 * Decides table column widths in two passes. The constructor measures every single-column cell
 * once and folds its widest uncuttable piece, widest piece, longest line and total text into
 * per-column Needs. share then turns those needs into widths for a given table width. Columns
 * without text take their template share. Text columns get a base width: their soft minimum, a
 * cut-down widest level, or a proportional shrink of the hard minimum. The room left over is
 * distributed with fill. Measurements of single-run cells are cached per font and text in
 * m_measured.
 */
#include "ColumnWidths.h"

#include "TextMeasurer.h"
#include "TextPieces.h"

#include <algorithm>
#include <numeric>

using namespace ReportDocument;
using TextPieces::BreakAfter;

namespace {
double sum(const std::vector<double> &values)
{
    return std::accumulate(values.begin(), values.end(), 0.0);
}

// Shares `amount` among the columns in proportion to their weights, no column taking more than
// its cap; what a capped column leaves goes to the others.
std::vector<double> fill(double amount, const std::vector<double> &weights, const std::vector<double> &caps)
{
    std::vector<double> given(weights.size(), 0);
    std::vector<bool> open(weights.size());
    for (size_t i = 0; i < weights.size(); ++i)
        open[i] = weights[i] > 0 && caps[i] > 0;
    // Each round either caps every column whose proportional share would reach its cap and starts
    // again with what remains, or gives out the whole amount by weight. Example: amount 10,
    // weights {1,1}, caps {2,100}. Column 0's share of 5 reaches its cap of 2, so it is capped and
    // 8 is left; the next round gives all 8 to column 1.
    while (amount > 1e-6) {
        double weightSum = 0;
        for (size_t i = 0; i < weights.size(); ++i)
            weightSum += open[i] ? weights[i] : 0;
        // Once every column is closed, the rest of the amount stays unallocated. Callers take it
        // from `spare - sum(given)`.
        if (weightSum <= 0)
            break;
        bool capped = false;
        for (size_t i = 0; i < weights.size(); ++i) {
            if (open[i] && amount * weights[i] / weightSum >= caps[i] - given[i]) {
                amount -= caps[i] - given[i];
                given[i] = caps[i];
                open[i] = false;
                capped = true;
            }
        }
        if (capped)
            continue;
        for (size_t i = 0; i < weights.size(); ++i)
            given[i] += open[i] ? amount * weights[i] / weightSum : 0;
        amount = 0;
    }
    return given;
}

// The widest columns cut down to one width, each column kept between its two bounds, so that they
// add up to the room: the columns of long words give up room, the others keep theirs.
std::vector<double> widestCut(const std::vector<double> &lower, const std::vector<double> &upper, double room)
{
    // Each column is clamped to its bounds at the level. The sum never falls as the level rises,
    // which is what makes the bisection below valid.
    const auto cutAt = [&](double level) {
        std::vector<double> widths;
        for (size_t i = 0; i < lower.size(); ++i)
            widths.push_back(std::max(lower[i], std::min(upper[i], level)));
        return widths;
    };
    double low = 0;
    double high = *std::max_element(upper.begin(), upper.end());
    // Sixty halvings narrow the level. low always gives a sum no larger than room. Example: lower
    // {10,10}, upper {40,20}, room 45 settles at level 25, which gives widths 25 and 20.
    for (int step = 0; step < 60; ++step) {
        const double level = (low + high) / 2;
        (sum(cutAt(level)) > room ? high : low) = level;
    }
    return cutAt(low);
}
}

ColumnWidths::ColumnWidths(TextMeasurer &measurer, const Table &table, int columns)
    : m_measurer(measurer), m_table(table), m_needs(static_cast<size_t>(columns))
{
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const auto &row = table.rows[r];
        const bool header = static_cast<int>(r) < table.headerRows;
        // A one-cell body row in a table of several columns is skipped and does not count as a
        // body row.
        if (!header && row.size() == 1 && columns > 1)
            continue; // a caption across the table
        if (!header)
            ++m_bodyRows;
        int column = 0;
        for (const Cell &cell : row) {
            // Cells beyond the column count are ignored. Spanning cells are not measured but still
            // advance the column by their span.
            if (column >= columns)
                break;
            if (cell.colspan == 1)
                measure(cell, m_needs[static_cast<size_t>(column)], header);
            column += cell.colspan;
        }
    }
}

void ColumnWidths::measure(const Cell &cell, Needs &needs, bool header)
{
    Measure measured;
    const std::vector<Run> &runs = cell.content.runs;
    // Only single-run cells are cached, because the key is the run's text alone; multi-run cells
    // are measured each time.
    if (runs.size() == 1) {
        const Run &run = runs.front();
        const auto font = static_cast<size_t>(m_measurer.font(cell.content.fontSize, run.bold, run.italic));
        // The cache grows to cover whatever font index the measurer returns.
        if (m_measured.size() <= font)
            m_measured.resize(font + 1);
        auto known = m_measured[font].constFind(run.text);
        if (known == m_measured[font].cend())
            known = m_measured[font].insert(run.text, measureText(cell.content));
        measured = *known;
    } else {
        measured = measureText(cell.content);
    }
    needs.hardMin = std::max(needs.hardMin, measured.hardMin);
    needs.softMin = std::max(needs.softMin, measured.softMin);
    // A column counts as having text once any of its pieces has width.
    needs.hasText = needs.hasText || measured.softMin > 0;
    if (header) {
        // Header lines are kept apart, so share can leave them out when they do not fit.
        needs.headerNatural = std::max(needs.headerNatural, measured.natural);
    } else {
        needs.natural = std::max(needs.natural, measured.natural);
        // total adds up every body cell and is later divided by the body row count.
        needs.total += measured.total;
    }
}

ColumnWidths::Measure ColumnWidths::measureText(const Paragraph &content)
{
    Measure measured;
    double line = 0;
    const auto endLine = [&] {
        measured.natural = std::max(measured.natural, line);
        measured.total += line;
        line = 0;
    };
    for (const Run &run : content.runs) {
        const int font = m_measurer.font(content.fontSize, run.bold, run.italic);
        for (const TextPieces::Piece &piece : TextPieces::split(run.text)) {
            if (piece.breakAfter == BreakAfter::LineBreak) {
                endLine();
                continue;
            }
            // Minimums use the width a piece takes at a line's end, while the line grows by its
            // plain width.
            const double width = m_measurer.widthAtLineEnd(font, piece);
            measured.softMin = std::max(measured.softMin, width);
            if (!piece.hyphenable)
                measured.hardMin = std::max(measured.hardMin, width);
            line += m_measurer.width(font, piece.text);
        }
    }
    endLine();
    return measured;
}

std::vector<double> ColumnWidths::templateShares(double width) const
{
    std::vector<double> weights = m_table.columnWidths;
    // Missing template weights repeat the last one, or 1 when there are none. Example: template
    // {2,1} over 4 columns gives {2,1,1,1}, a total of 5, and at width 100 the shares are 40, 20,
    // 20, 20.
    weights.resize(m_needs.size(), weights.empty() ? 1.0 : weights.back());
    const double total = sum(weights);
    for (double &weight : weights)
        weight = total > 0 ? width * weight / total : width / static_cast<double>(weights.size());
    return weights;
}

std::vector<double> ColumnWidths::share(double width, double cellPadding)
{
    const size_t columns = m_needs.size();
    const std::vector<double> shares = templateShares(width);
    std::vector<double> widths(columns, 0);
    double room = width;
    std::vector<size_t> texts;
    for (size_t i = 0; i < columns; ++i) {
        if (m_needs[i].hasText) {
            texts.push_back(i);
            // Text columns reserve padding on both sides. Columns without text take their share
            // with no padding added.
            room -= 2 * cellPadding;
        } else {
            widths[i] = shares[i];
            room -= shares[i];
        }
    }
    room = std::max(room, 0.0);
    const auto column = [&](auto value) {
        std::vector<double> result;
        for (size_t i : texts)
            result.push_back(value(m_needs[i], i));
        return result;
    };
    const std::vector<double> hard = column([](const Needs &n, size_t) { return n.hardMin; });
    const std::vector<double> soft = column([](const Needs &n, size_t) { return n.softMin; });
    std::vector<double> base;
    // Soft minimums are used if they fit. Otherwise the widest columns are cut toward the hard
    // minimums. If even those exceed room, every hard minimum shrinks by one factor, for example
    // room 90 against a sum of 120 gives 0.75 each.
    if (sum(soft) <= room) {
        base = soft;
    } else if (sum(hard) <= room) {
        base = widestCut(hard, soft, room);
    } else {
        const double part = room / std::max(sum(hard), 1e-6);
        for (double value : hard)
            base.push_back(value * part);
    }
    const double spare = std::max(0.0, room - sum(base));
    // Lines include the header's longest line unless that makes them too wide, in which case only
    // body lines count.
    std::vector<double> lines = column([](const Needs &n, size_t) { return std::max(n.natural, n.headerNatural); });
    if (sum(lines) > room)
        lines = column([](const Needs &n, size_t) { return n.natural; });
    std::vector<double> caps, weights;
    if (sum(lines) <= room) {
        // Every cell on one line: each column its longest line, the rest by the template.
        for (size_t k = 0; k < texts.size(); ++k)
            caps.push_back(std::max(0.0, lines[k] - base[k]));
        const std::vector<double> toLines = fill(spare, std::vector<double>(texts.size(), 1.0), caps);
        const std::vector<double> templateWeights = column([&](const Needs &, size_t i) { return shares[i]; });
        const std::vector<double> rest =
            fill(spare - sum(toLines), templateWeights, std::vector<double>(texts.size(), width));
        for (size_t k = 0; k < texts.size(); ++k)
            widths[texts[k]] = base[k] + toLines[k] + rest[k] + 2 * cellPadding;
        return widths;
    }
    // At least one row, so a table with no body rows does not divide by zero.
    const double rows = std::max(1, m_bodyRows);
    weights = column([&](const Needs &n, size_t) { return n.total / rows; });
    for (size_t k = 0; k < texts.size(); ++k)
        caps.push_back(std::max(0.0, lines[k] - base[k]));
    const std::vector<double> given = fill(spare, weights, caps);
    // Whatever fill could not place because every column was capped is shared equally.
    const double left = spare - sum(given);
    for (size_t k = 0; k < texts.size(); ++k)
        widths[texts[k]] = base[k] + given[k] + left / static_cast<double>(texts.size()) + 2 * cellPadding;
    return widths;
}
