#pragma once

#include "TEmplData.h"

#include <QString>

#include <optional>

// What a spreadsheet column can be loaded as: one of the rows' 22 fields (by grid column), the
// full name in one column, or the subdivision a row belongs to (its number and section, as in the
// text import); None leaves the column out.
namespace SheetFields {
enum Special : int {
    None = -1,
    FullName = TEmplData::columnCount,
    SubdivNum,
    SectionName,
    count
};

// The field's name as the mapping dialog and the protocol show it.
QString caption(int field);
// The field's short Latin name for the command line (insnum, surname, start...).
QString key(int field);
// The field a name given by the user stands for: its key or its caption, without regard to case.
std::optional<int> byName(const QString &name);
// The field a column header stands for (СНИЛС, Фамилия, Дата начала, Ф.И.О. ...); None when it
// names none.
int ofHeader(const QString &header);
// A header reduced to what is compared: lower case, ё as е, every run of other characters than
// letters and digits a single blank.
QString normalized(const QString &header);
}
