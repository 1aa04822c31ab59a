#pragma once

#include "ReportPages.h"

#include <vector>

// Laid-out lines of text, placed relative to the top left corner of their box.
struct TextBox
{
    struct Fragment
    {
        ReportPages::Text text;
        double top = 0;    // of the fragment's line
        double bottom = 0;
    };

    std::vector<Fragment> fragments;
    double height = 0;

    // The box cut at `height`: the lines that end above it stay, the others go to the returned box,
    // moved up to start `padding` below its top. With `atLeastOneLine` the first line stays even
    // when it does not end above the cut, so that a cut always moves on.
    TextBox cutAt(double height, double padding, bool atLeastOneLine);
    // The lowest line's bottom, `padding` when there is none.
    double contentBottom(double padding) const;
};
