/*
 * Builds the list the correction tests submit: the general test list dated 15.01.2022 with two
 * subdivisions, each holding one position, and every position's type left empty.
 */
#include "correction_test_lists.h"

#include "session_test_lists.h"

namespace CorrectionTestLists {

TTheList submitted()
{
    TTheList list = generalDataOfTestList();
    list.date = QStringLiteral("15.01.2022");
    TSubdivision welding = cleanSubdivision();
    welding.pos.push_back(testPosition(QStringLiteral("Резчик"), QStringLiteral("0")));
    TSubdivision forge;
    forge.num = QStringLiteral("2");
    forge.name = QStringLiteral("Кузнечный цех");
    forge.sectName = QStringLiteral("Участок 1");
    forge.pos.push_back(testPosition(QStringLiteral("Кузнец"), QStringLiteral("0")));
    list.subdiv = {welding, forge};
    // Types are cleared after assembly, so positions built by testPosition lose theirs too.
    for (TSubdivision &subdivision : list.subdiv) {
        for (TListPosition &position : subdivision.pos)
            position.posType.clear();
    }
    return list;
}
}
