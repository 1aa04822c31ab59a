#pragma once

#include <QFont>
#include <QLineF>
#include <QPointF>
#include <QString>
#include <vector>

// A report laid out on pages, in units of 1/96 inch from the paper's top left corner.
struct ReportPages
{
    struct Text
    {
        QPointF baseline;
        QString text;
        int font = 0; // index into fonts
    };
    struct Page
    {
        std::vector<Text> texts;
        std::vector<QLineF> lines;
    };

    static constexpr double unitsPerInch = 96;

    std::vector<QFont> fonts; // sizes in points
    std::vector<Page> pages;
};
