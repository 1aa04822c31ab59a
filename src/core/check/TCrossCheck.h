#pragma once

#include <QHash>
#include <QString>
#include <vector>

class TEditorTable;
class TTest;
struct TCheckContext;

// The cross-check of a named-list row against the positions of its staff profession: bases, UT
// class, list code and a position matching in full. All its messages share one base text per row
// (" (Расхождение поименного списка и позиций штатного расписания)"), so an outcome replaces the
// previous one. Only for a list of type ИСХОДНЫЙ.
class TCrossCheck
{
public:
    TCrossCheck(TTest &test, const TCheckContext &context) : m_test(test), m_ctx(context) {}

    // Groups the positions by profession; call after the positions table changed and before
    // checkRow (once for a whole run over the named list).
    void prepare(const TEditorTable &positions);
    void checkRow(const TEditorTable &positions, const TEditorTable &nameList, int row);

    static const QString &suffix();

private:
    QString judge(const TEditorTable &positions, const TEditorTable &nameList, int row, int &column) const;

    TTest &m_test;
    const TCheckContext &m_ctx;
    QHash<QString, std::vector<int>> m_byProfession;
};
