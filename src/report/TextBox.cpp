/*
 * Splits a box of laid-out lines at a height: lines wholly above the cut stay, and the rest move
 * into a new box shifted up to begin at the padding, with both heights recomputed.
 */
#include "TextBox.h"

#include <algorithm>
#include <limits>

TextBox TextBox::cutAt(double cut, double padding, bool atLeastOneLine)
{
    double firstBottom = std::numeric_limits<double>::max();
    for (const Fragment &fragment : fragments)
        firstBottom = std::min(firstBottom, fragment.bottom);
    // Keeps the first line even when the cut lies above it, so that a page that starts with this
    // box always takes at least one line.
    if (atLeastOneLine)
        cut = std::max(cut, firstBottom);
    std::vector<Fragment> kept;
    TextBox rest;
    double restTop = std::numeric_limits<double>::max();
    for (Fragment &fragment : fragments) {
        if (fragment.bottom <= cut) {
            kept.push_back(std::move(fragment));
        } else {
            restTop = std::min(restTop, fragment.top);
            rest.fragments.push_back(std::move(fragment));
        }
    }
    fragments = std::move(kept);
    if (rest.fragments.empty())
        return rest;
    // With the rest's top line at 40 and padding 2.5, the shift is 37.5, so that line starts at
    // 2.5 in the new box.
    const double shift = restTop - padding;
    for (Fragment &fragment : rest.fragments) {
        fragment.text.baseline.ry() -= shift;
        fragment.top -= shift;
        fragment.bottom -= shift;
    }
    rest.height = height - shift;
    height = contentBottom(padding) + padding;
    return rest;
}

double TextBox::contentBottom(double padding) const
{
    // Starting at the padding makes an empty box come out two paddings high in cutAt.
    double bottom = padding;
    for (const Fragment &fragment : fragments)
        bottom = std::max(bottom, fragment.bottom);
    return bottom;
}
