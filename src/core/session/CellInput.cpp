/*
 * Maps each column of the editor's tables to an input form, gives the masks for dates and
 * insurance numbers, and turns a finished editor's text back into what the cell stores.
 * storedTextOf relies on the untouched mask text matching the empty-mask strings exactly.
 */
#include "CellInput.h"

#include "app/DateFormat.h"
#include "app/PlainText.h"
#include "editor/TEditorTable.h"
#include "editor/TableColumns.h"

namespace {

const QString &emptySnilsMask()
{
    // A line edit with the insurance-number mask shows this when nothing is typed: the literal
    // hyphens and space, with a blank in every digit slot.
    static const QString mask = QStringLiteral("   -   -      ");
    return mask;
}

CellInput positionInput(int column)
{
    switch (column) {
    case PosCol::DateIn:
    case PosCol::DateOut:
    case PosCol::AttDate:
    case PosCol::SpecDate:
        return CellInput::Date;
    case PosCol::Basis1:
    case PosCol::Basis2:
    case PosCol::Basis3:
        return CellInput::UpperCase;
    case PosCol::UtClasses:
        return CellInput::UtClassTicks;
    default:
        return CellInput::Plain;
    }
}

CellInput nameListInput(int column)
{
    switch (column) {
    case NameCol::Snils:
        return CellInput::Snils;
    case NameCol::PensionDate:
    case NameCol::BirthDate:
    case NameCol::PeriodBeg:
    case NameCol::PeriodEnd:
        return CellInput::Date;
    case NameCol::Basis1:
    case NameCol::Basis2:
    case NameCol::Basis3:
        return CellInput::UpperCase;
    default:
        return CellInput::Plain;
    }
}

} // namespace

CellInput cellInputOf(const TEditorTable &table, int column)
{
    return table.isPositions() ? positionInput(column) : nameListInput(column);
}

QString inputMaskOf(CellInput input)
{
    switch (input) {
    case CellInput::Date:
        // The blank after the semicolon is the fill character, which the empty masks compared in
        // storedTextOf assume.
        return QStringLiteral("99.99.9999; ");
    case CellInput::Snils:
        return QStringLiteral("999-999-999 99; ");
    default:
        return {};
    }
}

QString storedTextOf(CellInput input, const QString &shownText)
{
    if ((input == CellInput::Date && shownText == DateFormat::emptyDateMask())
        || (input == CellInput::Snils && shownText == emptySnilsMask()))
        return {};
    // A pasted text can bring control characters, which no document of the list can carry.
    return PlainText::withoutControl(shownText);
}
