#pragma once

#include "report/ReportDocument.h"

#include <QHash>

#include <vector>

class TextMeasurer;

// Shares a table's width among its columns by their content. Every column is at least as wide as
// its widest piece of text that a line may not cut (a code, a date, a number, a word of the
// header), so nothing is broken inside; the width left over goes where the text is: when every
// cell fits on one line, each column takes its longest line and the rest follows the template's
// relative widths; otherwise it is shared by the columns' average text, no column taking more
// than its longest line. A column without any text (a spacer in a borderless layout table) keeps
// its share of the template's widths. Only when even the pieces that may not be cut do not fit,
// the letters-only words lose their room first, then everything shrinks alike.
class ColumnWidths
{
public:
    ColumnWidths(TextMeasurer &measurer, const ReportDocument::Table &table, int columns);

    // The widths, each with its cell padding, of a table `width` wide (all in the measurer's units).
    std::vector<double> share(double width, double cellPadding);

private:
    struct Needs
    {
        double hardMin = 0;  // widest piece that is never cut
        double softMin = 0;  // widest piece of any kind
        double natural = 0;  // longest line of the body's cells
        double headerNatural = 0;
        double total = 0;    // the body's text, all on one line
        bool hasText = false;
    };

    // A cell's text measured: its widest pieces, its longest line and all its lines together.
    struct Measure
    {
        double hardMin = 0;
        double softMin = 0;
        double natural = 0;
        double total = 0;
    };

    void measure(const ReportDocument::Cell &cell, Needs &needs, bool header);
    Measure measureText(const ReportDocument::Paragraph &content);
    std::vector<double> templateShares(double width) const;

    TextMeasurer &m_measurer;
    const ReportDocument::Table &m_table;
    std::vector<Needs> m_needs;
    int m_bodyRows = 0;
    // A long table repeats the same codes, dates and professions: each text is measured once.
    std::vector<QHash<QString, Measure>> m_measured; // one table for each font

};
