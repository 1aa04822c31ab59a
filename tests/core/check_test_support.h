#pragma once

#include "check/TCheckContext.h"
#include "check/CheckMessages.h"
#include "editor/TEditFields.h"
#include "editor/TEditorTable.h"
#include "editor/TMessageList.h"
#include "editor/TableColumns.h"
#include "model/TReferenceData.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>

// Readable failure output for texts.
void PrintTo(const QString &text, std::ostream *os);

// A small hand-made reference data set: a few list codes, UT classes, basis codes, one group of
// replacing codes and the additional-tariff rule for 27-1 (exempting code 1010200а).
TReferenceData sampleReference();

// Fills a new data row before the empty entry row; returns its index.
int addRow(TEditorTable &table, const std::map<int, QString> &cells);

// Everything one check test needs: reference data, a context for the year 2021 with the period
// 01.01.2021-31.12.2021, both tables, the fields and a validator writing to its own list.
struct CheckFixture : ::testing::Test
{
    CheckFixture();

    TReferenceData reference;
    TCheckContext ctx;
    TMessageList list;
    CheckMessages test;
    TEditFields fields;
    TEditorTable positions = TEditorTable::positions();
    TEditorTable nameList = TEditorTable::nameList();

    // The texts of the message list, top to bottom.
    QStringList texts() const;
    // The texts of the messages about one row of a table.
    QStringList rowTexts(const TEditorTable &table, int row) const;
};
