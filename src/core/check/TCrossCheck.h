#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

class TEditorTable;
class CheckMessages;
struct TCheckContext;

// The cross-check of a named-list row against the positions of its staff profession: bases, UT
// class, list code and a position matching in full. All its messages share one base text per row
// (" (Расхождение поименного списка и позиций штатного расписания)"), so an outcome replaces the
// previous one. Only for a list of type ИСХОДНЫЙ.
class TCrossCheck
{
public:
    TCrossCheck(CheckMessages &messages, const TCheckContext &context) : m_messages(messages), m_ctx(context) {}

    // Groups the positions by profession; call after the positions table changed and before
    // checkRow (once for a whole run over the named list).
    void prepare(const TEditorTable &positions);
    void checkRow(const TEditorTable &positions, const TEditorTable &nameList, int row);

    static const QString &suffix();

private:
    // The positions of one profession with what every named-list row of it is compared against.
    struct Profession
    {
        std::vector<int> rows;
        std::vector<QString> sortedBases; // BasisCodes::sortedCommaText of each row's bases
        QStringList classCells;           // the distinct filled UT-class cells, in table order
        QStringList codes;                // the distinct filled list codes, in table order
        QSet<QString> classes;            // every UT class the cells name
    };

    QString judge(const TEditorTable &positions, const TEditorTable &nameList, int row, int &column) const;

    CheckMessages &m_messages;
    const TCheckContext &m_ctx;
    QHash<QString, Profession> m_byProfession;
};
