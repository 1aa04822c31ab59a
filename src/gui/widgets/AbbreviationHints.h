#pragma once

class QWidget;

// The hints of a window spell out the abbreviations of its texts: a control's hint gets a line for
// each abbreviation in the hint or in its caption, and so do the window's menu items.
namespace AbbreviationHints {
void install(QWidget *window);
}
