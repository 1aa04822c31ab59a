#pragma once

#include <QString>

// A column of a result table: its title, the width it starts with (0: as wide as the view makes
// it), and whether its texts sort as dd.mm.yyyy dates or as names.
struct SearchColumn
{
    enum class Kind { Text, Date };

    QString title;
    int width = 0;
    Kind kind = Kind::Text;
    QString sample; // the widest text the column holds, shown whole whatever the font; may be empty
};
