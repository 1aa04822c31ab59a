#pragma once

#include "TCellChecks.h"

// Checks that only a row of the positions table has: introduction and withdrawal dates against
// the reporting period, profession, staff number, documents, special-assessment date and the
// change type of a deleted position.
class TPositionChecks
{
public:
    TPositionChecks(CheckMessages &messages, const TCheckContext &context) : m_messages(messages), m_ctx(context), m_cells(messages, context) {}

    // Warns when the position was introduced after the reporting period began.
    void testDateIn(const TEditorTable &positions, int row);
    void testPost(const TEditorTable &positions, int row);
    void testStaff(const TEditorTable &positions, int row);
    // Warns while the supporting documents are empty.
    void testDataW(const TEditorTable &positions, int row);
    // Warns when UT classes are given without the special-assessment date.
    void testSpecDate(const TEditorTable &positions, int row);
    // Introduction not after the period's end, withdrawal not before its beginning.
    void testPosDates(const TEditorTable &positions, int row);
    // A position marked deleted must have an actual head count of 0.
    void testDelPosition(const TEditorTable &positions, int row);

private:
    CheckMessages &m_messages;
    const TCheckContext &m_ctx;
    TCellChecks m_cells;
};
