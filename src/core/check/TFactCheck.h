#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TEditorTable;
class CheckMessages;
struct TCheckContext;

// The actual head count of positions against the named list (checkFact): for each position the
// distinct employees who worked on it while it existed in the reporting period are counted and
// compared with (or, with automatic counting, written into) its actual head count; their working
// days weighted by rate are compared with its staff number.
//
// The keys of every named-list row and the conditions of every position are computed once per
// run, and employees are found by key, so a run over all positions costs about
// positions + named-list rows instead of their product.
class TFactCheck
{
public:
    TFactCheck(CheckMessages &messages, const TCheckContext &context);
    ~TFactCheck();

    // One position row, after its cells were edited.
    void checkFact(TEditorTable &positions, const TEditorTable &nameList, int row);
    // Every position row, in order (the full check, "Пересчитать сейчас", a named-list edit).
    void checkAll(TEditorTable &positions, const TEditorTable &nameList);

private:
    struct Index;

    void prepare(const TEditorTable &positions, const TEditorTable &nameList);
    void checkRow(TEditorTable &positions, const TEditorTable &nameList, int row);
    bool checkWithoutNamedList(TEditorTable &positions, const TEditorTable &nameList, int row);
    void checkCount(TEditorTable &positions, int row, int count, bool sameFull, int sum, QStringList noted);
    void checkStaff(const TEditorTable &positions, int row, qint64 days, double weightedDays);

    CheckMessages &m_messages;
    const TCheckContext &m_ctx;
    std::unique_ptr<Index> m_index;
};
