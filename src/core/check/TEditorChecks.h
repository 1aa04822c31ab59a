#pragma once

#include "TCellChecks.h"
#include "TCrossCheck.h"
#include "TFactCheck.h"
#include "TFieldChecks.h"
#include "TNameListChecks.h"
#include "TPositionChecks.h"

class TEditFields;
class TPostList;

// Runs the checks of one open subdivision in the order the editor needs them. A session owns one
// of these per subdivision together with its fields, both tables, the staff professions, the
// message list and its check messages, and calls:
//  - positionRowCheck(row) after a positions cell was edited or left, then checkFact(row) when the
//    actual head count (column 5) was edited;
//  - doSetOfEmplTest(row) and doSetOfNameListTest(row, column) after a named-list cell was edited,
//    crossCheck(row) after a UT class was chosen, basisChanged(...) after a basis code was chosen, and checkFactAll() after the staff profession
//    (column 11) changed;
//  - periodFieldsChanged(...) after a navigation or heating-season date was typed;
//  - CheckFields() before saving, after clearing the message list, and for each subdivision in
//    collecting mode when the whole list is checked.
// Every entry point reads the tables as they are at the call and may write derived cells.
class TEditorChecks
{
public:
    enum class FullCheckResult { Ok, BadAttestationDate, BadSpecialDate };

    TEditorChecks(CheckMessages &messages, const TCheckContext &context, TEditFields &fields, TEditorTable &positions,
                  TEditorTable &nameList, TPostList &postList);

    // Positions row check of the editor; a row without text loses all its messages.
    void positionRowCheck(int row);
    // Employee checks of a named-list row (only while checking is on).
    void doSetOfEmplTest(int row);
    // Work-period checks of a named-list row after an edit of the column (8 or later runs them).
    void doSetOfNameListTest(int row, int column);
    // The row's cross-check against the positions table.
    void crossCheck(int row);
    void checkFact(int row);
    void checkFactAll();
    // A basis code was chosen in a basis column of either table: the row's tariff cell follows and,
    // outside collecting mode, the code is checked for the list's year.
    void basisChanged(TEditorTable &table, int row, int column);
    // Typing checks of one navigation period or heating season (periodNumber 1 or 2); nothing in
    // collecting mode.
    void periodFieldsChanged(bool navigation, int periodNumber);

    // Every check of the subdivision, its positions and its named list, after the derived cells
    // and the staff professions were refreshed. A bad attestation or special-evaluation date is
    // reported in the result (the caller shows its message box and refuses the save).
    FullCheckResult CheckFields();

private:
    void updateDerivedCells();
    void staffUtClassCheck(int row);
    bool periodFieldsFor(bool navigation, int periodNumber);
    FullCheckResult checkEvaluationDates() const;

    CheckMessages &m_messages;
    const TCheckContext &m_ctx;
    TEditFields &m_fields;
    TEditorTable &m_positions;
    TEditorTable &m_nameList;
    TPostList &m_postList;
    TFieldChecks m_fieldChecks;
    TCellChecks m_cells;
    TPositionChecks m_positionChecks;
    TNameListChecks m_nameListChecks;
    TFactCheck m_fact;
    TCrossCheck m_cross;
    // Insurance-number counts while a full check runs; null otherwise.
    const TNameListChecks::NumberCounts *m_numberCounts = nullptr;
};
