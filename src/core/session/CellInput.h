#pragma once

#include <QString>

class TEditorTable;

// The form of a cell's in-place editor in the subdivision editor's tables: a masked date, a masked
// insurance number, a choice typed in upper case (privilege bases), the ticked UT classes of a
// position, or plain text.
enum class CellInput { Plain, Date, Snils, UpperCase, UtClassTicks };

CellInput cellInputOf(const TEditorTable &table, int column);

// The editor's input mask in the widgets' notation ("" for none): dates dd.mm.yyyy, insurance
// numbers 000-000-000 00, blanks where nothing was typed.
QString inputMaskOf(CellInput input);

// What a finished editor's shown text stores: an untouched mask is an empty cell, so that
// entering and leaving an empty date cell changes nothing.
QString storedTextOf(CellInput input, const QString &shownText);
