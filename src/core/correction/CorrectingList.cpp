/*
 * Builds the correcting list from a copy of the current one. A matched or added position gets its
 * change type through the current indices the comparison recorded. Each deleted position is
 * appended, with a count of 0, to the subdivision that stands for its submitted one. Finally every
 * key is cleared, so the copy is stored as new rows.
 */
#include "CorrectingList.h"

namespace CorrectingList {

namespace {
void forgetKeys(TTheList &list)
{
    // Every database key, including those of the optional officials and the three basis ids, is
    // set to -1.
    list.list_id = -1;
    for (std::optional<TOfficial> *official : {&list.dir, &list.bossOK, &list.bossPK}) {
        if (*official)
            (*official)->off_id = -1;
    }
    for (TSubdivision &subdivision : list.subdiv) {
        subdivision.subdiv_id = -1;
        for (TListPosition &position : subdivision.pos) {
            position.position_id = -1;
            position.basisID = {-1, -1, -1};
        }
        for (TEmployee &employee : subdivision.empl) {
            employee.empl_id = -1;
            for (TWorkPeriod &period : employee.workPeriod) {
                period.period_id = -1;
                period.basisID = {-1, -1, -1};
            }
        }
    }
}

// The subdivision of the correcting list that stands for the submitted one, added without
// positions and employees when the list no longer has it.
TSubdivision &subdivisionFor(TTheList &list, const TSubdivision &submitted)
{
    // A subdivision matches on number, name and section, the same three fields that
    // ListComparison's subdivisionKey joins.
    for (TSubdivision &subdivision : list.subdiv) {
        if (subdivision.num == submitted.num && subdivision.name == submitted.name
            && subdivision.sectName == submitted.sectName)
            return subdivision;
    }
    // The restored subdivision keeps the other fields of the submitted one. The returned reference
    // points into list.subdiv, whose push_back may move its elements, so callers use it at once.
    TSubdivision restored = submitted;
    restored.subdiv_id = -1;
    restored.pos.clear();
    restored.empl.clear();
    list.subdiv.push_back(std::move(restored));
    return list.subdiv.back();
}
}

QString listType()
{
    return QStringLiteral("КОРРЕКТИРУЮЩИЙ");
}

TTheList make(const TTheList &current, const TTheList &submitted, const ListComparison::Result &comparison)
{
    TTheList list = current;
    list.listType = listType();
    for (const ListComparison::PositionChange &change : comparison.positions) {
        const QString type = ListComparison::changeTypeText(change.change);
        if (change.change != ListComparison::Change::Deleted) {
            // This index is valid only when the comparison was made against this same current
            // list.
            list.subdiv[size_t(change.currentSubdivision)].pos[size_t(change.currentPosition)].posType = type;
            continue;
        }
        TListPosition deleted = change.position;
        deleted.posType = type;
        deleted.fact = QStringLiteral("0");
        // Deleted positions go to the end of their subdivision's positions, in the order of the
        // result, which is the submitted order.
        subdivisionFor(list, submitted.subdiv[size_t(change.submittedSubdivision)]).pos.push_back(std::move(deleted));
    }
    // Keys are cleared last, so the positions and subdivisions added above are covered as well.
    forgetKeys(list);
    return list;
}
}
